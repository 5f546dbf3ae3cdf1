/*
 * Drives SceneAdditionComponents with small add-ons that write one character to a shared string
 * for each call they get, so a single comparison shows who was called and in what order. Listening
 * add-ons write a plus in Init and their letter for a ready scene or a finished board; catching
 * ones write their letter when offered a gem. Creation, removal and destruction must all be
 * reflected in that record.
 */
#include "board/gems/GemController.h"
#include "level/status/SceneAdditionComponents.h"
#include "support/Support.h"

using namespace game;

namespace
{

// The first two tests compare the whole string without clearing it, so they count on finding it
// empty.
std::string heard;

template <char Letter, bool StartsWork>
class ListeningAddOn final : public AdditionComponent
{
public:
    void Init() override { heard += '+'; }
    void OnSceneReady() override { heard += Letter; }
    bool OnCompleteBoard(const Ref<BoardController>&) override
    {
        heard += Letter;
        return StartsWork;
    }
};

using BusyAddOn = ListeningAddOn<'b', true>;
using IdleAddOn = ListeningAddOn<'i', false>;

} // namespace

TEST(AddOns, EachIsMadeOnceAndAllHearOfAFinishedBoardInTheirOrder)
{
    const auto addOns = SceneObject::Create("Level")->AddComponent<SceneAdditionComponents>();
    EXPECT_FALSE(addOns->OnCompleteBoard(nullptr));

    addOns->SetEnabled<BusyAddOn>(true);
    addOns->Add<IdleAddOn>();
    // Already made by SetEnabled, so no third plus may appear. The busy add-on returns true and
    // the idle one still hears, hence "++bi".
    addOns->Add<BusyAddOn>();
    EXPECT_TRUE(addOns->OnCompleteBoard(nullptr));
    EXPECT_EQ(heard, "++bi");
    // Asking for the base type does not match the derived add-ons present.
    EXPECT_FALSE(addOns->IsEnabled<AdditionComponent>());
}

TEST(AddOns, RemovedAndDestroyedOnesHearNothing)
{
    const auto addOns = SceneObject::Create("Level")->AddComponent<SceneAdditionComponents>();
    addOns->Add<BusyAddOn>();
    // An add-on made on another object is taken over, and that object becomes a child of this
    // owner.
    addOns->Add(SceneObject::Create("Template")->AddComponent<IdleAddOn>());
    EXPECT_EQ(addOns->Get<IdleAddOn>()->Owner().Parent(), addOns->OwnerRef());

    const auto removed = addOns->Get<BusyAddOn>();
    addOns->Remove<BusyAddOn>();
    DestroyImmediate(addOns->Get<IdleAddOn>());
    addOns->OnSceneReady();
    EXPECT_EQ(heard, "++");
    // The reference taken beforehand still holds right after Remove, although Get finds nothing.
    EXPECT_TRUE(removed);
    EXPECT_FALSE(addOns->Get<BusyAddOn>());
}

namespace
{

/// Catches a gem when `Takes`, in the turn `Turn` (0: catches none).
template <char Letter, int Turn, bool Takes>
class CatchingAddOn final : public AdditionComponent
{
public:
    bool TryCatch(GemController&) override
    {
        heard += Letter;
        return Takes;
    }
    int catchingTurn() const override { return Turn; }
};

} // namespace

TEST(AddOns, CatchersAreAskedInTheirTurnUntilOneTakesTheGem)
{
    heard.clear();
    const auto addOns = SceneObject::Create("Level")->AddComponent<SceneAdditionComponents>();
    const auto gem = SceneObject::Create("Gem")->AddComponent<GemController>();
    EXPECT_FALSE(addOns->TryCatch(*gem));

    // Made in another order than their turns, and one without a turn, which is never asked.
    addOns->Add<CatchingAddOn<'c', 3, true>>();
    addOns->Add<CatchingAddOn<'z', 0, true>>();
    addOns->Add<CatchingAddOn<'b', 2, true>>();
    addOns->Add<CatchingAddOn<'a', 1, false>>();
    EXPECT_TRUE(addOns->TryCatch(*gem));
    // The first declines, the second takes the gem, and the third is not reached.
    EXPECT_EQ(heard, "ab");

    addOns->Remove<CatchingAddOn<'b', 2, true>>();
    heard.clear();
    EXPECT_TRUE(addOns->TryCatch(*gem));
    EXPECT_EQ(heard, "ac");
}
