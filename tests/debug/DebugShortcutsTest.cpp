#include "debug/DebugMode.h"
#include "debug/widgets/AllSpritesDisabler.h"
#include "engine/render/SpriteRenderer.h"
#include "map/debug/MapDebugElements.h"
#include "playtest/script/Script.h"
#include "state/GameState.h"
#include "support/Support.h"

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
    const Subscription watch = Scenes::OnActiveChanged().Subscribe([&scenesLoaded] { ++scenesLoaded; });
    const auto hold = [&](float seconds) {
        button->isClicked = button->isInside = true;
        support::StepSeconds(seconds);
        if (button)
            button->isClicked = button->isInside = false;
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
    EXPECT_GE(shown(), shownBefore) << "all come back";
}

}
