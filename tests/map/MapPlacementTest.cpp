/*
 * Places figures and effects on a new game's map through LocationMapController and checks how they
 * are copied, paused, faded and deleted. The fixture starts the game and clears out the characters
 * already there, and Add then puts a figure on a street cell. Missing names are checked through
 * the log, which a LogWatch gathers from the moment it is made.
 */
#include "boot/loading/Controllers.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/director/StageDirector.h"
#include "characters/player/PlayerController.h"
#include "map/LocationMapController.h"
#include "playtest/script/Script.h"
#include "story/LuaController.h"
#include "support/Support.h"

using namespace game;

namespace
{

/// The map of a new game, where the story puts its figures; the manor's own people are sent off first, so that each
/// figure here is the test's.
class MapPlacement : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(script.Run("start\nwait 10")) << script.error();
        // Deleted after the map has started, since the figures come with it; the wait that follows
        // lets the map settle before a test adds its own.
        Controllers::stageDirector->DelAllCharacters(true);
        ASSERT_TRUE(script.Run("wait 30")) << script.error();
    }

    static Ref<CharacterBaseScriptController> Add(const std::string& name, PointInArray cell, int id)
    {
        // Only the name, the cell and the id vary between calls; the area and the rest are held
        // fixed. The result is null when no figure of that name can be made.
        return LocationMapController::AddCharacter(name, "01_Street", "", Vec2{0.0f}, cell, 0, 0.0f, id);
    }

    playtest::Script script;
};

}

TEST_F(MapPlacement, AFigureIsCopiedOntoItsCellUnlessItIsUniqueAndOnTheMapAlready)
{
    const auto first = Add("Orrin", {-3, -20}, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Owner().Parent(), Controllers::Characters);
    EXPECT_EQ(first->currentMapName, "01_Street");
    EXPECT_EQ(first->currentPoint, (PointInArray{-3, -20}));

    const auto second = Add("Orrin", {-4, -20}, 2);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first) << "a figure that is not unique comes again";

    // Set on the first copy while a second of the same name stands on the map, so the next Add has
    // to pick out the unique one and move it from (-3, -20) to (-3, -21).
    first->unique = true;
    const auto moved = Add("Orrin", {-3, -21}, 3);
    EXPECT_EQ(moved, first) << "a unique one is taken where it stands";
    EXPECT_EQ(first->currentPoint, (PointInArray{-3, -21}));

    support::LogWatch log;
    EXPECT_FALSE(Add("Nobody", {-3, -22}, 4));
    EXPECT_THAT(log.text, testing::HasSubstr("Can't add character Nobody!"));
}

TEST_F(MapPlacement, WithoutThePlayerThePauseStillHoldsTheOtherFiguresAndTheStory)
{
    const auto orrin = Add("Orrin", {-3, -20}, 1);
    ASSERT_TRUE(orrin);
    // Destroyed at once and not at the end of a step, so the reference already tests false on the
    // next line and the pause runs with no player at all.
    DestroyImmediate(Controllers::Player->OwnerRef());
    ASSERT_FALSE(Controllers::Player);

    const auto& map = Controllers::locationMap();
    map->PauseAnimation(true);
    EXPECT_TRUE(orrin->isPaused);
    EXPECT_TRUE(Controllers::lua->isPaused);
    map->UnPauseAnimation(true);
    EXPECT_FALSE(orrin->isPaused);
    EXPECT_FALSE(Controllers::lua->isPaused);
}

TEST_F(MapPlacement, FiguresWithoutABubbleStillFadeOutTogetherInTheirTime)
{
    const auto orrin = Add("Orrin", {-3, -20}, 1);
    // The missing bubble is the point of the test, so it is made sure of first: with one, the fade
    // would take another path.
    ASSERT_TRUE(orrin && !orrin->sayDialog);
    const auto& map = Controllers::locationMap();
    const auto hiding = map->AppearOrDisappearCharacter(LocationMapController::AppearDisappearFunction::Disappear, std::nullopt);
    support::StepSeconds(0.3f);
    EXPECT_TRUE(hiding.IsRunning());
    // Brings the total to 0.4 s, just past the 0.35 s of the fade; the check at 0.3 s fell just
    // short of it.
    support::StepSeconds(0.1f);
    EXPECT_FALSE(hiding.IsRunning()) << "a disappearance lasts 0.35 s";
}

TEST_F(MapPlacement, AnEffectGoesByItsNameOrItsCopysName)
{
    const auto plain = SceneObject::Create("Sparks");
    // Carries the suffix that a copy gets, yet is deleted below by the bare name "Glow".
    const auto copy = SceneObject::Create("Glow(Clone)");
    LocationMapController::DeleteEffect("", "Sparks", false);
    LocationMapController::DeleteEffect("", "Glow", true);
    // The references are read after a step, which gives the deletions time to take effect.
    Loop::Step();
    EXPECT_FALSE(plain);
    EXPECT_FALSE(copy);

    support::LogWatch log;
    LocationMapController::AddEffect("", "NoSuchEffect", "chapter2", "", false);
    // The two spaces before "effect" belong to the message; the match is exact, so they must stay
    // as they are in the log call.
    EXPECT_THAT(log.text, testing::HasSubstr("Don't find  effect NoSuchEffect in assets chapter2"));
}
