/*
 * Brews potions on a small board and checks how a flask takes gems, moves on to its next task,
 * counts for its goal and gives back its cells. Brewery builds the board with one flask or one
 * hatch, and Flask finds whatever potion now sits at (3, 0), so the helpers follow a hatch from
 * potion to potion. Gems come from a played match or straight from Feed. Further tests cover the
 * reading of recipes, the bot's tallies and the bot's copy of a scene.
 */
#include "debug/bot/BotDebug.h"
#include "debug/bot/SceneCopy.h"
#include "effects/pooled/EffectPool.h"
#include "effects/pooled/flights/PotionToBarEffectController.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "mechanics/base/Counters.h"
#include "mechanics/potion/LukeController.h"
#include "mechanics/potion/PotionController.h"
#include "mechanics/potion/PotionFlights.h"
#include "mechanics/potion/PotionOnLevelController.h"
#include "mechanics/potion/PotionTileMap.h"
#include "support/TestLevel.h"

#include <pugixml.hpp>

using namespace game;
using support::LevelSketch;
using support::TestLevel;

namespace
{
/// A flask or a hatch in the bottom right corner. The swap (2, 0)-(2, 1) matches three reds, and no red ever falls.
LevelSketch Brewery(const std::string& layer, const std::string& tasks, const std::string& counts)
{
    LevelSketch sketch{"b y p g y", "g b r . .", "r r g . ."};
    sketch.Colours("gbypw").board().Add(
        {layer, layer == "Lukes" ? "luke" : "potion", {3, 0}, {2, 2}, 0, {{"Tasks", tasks}, {"Counts", counts}}});
    return sketch;
}

Ref<PotionController> Flask()
{
    return SceneController::instance()->currentBoard()->GetCell(3, 0)->partner.As<PotionController>();
}

std::string Wanted()
{
    return Flask() ? Flask()->taskName() + " " + std::to_string(Flask()->taskCount()) : "nothing";
}

/// Gems as they would arrive one by one.
void Feed(TestLevel& level, int gems)
{
    for (const auto flask = Flask(); gems > 0; --gems)
    {
        // One call of each makes one gem: four rounds of the pair finish a task of 4.
        flask->IncreaseCounter();
        flask->DecreaseCounter();
    }
    level.Settle();
}

std::vector<std::string> Spelled(const std::vector<PotionTask>& tasks)
{
    std::vector<std::string> words;
    words.reserve(tasks.size());
    for (const PotionTask& task : tasks)
        words.push_back(task.task + std::to_string(task.count));
    return words;
}
}

TEST(Potion, ReadsItsTasksAndSurvivesCarelessOnes)
{
    const support::LogWatch log;
    using Words = std::vector<std::string>;
    // An unreadable count comes out as 3. A word that is no colour keeps its count but gets an
    // empty name.
    EXPECT_EQ(Spelled(PotionRecipe{" Red blue ", "5 x"}.MakeTasks()), (Words{"RedGem5", "BlueGem3"}));
    EXPECT_EQ(Spelled(PotionRecipe{"mauve pot", "2 2"}.MakeTasks()), (Words{"2", "2"}));
    // With the whole weight on the second entry two tasks are made. With the whole quantity weight
    // on the last entry, as in the groups below, a missing count is drawn as 9 or more.
    EXPECT_EQ((PotionRecipe{"Random", "", {0, 0, 0, 1}, {0, 1, 0}}.MakeTasks().size()), 2u);

    const auto potions = PotionRecipe{"red green; blue", "4", {0, 0, 0, 1}}.SplitGroups();
    ASSERT_EQ(potions.size(), 2u);
    EXPECT_EQ(potions[0].MakeTasks().at(0).count, 4);
    EXPECT_GE(potions[0].MakeTasks().at(1).count, 9);
    EXPECT_GE(potions[1].MakeTasks().at(0).count, 9);

    pugi::xml_document file;
    file.load_string(R"(<object x="0" y="138"><properties>
        <property name="chanceQuantity_small" value="lots"/><property name="chanceQuantity_big" value="7"/>
        <property name="chanceTasksCount_1" value="0"/><property name="chanceTasksCount_2" value="0"/>
        <property name="chanceTasksCount_3" value="0"/></properties></object>)");
    const PotionTileMap record(file.first_child());
    // A weight that is missing or unreadable keeps its default, while 7 replaces the last one.
    // Three zeros would leave nothing to draw, so that whole set goes back to its defaults.
    EXPECT_EQ(record.chanceQuantity, (std::array{30, 40, 20, 7}));
    EXPECT_EQ(record.chanceTasks, (std::array{20, 30, 50}));
    for (const char* told : {"unknown colour \"mauve\"", "too few counts", "too few groups", "no weight: \"lots\"", "all zero"})
        EXPECT_NE(log.text.find(told), std::string::npos) << told;
}

