#include "boot/loading/Controllers.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "map/LocationMapController.h"
#include "maphud/variants/MenuSelect.h"
#include "objects/appearance/ObjectAppearance.h"
#include "objects/changing/ChangingObjectMaskScriptController.h"
#include "objects/changing/ChangingObjectScriptController.h"
#include "objects/changing/ChangingPrefabController.h"
#include "playtest/script/Script.h"
#include "state/GameState.h"
#include "support/Support.h"
#include "ui/system/WindowManager.h"

using namespace game;

namespace
{

Ref<ChangingObjectScriptController> Bench()
{
    const auto object = FindObject("garden_bench");
    return object ? object->GetComponent<ChangingObjectScriptController>() : nullptr;
}

std::string Showing(const Ref<ChangingObjectScriptController>& spot)
{
    return spot && spot->sprite && spot->sprite->sprite ? spot->sprite->sprite->name : "nothing";
}

/// The first run: the story's menu offers the ruined bench its looks, the player taps the second and chooses it; its
/// first change plays, the map is saved and the game ends.
bool FirstRunRenovatesTheBench()
{
    playtest::Script script;
    if (!script.Run("start\nmenu garden_bench\nwait 30"))
        return false;
    // The bench's third look is for sale, which the story's menu for a ruined spot does not offer.
    const auto items = script.Find("WindowSelect(Clone)/Window/Row");
    if (!items || items->ChildCount() != 2)
        return false;
    script.Click(script.ScreenPointOf(*items->ChildList()[1]));
    if (!script.Run("wait 30\ntap WindowSelect(Clone)/Button\nwait 30"))
        return false;
    const auto bench = Bench();
    // The change takes its time: the look is the chosen one, and the spot is renovated.
    const bool changing = bench && bench->isActivated && bench->textureName.value_or("") == "v2";
    if (!changing || !script.Run("wait 300"))
        return false;
    // The story's stage ends by saving the map, as it does after every choice it asks for.
    Controllers::locationMap()->SaveMap();
    if (!support::StepUntil([] { return GameState::saved(); }))
        return false;
    return Showing(bench).ends_with("garden_bench_v2") && !WindowManager::instance()->selectWindow && GameState::saved();
}

}

TEST(RenovationRestart, ALookChosenInTheMenuIsThereAfterARestart)
{
    // The first run ends with its own process, as the game does when the player closes it.
    ASSERT_TRUE(support::LivesInAProcessOfItsOwn(FirstRunRenovatesTheBench)) << "the first run failed";

    playtest::Script script;
    ASSERT_TRUE(script.Run("title\ntap PlayButton")) << script.error();
    ASSERT_TRUE(support::StepUntil([] { return Controllers::locationMap() && Controllers::locationMap()->isReady; }));
    ASSERT_TRUE(script.Run("spot garden_bench\nwait 60")) << script.error();
    const auto bench = Bench();
    ASSERT_TRUE(bench);
    EXPECT_TRUE(bench->isActivated);
    EXPECT_EQ(bench->textureName.value_or(""), "v2");
    EXPECT_TRUE(Showing(bench).ends_with("garden_bench_v2")) << Showing(bench);

    // A long press on the renovated bench opens its menu on the kept look.
    const Vec2 at(Camera::main()->WorldToScreenPoint(Vec3(bench->sprite->bounds().Center(), 0.0f)));
    // The command counts its pixels from the top, as a shot does.
    const int x = static_cast<int>(at.x), y = static_cast<int>(Screen::size().y - at.y);
    ASSERT_TRUE(script.Run(fmt::format("hold {} {} 1.2\nwait 30", x, y))) << script.error();
    const auto menu = FindComponent<MenuSelect>();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->showValueAndDescription);
    EXPECT_EQ(menu->currentNumber, 1);
}

