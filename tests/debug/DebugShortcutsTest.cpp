/*
 * Checks the shortcuts that work for testers and must do nothing for players: held buttons that
 * start a new game or skip to the next day, and Escape, which hides the sprites. The tests try the
 * action before switching the debug mode on, or check that its button is absent, then repeat it
 * with the mode on. Holds of 0.9 and 1.2 seconds lie on either side of the one-second threshold.
 */
#include "debug/DebugMode.h"
#include "debug/widgets/AllSpritesDisabler.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "map/debug/MapDebugElements.h"
#include "playtest/script/Script.h"
#include "state/GameState.h"
#include "support/Support.h"

#include <fmt/format.h>

using namespace game;

namespace
{

class DebugShortcuts : public testing::Test
{
protected:
    void SetUp() override { Play("start\nwait 30"); }
    void Play(const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); }

    playtest::Script script;
};

TEST_F(DebugShortcuts, HoldingTheTaskButtonStartsANewGameOnlyForATester)
{
    const auto button = SceneObject::Create("TaskButton")->AddComponent<ChangeDayCintroller>();
    int scenesLoaded = 0;
    // Declared after the counter that its callback captures by reference, so it is destroyed
    // first.
    const Subscription watch = Scenes::OnActiveChanged().Subscribe([&scenesLoaded] { ++scenesLoaded; });
    const auto hold = [&](float seconds) {
        // The press is made by setting the button's own flags, with no pointer involved; both are
        // needed to stand for a finger held on it.
        button->isClicked = button->isInside = true;
        support::StepSeconds(seconds);
        // A completed hold loads a scene, which can destroy the button while the time is stepped.
        if (button)
            button->isClicked = button->isInside = false;
        // Gives the button time to see the release, so that the next hold counts from zero.
        support::StepSeconds(0.1f);
    };

    hold(2.5f);
    EXPECT_EQ(scenesLoaded, 0) << "a player's long press is only a press";

    Play("debug on");
    hold(0.9f);
    EXPECT_EQ(scenesLoaded, 0) << "let go before the second";
    hold(1.2f);
    EXPECT_TRUE(support::StepUntil([&] { return scenesLoaded > 0; })) << "a tester's hold starts the game anew";
}

TEST_F(DebugShortcuts, TheMapsHoldButtonsShowForATesterAndActAfterASecond)
{
    EXPECT_FALSE(engine::FindObject("Tools/BackButton")) << "a player has no such buttons";
    Play("debug on\nwait 5");
    const auto holdFor = [&](const std::string& path, const std::string& seconds) {
        // Counted from the top, as a shot is.
        const Vec2 point = script.ScreenPointOf(*script.Find(path));
        // The script counts y from the top while the point counts it from the bottom. On a screen
        // 720 high, a point at y = 100 is held at 620.
        Play(fmt::format("hold {} {} {}\nwait 2", std::lround(point.x), std::lround(Screen::height() - point.y), seconds));
    };

    const int day = GameState::GetCurrentDay();
    holdFor("Tools/BackButton", "0.9");
    EXPECT_EQ(GameState::GetCurrentDay(), day) << "let go before the second";
    for (const int next : {day + 1, day + 2})
    {
        holdFor("Tools/BackButton", "1.2");
        EXPECT_TRUE(support::StepUntil([next] { return GameState::GetCurrentDay() == next; }))
            << "the story is played up to the first task of day " << next;
        // Windows opened by the new day have to go before the button can be held again for the
        // following one.
        Play("closewindows\nwait 200");
    }

    int scenesLoaded = 0;
    const Subscription watch = Scenes::OnActiveChanged().Subscribe([&scenesLoaded] { ++scenesLoaded; });
    holdFor("Tools/TaskButton", "1.2");
    EXPECT_TRUE(support::StepUntil([&] { return scenesLoaded > 0; })) << "the held task button starts the game anew";
}

TEST_F(DebugShortcuts, EscapeHidesTheSpritesOnlyInTheDebugMode)
{
    const auto shown = [] {
        const auto sprites = FindComponents<SpriteRenderer>(true);
        return std::ranges::count_if(sprites, [](const auto& sprite) { return sprite->Enabled(); });
    };
    const auto shownBefore = shown();
    ASSERT_GT(shownBefore, 10);
    SceneObject::Create("Disabler")->AddComponent<AllSpritesDisabler>();
    Play("key Escape\nwait 2");
    EXPECT_EQ(shown(), shownBefore) << "Escape is an everyday key";

    Play("debug on\nkey Escape\nwait 2");
    EXPECT_EQ(shown(), 0);
    const auto hiddenBefore = FindComponents<SpriteRenderer>(true).front();
    hiddenBefore->SetEnabled(false);
    Play("key Escape");
    EXPECT_TRUE(hiddenBefore->Enabled()) << "one hidden before the press comes back too";
    // Showing turns on sprites that were disabled before the first press as well, so the count may
    // exceed the starting one.
    EXPECT_GE(shown(), shownBefore) << "all come back";
}

}
