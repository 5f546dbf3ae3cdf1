/*
 * Tests the scene controller's board logic: finding a move to hint at, shuffling, judging whether
 * the board is at rest, and picking cells or gems for specials. Most boards are drawn as text and
 * tagged by TaggedBoard, so the controller's queries by tag and colour work on them without a full
 * level. Rows are written from the top, while coordinates count from the bottom left. The
 * controller is reached through hub, and tests that wait for a hint or a shuffle also mark the
 * board as ready and step the loop.
 */
#include "board/turn/SketchedBoard.h"
#include "level/status/GravityHintController.h"
#include "level/status/GravityOnLevelController.h"
#include "support/TestLevel.h"

namespace game
{

namespace
{

using Sketch = std::vector<std::string>;

/// Gives the sketch the tags of a real board: "+" is a line bomb, "*" a colour bomb, and a coloured object a plain gem.
class TaggedBoard : public SketchedBoard
{
public:
    // Specials lose their sketch letter as a colour, so that colour matching passes them by.
    // Objects with no colour, such as blockers, get no tag. Finally the scene is marked ready, as
    // a level is after its opening.
    explicit TaggedBoard(const Sketch& rows) : SketchedBoard(rows)
    {
        for (const auto& gem : board->Owner().GetComponentsInChildren<GemController>())
        {
            if (gem->gemColor == "+" || gem->gemColor == "*")
            {
                gem->bombType = gem->gemColor == "+" ? KindBomb::Horizontal : KindBomb::Colour;
                gem->gemColor.clear();
                gem->Owner().SetTag("Bomb");
            }
            else if (!gem->gemColor.empty())
                gem->Owner().SetTag("Gem");
        }
        hub->status->SetDefault();
        hub->status->SetReady(true);
    }