TEST(MapTaps, ASpotBouncesOnlyWhereItsPictureIs)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start\nspot street_lantern_west\nwait 30")) << script.error();
    const auto object = FindObject("street_lantern_west");
    ASSERT_TRUE(object);
    const auto lantern = object->GetComponent<ChangingObjectScriptController>();
    ASSERT_TRUE(lantern && lantern->sprite);
    const Rect bounds = lantern->sprite->bounds();
    const auto tapAt = [&](float across, float up) {
        const Vec2 world(bounds.x + bounds.width * across, bounds.y + bounds.height * up);
        const Vec2 at(Camera::main()->WorldToScreenPoint(Vec3(world, 0.0f)));
        const int x = static_cast<int>(at.x), y = static_cast<int>(Screen::size().y - at.y);
        EXPECT_TRUE(script.Run(fmt::format("click {} {}\nwait 6", x, y))) << script.error();
        return object->LocalScale();
    };
    // Beside the slender post, within the picture's box but on nothing of it: the tap is the ground's.
    EXPECT_EQ(tapAt(0.06f, 0.4f), Vec3(1.0f)) << "no bounce off the empty corner";
    ASSERT_TRUE(script.Run("wait 60")) << script.error();
    EXPECT_NE(tapAt(0.5f, 0.35f), Vec3(1.0f)) << "the post itself bounces";
}

namespace
{
/// What each of the street's animator-driven spots shows: its renderer's picture, the child look that is on, or the
/// look that it built.
std::string StreetLooks()
{
    std::string shown;
    const auto sign = FindObject("street_sign");
    const auto crate = FindObject("street_crate");
    const auto crates = FindObject("street_crates");
    if (!sign || !crate || !crates)
        return "missing";
    shown += sign->GetComponent<SpriteRenderer>()->sprite->name;
    for (const auto& child : crate->Children())
        if (child->ActiveSelf())
            shown += " " + child->Name();
    for (const auto& child : crates->Children())
        if (const auto picture = child->ActiveSelf() ? child->GetComponent<SpriteRenderer>() : nullptr)
            shown += " " + child->Name() + ":" + (picture->sprite ? picture->sprite->name : "none");
    return shown;
}

constexpr const char* chosenStreetLooks = "street_sign_v1 Look_v2 Look:street_crates_v3";

bool FirstRunRenovatesTheStreet()
{
    playtest::Script script;
    if (!script.Run("start\nspot street_crate\nwait 10"))
        return false;
    if (StreetLooks() != "signpost Ruin Ruin:crates")
        return false;
    if (!script.Run("renovate street_sign v1\nrenovate street_crate v2\nrenovate street_crates v3\nwait 120"))
        return false;
    Controllers::locationMap()->SaveMap();
    return StreetLooks() == chosenStreetLooks && support::StepUntil([] { return GameState::saved(); });
}
}

TEST(RenovationRestart, TheStreetsAnimatedSpotsShowTheirLooksEachInItsOwnWayAndAgainAfterARestart)
{
    // A picture on one renderer, one child of three, and a look built from its own template in place of the ruin.
    ASSERT_TRUE(support::LivesInAProcessOfItsOwn(FirstRunRenovatesTheStreet)) << "the first run failed";
    playtest::Script script;
    ASSERT_TRUE(script.Run("title\ntap PlayButton")) << script.error();
    ASSERT_TRUE(support::StepUntil([] { return Controllers::locationMap() && Controllers::locationMap()->isReady; }));
    ASSERT_TRUE(script.Run("spot street_crate\nwait 60")) << script.error();
    EXPECT_EQ(StreetLooks(), chosenStreetLooks);
}

TEST(LayeredSpot, EveryLayerOfTheHallsCarpetFollowsTheMenuAndTheChosenOneShows)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start\nopen 02_hall\nwait 60\nspot hall_carpet\nmenu hall_carpet")) << script.error();
    const auto layer = [](const std::string& name) {
        const auto object = FindObject(name);
        return object ? object->GetComponent<ChangingObjectScriptController>() : nullptr;
    };
    const auto first = layer("hall_carpet"), second = layer("hall_carpet_v2_layer"), third = layer("hall_carpet_v3_layer");
    ASSERT_TRUE(first && second && third);
    const auto shows = [](const Ref<ChangingObjectScriptController>& spot) { return spot->sprite && spot->sprite->Enabled(); };

    // The second look is previewed on its own layer, and only there.
    // The menu comes in over frames, as the game plays it; then its row stands where a tap finds it.
    ASSERT_TRUE(script.Run("wait 30")) << script.error();
    const auto items = script.Find("WindowSelect(Clone)/Window/Row");
    ASSERT_TRUE(items && items->ChildCount() == 3);
    script.Click(script.ScreenPointOf(*items->ChildList()[1]));
    ASSERT_TRUE(support::StepUntil([&] { return shows(second) && !shows(first) && !shows(third); }, 10.0f));
    EXPECT_TRUE(shows(second));
    EXPECT_FALSE(shows(first));
    EXPECT_FALSE(shows(third));

    // Chosen, every layer is renovated and knows the choice: the second shows it, the others keep out of its way.
    ASSERT_TRUE(script.Run("tap WindowSelect(Clone)/Button")) << script.error();
    ASSERT_TRUE(
        support::StepUntil([&] { return !FindComponent<MenuSelect>() && second->isActivated && third->isActivated; }, 20.0f));
    for (const auto& spot : {first, second, third})
        EXPECT_TRUE(spot->isActivated) << spot->Owner().Name();
    EXPECT_EQ(second->textureName.value_or(""), "v2");
    // Once its change has played, the second layer shows the look, alone.
    EXPECT_TRUE(support::StepUntil([&] { return shows(second) && !shows(first) && !shows(third); }, 10.0f));
}