TEST(Potion, TakesOnlyAsManyGemsAsItsTaskNeedsAndThenAsksForTheNext)
{
    TestLevel level(Brewery("Potions", "red green", "2 90").Goal("RedGem", 10));
    // Three reds are matched and the task needs two, so only the third counts for the level's
    // goal: 10 - 1 = 9.
    level.Play({2, 1}, {2, 0});
    EXPECT_EQ(Flask()->taskName(), "GreenGem");
    EXPECT_EQ(level.GoalLeft(), 9);
    EXPECT_EQ(level.At({3, 1}).name(), "");
}

/// The bot weighs a move by these tallies: each ingredient, three more for the last of a task, and the steps to a goal.
TEST(Potion, TellsTheBotOfEachIngredientAndEachStepToAGoal)
{
    TestLevel level(Brewery("Potions", "blue", "4").Goal("RedGem", 3));
    const PotionsCounter& potions = Counters::instance()->potions();
    Feed(level, 3);
    EXPECT_EQ(potions.GetCount("Ingredient"), 3u);
    Feed(level, 1);
    // The fourth gem adds 1 and, as the last of its task, 3 more: 3 + 1 + 3 = 7.
    EXPECT_EQ(potions.GetCount("Ingredient"), 7u);
    EXPECT_EQ(potions.GetCount("Crush"), 1u);

    level.Play({2, 1}, {2, 0});
    EXPECT_EQ(level.GoalLeft(), 0);
    // Of the three steps to the goal, two are tallied as Collect and the last as Done.
    EXPECT_EQ(Counters::instance()->collect().GetCount("Collect"), 2u);
    EXPECT_EQ(Counters::instance()->collect().GetCount("Done"), 1u);
}

TEST(Potion, BrewedWithTheLastMoveItStillWinsTheLevel)
{
    TestLevel level(Brewery("Potions", "red", "3").Goal("Potion", -1).Moves(1));
    EXPECT_EQ(level.GoalLeft(), 1);
    level.Swap({2, 1}, {2, 0});
    // The cap on steps turns a level that doesn't end into a failed check instead of a hang.
    for (int step = 0; step < 1000 && !SceneController::Status()->isEnd(); ++step)
        Loop::Step(1);
    EXPECT_TRUE(SceneController::Status()->isSuccess());
}

TEST(Potion, IsNoPotAndLeavesItsCellsToTheGems)
{
    TestLevel level(Brewery("Potions", "red", "3").Goal("Pot", 5));
    level.Swap({2, 1}, {2, 0});
    for (int step = 0; step < 1000 && Flask(); ++step)
        Loop::Step(1);
    // Looked for before Settle, since a flight to the goal bar would have ended by then.
    EXPECT_FALSE(FindComponent<PotionToBarEffectController>());
    level.Settle();
    EXPECT_EQ(level.GoalLeft(), 5);
    EXPECT_NE(level.At({4, 0}).name(), "");
}