    // Initialised after the base class has built the scene and before the constructor's body runs,
    // so the body may already use it.
    Ref<SceneController> hub = SceneController::instance();
};

// Keeps the order of the list, on which several tests depend.
std::vector<Vec2i> PlacesOf(const SceneController::Gems& gems)
{
    std::vector<Vec2i> places;
    for (const auto& gem : gems)
        places.push_back(gem->coordinates());
    return places;
}

} // namespace

// In a colour match the last gem listed is the one that moves, and target is the cell it moves to.
// In "r r g r" the red at 3 goes to 2 and joins those at 0 and 1. For a pair with a special, the
// last one stands on the target itself, and a lone special is its own target.
TEST(Hint, NamesTheFirstMoveThatCanBePlayed)
{
    struct Case
    {
        const char* what;
        Sketch sketch;
        std::vector<Vec2i> gems;
        Vec2i target;
    };
    const Case cases[] = {
        {"a row, the moving gem last", {"r r g r"}, {{1, 0}, {0, 0}, {3, 0}}, {2, 0}},
        {"not with the gem's own old place", {"r g r"}, {}, {}},
        {"a lone gem below is no part of it", {"o r o", "r g r", "o o o"}, {{0, 1}, {2, 1}, {1, 2}}, {1, 1}},
        {"a square", {"o r r", "r g r"}, {{1, 1}, {2, 1}, {2, 0}, {0, 0}}, {1, 0}},
        {"into an empty cell", {"r . r r"}, {{2, 0}, {3, 0}, {0, 0}}, {1, 0}},
        {"not across a hole", {"r _ r r"}, {}, {}},
        {"two specials before one", {"+ o + +"}, {{2, 0}, {3, 0}}, {3, 0}},
        {"a special by itself", {"g + r"}, {{1, 0}}, {1, 0}},
        {"a colour bomb and a gem that it takes", {"o * g"}, {{1, 0}, {2, 0}}, {2, 0}},
        {"no colour bomb without a partner", {"o * o"}, {}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const TaggedBoard level(c.sketch);
        Vec2i target{};
        const auto places = PlacesOf(level.hub->FindMoves(target));
        // The order of the other gems is free; just the last is fixed. This has to be an
        // assertion, since the next line calls back() on the expected list, which is safe only if
        // both lists are empty or filled together.
        ASSERT_THAT(places, testing::UnorderedElementsAreArray(c.gems));
        EXPECT_TRUE(places.empty() || places.back() == c.gems.back());
        // When there is no move, target is expected to stay at (0, 0).
        EXPECT_EQ(target, c.target);
    }
}

TEST(Hint, ComesAfterFiveIdleSecondsAndActivityPutsItOff)
{
    const TaggedBoard level({"r r g r"});
    level.board->SetReady(true);
    const auto mover = level.At({3, 0});

    support::StepSeconds(4.0f);
    // Activity after 4 seconds starts the count again. Nine seconds have then passed without a
    // hint, though a count from the beginning would have ended at 5.
    level.hub->status->SetStaticArea(false);
    support::StepSeconds(5.0f);
    EXPECT_FALSE(mover->hintedTowards);

    support::StepSeconds(1.0f);
    // The red at (3, 0) is drawn one cell to the left, towards the gap between it and the pair.
    EXPECT_EQ(mover->hintedTowards, Vec2i(-1, 0));
}

TEST(GravityHint, RipplesDownFromTheGeneratorACellAtATime)
{
    // Column 0 has three cells with the generator at the top, and column 1 has just its bottom
    // cell, below holes. Those two cells, (0, 2) and (1, 0), have no cell above to feed them.
    const TaggedBoard level({". _", ". _", ". ."});
    level.board->listOfGenerateCell = {level.board->GetCell(0, 2)};
    for (const auto& cell : level.board->AllCells())
    {
        // A sketched board has no flow of its own here, so each cell gets a direction and a hint
        // object by hand, the direction before Init.
        cell->inputDirection = Direction::Down;
        cell->gravityHint = Instantiate(Assets::Find<GravityHintController>("field/GravityHint"), cell->OwnerRef());
        cell->gravityHint->Init(cell);
    }
    const auto arrowAt = [&](int row) { return level.board->GetCell(0, row)->gravityHint->Owner().Find("Arrow"); };
    EXPECT_THAT(SceneController::GetListOfCoords(GravityOnLevelController::GetUnreachableByDownCells(level.board)),
                testing::ElementsAre(Vec2i(0, 2), Vec2i(1, 0)));

    level.hub->additionComponents->Add<GravityOnLevelController>();
    level.hub->additionComponents->Get<GravityOnLevelController>()->LaunchHint();
    // The steps are counted finely to catch the delay between rows: after 3 the top arrow shows
    // alone, and after 6 more the next one has joined it.
    Loop::Step(3);
    EXPECT_TRUE(arrowAt(2)->ActiveSelf());
    EXPECT_EQ(arrowAt(2)->Euler().z, 180.0f);
    EXPECT_FALSE(arrowAt(1)->ActiveSelf());
    Loop::Step(6);
    EXPECT_TRUE(arrowAt(1)->ActiveSelf());
    support::StepSeconds(1.5f);
    EXPECT_FALSE(arrowAt(2)->ActiveSelf() || arrowAt(1)->ActiveSelf());
}

TEST(LevelBoard, RestsOnlyWithGemsOnItAndNoneMoving)
{
    // The temporary board lives to the end of the statement, so it is still there when its hub
    // answers.
    EXPECT_TRUE(TaggedBoard({"r g"}).hub->UpdateStaticArea());
    EXPECT_FALSE(TaggedBoard({". ."}).hub->UpdateStaticArea());

    // The capital letter draws a gem in motion. Once it is switched off the board rests, until a
    // crushing in progress makes it busy again.
    const TaggedBoard falling({"r G"});
    EXPECT_FALSE(falling.hub->UpdateStaticArea());
    falling.At({1, 0})->Owner().SetActive(false);
    EXPECT_TRUE(falling.hub->UpdateStaticArea());
    falling.turns->IncreaseCrushingCounter();
    EXPECT_FALSE(falling.hub->UpdateStaticArea());
}

TEST(Shuffle, KeepsEveryGemAndItsCellInStepAndLeavesBlockersAlone)
{
    const TaggedBoard level({"r g # b", "y _ p w", "+ r g ."});
    const Sketch before = level.Picture();
    level.hub->ShuffleGems();

    EXPECT_NE(level.Picture(), before);
    EXPECT_EQ(level.At({2, 2})->Owner().Name(), "#");
    EXPECT_EQ(level.At({0, 0})->Owner().Name(), "+");
    // Twelve places less one hole and one empty cell make 10; the blocker and the special are
    // counted as well.
    EXPECT_EQ(level.hub->CountGemsOnBoard(), 10);
    for (const auto& cell : level.board->AllCells())
    {
        const auto gem = level.At(cell->coordinates());
        // The cell's own record and the lookup by coordinates must agree, also for the empty cell,
        // where both are null.
        EXPECT_EQ(cell->GetHost(), gem);
        EXPECT_TRUE(!gem || gem->coordinates() == cell->coordinates());
    }
}

// Two gems can never make a match, so each shuffle leads to another. The pause going on and off
// marks one shuffle, and seeing it twice proves the repetition.
TEST(Shuffle, ComesAgainWhenItCouldMakeNoMove)
{
    const TaggedBoard level({"r g"});
    level.board->SetReady(true);
    const auto status = level.hub->status;
    for (int shuffle = 0; shuffle < 2; ++shuffle)
    {
        ASSERT_TRUE(support::StepUntil([&] { return status->isPause(); }, 2.0f));
        ASSERT_TRUE(support::StepUntil([&] { return !status->isPause(); }, 5.0f));
    }
}

TEST(Shuffle, ArrangesAMoveFromScatteredGems)
{
    // Red is the one colour that appears three times, in places far apart, so the three gems of
    // the arranged move can only be the reds.
    const TaggedBoard level({"r g b y r", "p w a c d", "e f r h i"});
    ASSERT_THAT(level.hub->FindMoves(), testing::IsEmpty());
    EXPECT_EQ(level.hub->SetMoves().size(), 3u);
    EXPECT_EQ(level.hub->FindMoves().size(), 3u);
}

TEST(Shuffle, ARecolouringWithNoColourToGiveLeavesTheGemAsItIs)
{
    // As a level file with every chance at 0 gives: no colour falls, so none can replace the gem's.
    const support::TestLevel level(support::LevelSketch({"r r r g", "g b g b"}).Goal("BlueGem", 9).Colours(""));
    const auto gem = level.At({0, 1}).gem;
    const std::string name = gem->Owner().Name();
    const support::LogWatch log;
    SceneController::instance()->ChangeColor(gem);
    EXPECT_EQ(gem->gemColor, "Red");
    EXPECT_EQ(gem->Owner().Name(), name);
    EXPECT_THAT(log.text, testing::Not(testing::HasSubstr("Can't load resource")));
}

// Nine cells are asked for, but four qualify: two gems at rest, the empty cell and the gem at the
// bottom. The blocker, the hole, the special and the moving gem are left out. The choice may vary,
// hence the 20 attempts.
TEST(Pickers, FeathersTakeDifferentCellsAndTheFirstThreeGoBottomUp)
{
    const TaggedBoard level({"g #", "b _", ". +", "y G"});
    for (int attempt = 0; attempt < 20; ++attempt)
    {
        const auto places = SceneController::GetListOfCoords(level.hub->GetCellsForFeather(9));
        ASSERT_THAT(places, testing::UnorderedElementsAre(Vec2i(0, 0), Vec2i(0, 1), Vec2i(0, 2), Vec2i(0, 3)));
        EXPECT_TRUE(places[0].y < places[1].y && places[1].y < places[2].y);
    }
    EXPECT_EQ(TaggedBoard({"# +"}).hub->GetCellForNewPhoenix(1, 0)->column, 1);
}

TEST(Pickers, AGemAboveABlockerIsNotFalling)
{
    // Above (0, 0) the blocker comes before the red, so nothing can fall there. Above (1, 0) there
    // is just an empty cell and then a red.
    const TaggedBoard level({"r r", "# .", ". ."});
    EXPECT_FALSE(level.hub->IsFallingGemUp(0, 0));
    EXPECT_TRUE(level.hub->IsFallingGemUp(1, 0));
}

TEST(BoardQueries, AnswerInScanOrderAndTellNoColoursFromAnyColour)
{
    const TaggedBoard level({"r + . . .", "g r * . ."});
    const auto& hub = *level.hub;
    // No value means any colour, whereas an empty list means none and finds nothing. The result
    // runs column by column, from the bottom up in each.
    EXPECT_THAT(PlacesOf(hub.GetListGemsWithTagColor("Gem", std::nullopt)),
                testing::ElementsAre(Vec2i(0, 0), Vec2i(0, 1), Vec2i(1, 0)));
    EXPECT_THAT(hub.GetListGemsWithTagColor("Gem", SceneController::Colors()), testing::IsEmpty());
    EXPECT_THAT(PlacesOf(hub.GetListBombs(KindBomb::Stripped)), testing::ElementsAre(Vec2i(1, 1)));
    EXPECT_EQ(hub.GetListBombs(KindBomb::None).size(), 2u);
    // The bomb at (2, 0) is two columns and one row away, nearer in a straight line than the one
    // at (1, 1), three columns away.
    EXPECT_EQ(hub.FindNearestGem(4, 1), level.At({2, 0}));
}

TEST(BoardQueries, TheMostFrequentColourLeavesOutTheBusyOnes)
{
    const TaggedBoard level({"r .", "g r"});
    const auto& hub = *level.hub;
    // The sketch gives letters as colours, and FindMaxColor answers with full names, so these are
    // set by hand: two reds and one green.
    level.At({0, 0})->gemColor = "Green";
    level.At({0, 1})->gemColor = level.At({1, 0})->gemColor = "Red";
    EXPECT_EQ(hub.FindMaxColor({}), "Red");
    EXPECT_EQ(hub.FindMaxColor({"Red"}), "Green");
    // With both colours of the board left out, the answer is a colour that no gem has, not an
    // empty name.
    EXPECT_EQ(hub.FindMaxColor({"Red", "Green"}), "Blue");
}

} // namespace game
