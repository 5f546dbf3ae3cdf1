/*
 * Checks how StageDirector finds figures, lends them to scenes and gives them up. The Casting
 * tests fill a director through Add and then ask for figures by name, place in the list or area; a
 * figure's script priority decides whether it may be taken, and taking it marks it Selected until
 * Refresh. The last two tests need no cast, since they call static functions that pick an ambient
 * scene by chance and compare counts by name.
 */
#include "characters/director/StageDirector.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/base/Characters.h"
#include "characters/behaviours/BaseBehaviour.h"
#include "engine/scene/SceneObject.h"
#include "support/Support.h"

namespace game
{
namespace
{

// Adds nothing to its base; it gives Add a plain figure type to attach to an object.
class Walker final : public CharacterBaseScriptController
{
};

class Casting : public testing::Test
{
protected:
    // Id, priority and area are set before the director is told, so it receives a finished figure.
    // Names may repeat, and ids tell such figures apart.
    Ref<CharacterBaseScriptController> Add(const std::string& name, int id, ScriptsPriority priority,
                                           const std::string& area = "01_Area")
    {
        const Ref<CharacterBaseScriptController> figure = SceneObject::Create(name)->AddComponent<Walker>();
        figure->id = id;
        figure->SetScriptPriority(priority);
        figure->currentMapName = area;
        director->AddCharacter(figure);
        return figure;
    }