TEST(MaskedSpot, TheFountainsSprayShowsItsLookOnlyOnceTheFountainsChangeIsOver)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start\nopen 05_pond\nwait 60\nspot courtyard_fountain\nmenu courtyard_fountain\nwait 30"))
        << script.error();
    const auto fountain = FindObject("courtyard_fountain");
    ASSERT_TRUE(fountain);
    const auto spray = fountain->GetComponentInChildren<ChangingObjectMaskScriptController>();
    ASSERT_TRUE(spray) << "the spray is a part of the fountain, below it";
    EXPECT_EQ(spray->Owner().Name(), "courtyard_fountain_spray") << "a name of its own, which the story's tracks can bind";
    EXPECT_EQ(Showing(spray), "nothing") << "the dry fountain has no spray";

    ASSERT_TRUE(script.Run("tap WindowSelect(Clone)/Button\nwait 30")) << script.error();
    EXPECT_EQ(Showing(spray), "nothing") << "while the fountain changes, its spray waits";
    ASSERT_TRUE(script.Run("wait 400")) << script.error();
    EXPECT_EQ(Showing(spray), "courtyard_fountain_spray_v1");
    EXPECT_TRUE(spray->isActivated);
    EXPECT_EQ(spray->parentChangingObject.Get(), fountain->GetComponent<ChangingObjectScriptController>().Get());
}

namespace
{
std::string SignAnimator()
{
    const auto sign = FindObject("street_sign");
    const auto animator = sign ? sign->GetComponent<Animator>() : nullptr;
    return animator && animator->Controller() ? animator->Controller()->name : "none";
}

bool FirstRunPutsTheSignInTheWind()
{
    playtest::Script script;
    if (!script.Run("start\nrenovate street_sign v2\nwait 120") || SignAnimator() != "SpotAtRest")
        return false;
    // As the story's appearance track does.
    FindObject("street_sign")->GetComponent<ObjectAppearancesController>()->ChangeCharacterAppearanceIfNeed("InTheWind");
    if (SignAnimator() != "SpotInTheWind")
        return false;
    Controllers::locationMap()->SaveMap();
    return support::StepUntil([] { return GameState::saved(); });
}
}

TEST(RenovationRestart, TheSignsLookInTheWindIsKeptOverARestartAndComesOffAgain)
{
    ASSERT_TRUE(support::LivesInAProcessOfItsOwn(FirstRunPutsTheSignInTheWind)) << "the first run failed";
    playtest::Script script;
    ASSERT_TRUE(script.Run("title\ntap PlayButton")) << script.error();
    ASSERT_TRUE(support::StepUntil([] { return Controllers::locationMap() && Controllers::locationMap()->isReady; }));
    ASSERT_TRUE(script.Run("wait 30")) << script.error();
    EXPECT_EQ(SignAnimator(), "SpotInTheWind") << "the saved record put the look on again";

    // Taken off, the sign stands still at rest again, and its change's animator is untouched throughout.
    const auto sign = FindObject("street_sign");
    sign->GetComponent<ObjectAppearancesController>()->ChangeCharacterAppearanceIfNeed("");
    EXPECT_EQ(SignAnimator(), "SpotAtRest");
    EXPECT_EQ(sign->GetComponent<ChangingPrefabController>()->changeAnimatorController->name, "SpotChanging");
}