TEST(Potion, TheMostNearlyBrewedOneGetsTheGems)
{
    LevelSketch sketch{"b y p g y b g", "g b r . . . .", "r r g . . . ."};
    sketch.Colours("gbypw")
        .board()
        .Add({"Potions", "potion", {3, 0}, {2, 2}, 0, {{"Tasks", "red blue"}, {"Counts", "4 4"}}})
        .Add({"Potions", "potion", {5, 0}, {2, 2}, 0, {{"Tasks", "red"}, {"Counts", "9"}}});
    TestLevel level(sketch);
    level.Play({2, 1}, {2, 0});
    // The first flask lacks 4 + 4 = 8 gems and the second 9, yet the second has one task left
    // against two, so it takes the three reds: 9 - 3 = 6.
    EXPECT_EQ(Wanted(), "RedGem 4");
    EXPECT_EQ(level.At({5, 0}).cell->partner.As<PotionController>()->taskCount(), 6);
}

TEST(Potion, AComboFlightWaitsForItsStartAndCountsNothing)
{
    TestLevel level(Brewery("Potions", "red", "3"));
    const auto flight =
        EffectPool::Make("PotionEffects", "GemComboToPotion", Vec3(0.0f))->GetComponent<GemComboToPotionEffectController>();
    flight->Init(Flask(), level.At({0, 0}).gem->mySpriteRenderer->sprite, 7);
    Loop::Step(60);
    EXPECT_EQ(flight->Owner().Position(), Vec3(0.0f));
    flight->Activate();
    level.Settle();
    EXPECT_FALSE(flight);
    EXPECT_EQ(Wanted(), "RedGem 3");
}

class Hatch : public testing::TestWithParam<bool>
{
};

TEST_P(Hatch, BringsItsPotionsInTurnAndThenBreaks)
{
    TestLevel level(Brewery("Lukes", "red; red red", "3; 2 1").Goal("Potion", 9));
    level.Settle();
    BotDebug::isFast = GetParam();
    EXPECT_EQ(Wanted(), "RedGem 3");
    // Three reds finish the first potion, and the hatch brings the next with its first task of 2.
    // The cells stay taken until the 2 + 1 gems from Feed finish that one too.
    level.Play({2, 1}, {2, 0});
    EXPECT_EQ(Wanted(), "RedGem 2");
    EXPECT_EQ(level.GoalLeft(), 8);
    EXPECT_EQ(level.At({4, 0}).name(), "");

    Feed(level, 3);
    EXPECT_EQ(Wanted(), "nothing");
    EXPECT_EQ(level.GoalLeft(), 7);
    EXPECT_NE(level.At({4, 0}).name(), "");
}

INSTANTIATE_TEST_SUITE_P(AlsoInFastMode, Hatch, testing::Bool());

TEST(Potion, AnInfiniteHatchGoesOnWithRandomOnes)
{
    TestLevel level(Brewery("Lukes", "red; red", "1; 1"));
    level.Settle();
    level.board()->GetComponentInChildren<LukeController>()->isInfinite = true;
    Feed(level, 1);
    Feed(level, 1);
    ASSERT_TRUE(Flask());
    EXPECT_GT(Flask()->taskCount(), 0);
}

TEST(Potion, TheBotsCopyGoesOnFromTheSameProgressAndLeavesTheLevelAlone)
{
    TestLevel level(Brewery("Lukes", "blue red; white", "1 5; 70").Goal("Potion", 9));
    level.Settle();
    // One gem finishes the blue task and two go to the red one: 5 - 2 = 3.
    Feed(level, 3);
    {
        // While the copy lives, Flask finds the copy's flask, so the checks inside this block read
        // the copy and those after it read the level. In the copy three reds finish the first
        // potion and bring the white one.
        const SceneCopy copy(level.scene(), Random::Play());
        EXPECT_EQ(Wanted(), "RedGem 3");
        copy.level().MakeFakeTurn({2, 1}, {2, 0});
        EXPECT_EQ(Flask()->taskName(), "WhiteGem");
    }
    EXPECT_EQ(Wanted(), "RedGem 3");
    EXPECT_EQ(level.GoalLeft(), 9);
}