    // GoogleTest builds a new fixture for each test, so each starts with a director of its own and
    // no cast.
    Ref<StageDirector> director = SceneObject::Create("StageDirector")->AddComponent<StageDirector>();
};

TEST_F(Casting, AFigureAnswersToEachFormOfItsNameAndIsListedOnce)
{
    const auto pupil = Add("Pupil", 7, ScriptsPriority::Free);
    // Adding the same figure again must not list it twice.
    director->AddCharacter(pupil);
    EXPECT_EQ(director->characterList.size(), 1u);
    for (const char* name : {"Pupil", "Pupil_7", "Pupil#7", "7"})
        EXPECT_EQ(director->GetCharacter(std::string(name)), pupil) << name;
    // A wrong id and a mere beginning of the name both fail, so the match covers the whole form.
    for (const char* name : {"Pupil_8", "Pupi", "", "Steward"})
        EXPECT_FALSE(director->GetCharacter(std::string(name))) << name;
}

TEST_F(Casting, PickingTakesOnlyFreeFiguresAndMarksThemSelected)
{
    const auto heldByStory = Add("Student", 1, ScriptsPriority::Main);
    const auto first = Add("Student", 2, ScriptsPriority::Free);
    const auto second = Add("Student", 3, ScriptsPriority::Free);
    const auto steward = Add("Steward", 4, ScriptsPriority::Background);

    // Returned in the order of the list, and without the student that the story holds.
    EXPECT_EQ(director->PopFreeCharacters("Student"), (StageDirector::CharacterList{first, second}));
    EXPECT_TRUE(first->ComparePriority(ScriptsPriority::Selected));
    EXPECT_TRUE(heldByStory->ComparePriority(ScriptsPriority::Main));
    // A second request finds nobody: one student is held at Main and the other two are Selected by
    // now.
    EXPECT_FALSE(director->PopFreeCharacter("Student"));
    EXPECT_EQ(director->blockedCharacters.size(), 2u);

    // Held below the request, and not picked already.
    EXPECT_FALSE(director->GetCharacter("Steward", ScriptsPriority::Background));
    // This success marks the steward as picked, which is why the next request fails although it
    // ranks higher.
    EXPECT_EQ(director->GetCharacter("Steward", ScriptsPriority::Click), steward);
    EXPECT_FALSE(director->GetCharacter("Steward", ScriptsPriority::Main));

    // Releases what was picked but not what the story holds. The steward comes back as Free, not
    // at the Background priority it had before, and the student at Main keeps isAllAvailable
    // false.
    director->Refresh(false);
    EXPECT_TRUE(first->ComparePriority(ScriptsPriority::Free));
    EXPECT_TRUE(steward->ComparePriority(ScriptsPriority::Free));
    EXPECT_TRUE(heldByStory->ComparePriority(ScriptsPriority::Main));
    EXPECT_FALSE(director->isAllAvailable());
}

TEST_F(Casting, AGlobalActionStopsAtTheFirstNameWithNobodyFree)
{
    Add("Pupil", 1, ScriptsPriority::Free);
    Add("Steward", 2, ScriptsPriority::Free);
    // The unknown name stands first, so the result is empty although a pupil is free.
    const std::vector<CharacterParameter> missingFirst{{"Ghost", 1}, {"Pupil", 1}};
    EXPECT_TRUE(director->GetCharactersForAllOrBreak(missingFirst).empty());
    const std::vector<CharacterParameter> both{{"Pupil", 1}, {"Ghost", 1}, {"Steward", 1}};
    EXPECT_EQ(director->GetCharactersForAllOrBreak(both).size(), 2u);
}

TEST_F(Casting, AFigureByItsPlaceInTheListMustBeFreeAndThere)
{
    Add("Pupil", 1, ScriptsPriority::Main);
    const auto free = Add("Steward", 2, ScriptsPriority::Free);
    // Place 0 exists, but its figure is held at Main. That is a refusal, unlike the numbers
    // outside the list tried below.
    EXPECT_FALSE(director->GetFreeCharacter(0));
    EXPECT_EQ(director->GetFreeCharacter(1), free);
    support::LogWatch log;
    // Two figures take places 0 and 1, so 2 is the first number past the end; it gives nothing and
    // is logged, as is -1.
    EXPECT_FALSE(director->GetFreeCharacter(2));
    EXPECT_FALSE(director->GetFreeCharacter(-1));
    EXPECT_NE(log.text.find("number is incorrect (list count 2, number 2)"), std::string::npos) << log.text;
    EXPECT_NE(log.text.find("number is incorrect (list count 2, number -1)"), std::string::npos) << log.text;
}

TEST_F(Casting, PausingAnAreaPausesOnlyItsFigures)
{
    const auto here = Add("Pupil", 1, ScriptsPriority::Free, "02_Hall");
    const auto elsewhere = Add("Steward", 2, ScriptsPriority::Free);
    director->PauseOnMap("02_Hall");
    EXPECT_TRUE(here->isPaused);
    EXPECT_FALSE(elsewhere->isPaused);
    director->UnpauseOnMap("02_Hall");
    EXPECT_FALSE(here->isPaused);
}

/// A scene that only carries its chance.
class Offer final : public BackgroundBehaviour
{
public:
    // The chance is all the pick needs from a scene, so the remaining methods do nothing.
    explicit Offer(ChanceOfExecution chance) { chanceOfExecution = chance; }
    void EnqueueForCharacter(const Ref<CharacterBaseScriptController>&) override {}
    void Launch() override {}
    void Stop() override {}
    void Pause() override {}
    void Unpause() override {}
    bool IsEnded() override { return false; }
    bool IsEnqueued() override { return false; }
    bool IsPlaying() override { return false; }
};

TEST_F(Casting, TakingEveryoneOffTheMapEmptiesTheListWhetherOrNotThePlayerStays)
{
    // These references do not keep the figures alive: each turns false once its figure is
    // destroyed, which the last loop relies on.
    const std::vector<Ref<CharacterBaseScriptController>> cast{
        Add("Steward", 1, ScriptsPriority::Free), Add("Pupil", 2, ScriptsPriority::Main),
        Add("Student", 3, ScriptsPriority::Free), Add("Student", 4, ScriptsPriority::Free)};
    director->DelAllCharacters(true);
    EXPECT_TRUE(director->characterList.empty()) << "each of them, though the list shrinks as they go";
    // The list is empty at once, while the figures themselves are checked only after the game has
    // moved on a little.
    support::StepSeconds(0.1f);
    for (const auto& figure : cast)
        EXPECT_FALSE(figure);
}

TEST(AmbientPick, EveryChanceClassIsDrawnAndNothingComesOfNothing)
{
    using Chance = BackgroundBehaviour::ChanceOfExecution;
    EXPECT_FALSE(StageDirector::GetRandomBehaviour({}));
    Chance drawn{};
    EXPECT_FALSE(BackgroundBehaviour::TryGetRandomChanceOfExecutionValue({}, drawn));

    // One rare scene against two common ones, so both the choice of a class and the choice within
    // it are tested.
    const std::vector<std::shared_ptr<BaseBehaviour>> offers{std::make_shared<Offer>(Chance::VeryLow),
                                                             std::make_shared<Offer>(Chance::VeryHigh),
                                                             std::make_shared<Offer>(Chance::VeryHigh)};
    constexpr int draws = 2000;
    // Raw pointers serve as keys while the offers list keeps the scenes alive. A draw that
    // returned nothing would add a null key, and the size check below would fail.
    std::map<BaseBehaviour*, int> picked;
    for (int draw = 0; draw < draws; ++draw)
        ++picked[StageDirector::GetRandomBehaviour(offers).get()];
    ASSERT_EQ(picked.size(), offers.size());
    // The rare class weighs about a tenth of the common one, and the two common scenes share its draws.
    EXPECT_LT(picked[offers[0].get()], draws / 5);
    // With weights of about 0.1 to 1, the rare scene gets some 180 of 2000 draws, well inside the
    // limits of 50 and 400. The common ones get about 910 each and may differ by 250.
    EXPECT_GT(picked[offers[0].get()], draws / 40);
    EXPECT_NEAR(picked[offers[1].get()], picked[offers[2].get()], draws / 8);
}

TEST(CastCounts, ComparesOnlyTheNamesBothCountsHave)
{
    const StageDirector::CountByName check{{"Student", 2}, {"Pupil", 1}};
    struct Case
    {
        StageDirector::CountByName current;
        bool more;
        bool less;
    };
    // Each row gives the current counts, then whether some shared name exceeds the check and
    // whether some falls short. Three students against two is more, and the absent pupil is not
    // counted as less. One student against two is less. Nine ghosts change nothing, as the check
    // does not name them.
    const Case cases[] = {
        {{{"Student", 3}}, true, false},
        {{{"Student", 1}, {"Pupil", 1}}, false, true},
        {{{"Student", 2}, {"Ghost", 9}}, false, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(StageDirector::IsThereCurrentCountMoreThanCheck(check, c.current), c.more);
        EXPECT_EQ(StageDirector::IsThereCurrentCountLessThanCheck(check, c.current), c.less);
    }
}

}
}
