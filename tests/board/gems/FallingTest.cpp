/*
 * Drives gravity on a small empty board frame by frame and checks where gems come to rest, how
 * they look on the way and which cells they hold. Tests put gems at chosen places, start the fall
 * with GoDown or through Settle, and then compare the gem with the board. A cell's busy flag and
 * host follow a falling gem, so they are checked as well as positions. The landing table at the
 * end runs no frames: it ends a move by hand on drawn boards.
 */
#include "LooseGem.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/field/DrawnBoard.h"
#include "board/files/Parametres.h"
#include "debug/bot/BotDebug.h"

using namespace game;
using namespace support;

/// An empty board outside any level, so that nothing matches and nothing is generated.
class Falling : public testing::Test
{
protected:
    static constexpr int columns = 2;
    static constexpr int rows = 8;

    Falling()
    {
        for (int column = 0; column < columns; ++column)
            for (int row = 0; row < rows; ++row)
                Instantiate(Assets::Find<SceneObject>("field/GemCell1"), board->cellsContainer())
                    ->SetLocalPosition(BoardController::GetCellPosition(column, row, columns, rows));
        board->isEmptyArea = true;
        board->Init();
    }

    // Accepts places off the board too: with two columns, column 2 is the first outside, and the
    // gem handed back is then gone after the next step.
    Ref<GemController> Put(int column, int row, const std::string& name = "RedGem")
    {
        const auto gem = Instantiate(Assets::Find<GemController>("gems/" + name));
        gem->AddToBoard(column, row, board->gemsContainer(), false);
        return gem;
    }

    /// Runs gravity until a pass moves nothing, and gives the number of frames.
    int Settle(const std::function<void()>& eachFrame = [] {})
    {
        int frames = 0;
        const auto isMoving = [](const Ref<SceneObject>& object) { return object->GetComponent<GemController>()->isMove; };
        // The launcher runs before the first check and again after each frame, so a gem that
        // stopped with room below is sent on before isMove is read. The limit of 600 frames ends a
        // fall that never settles.
        for (board->fallsLauncher.Launch(); std::ranges::any_of(board->gems(), isMoving) && frames < 600; ++frames)
        {
            Loop::Step();
            eachFrame();
            board->fallsLauncher.Launch();
        }
        return frames;
    }

    // The gem's coordinates, the board's map, the cell's host and, within rounding, the position
    // in the scene must all agree.
    void ExpectRestingAt(const Ref<GemController>& gem, Vec2i place)
    {
        EXPECT_EQ(gem->coordinates(), place);
        EXPECT_EQ(board->GetGem(place), gem);
        EXPECT_EQ(board->GetCell(place)->GetHost(), gem);
        EXPECT_TRUE(Approximately(gem->Owner().Position(), gem->GetPositionForLocation(place)));
    }

    int BusyCells() const
    {
        return static_cast<int>(std::ranges::count_if(board->AllCells(), [](const auto& cell) { return cell->busy(); }));
    }

    Ref<BoardController> board = SceneObject::Create("Board")->AddComponent<BoardController>();
};

TEST_F(Falling, AColumnAcceleratesWithoutOverlappingAndBouncesWhereItLands)
{
    const std::array gems{Put(0, 5), Put(0, 6), Put(0, 7)};
    // These two fill the cells beside the landing places, so the three gems stack in column 0;
    // they also make up two of the five busy cells counted below.
    Put(1, 0)->SetBlocked(true);
    Put(1, 1)->SetBlocked(true);
    float topSpeed = 0.0f;
    const int frames = Settle([&] {
        topSpeed = std::max(topSpeed, gems[0]->speedOfDrop);
        for (std::size_t i = 1; i < gems.size(); ++i)
            EXPECT_GT(gems[i]->Owner().Position().y - gems[i - 1]->Owner().Position().y, Parametres::halfCellSizeUnits.y);
    });

    EXPECT_FLOAT_EQ(topSpeed, GemController::maxSpeedOfDrop);
    EXPECT_THAT(frames, testing::AllOf(testing::Gt(28), testing::Lt(40)));
    // Settle ends once isMove is clear on all gems, and a bounce doesn't set it, so the last gem
    // to land is still bouncing here.
    EXPECT_TRUE(gems[2]->isStopping);
    for (int row = 0; row < 3; ++row)
        ExpectRestingAt(gems[row], {0, row});
    EXPECT_LT(gems[0]->Owner().Position().z, gems[1]->Owner().Position().z) << "lower rows draw in front";
    EXPECT_EQ(BusyCells(), 5);
}

TEST_F(Falling, AGemThatComesFastBehindOneThatHasOnlyJustSetOffStaysACellBehindIt)
{
    const auto floor = Put(0, 0);
    const auto starter = Put(0, 1);
    const auto comer = Put(0, 7);
    comer->GoDown();
    const float landing = comer->GetPositionForLocation(0, 2).y;
    // Brings the comer to within maxSpeedOfDrop of row 2, the place directly above the starter in
    // row 1. The floor goes only then, so the starter sets off from rest just as the comer arrives
    // at speed.
    while (comer->Owner().Position().y > landing + GemController::maxSpeedOfDrop)
        Loop::Step();
    floor->DestructWithoutScore();

    float closest = Parametres::cellSizeUnits.y;
    Settle([&] { closest = std::min(closest, comer->Owner().Position().y - starter->Owner().Position().y); });
    ExpectRestingAt(starter, {0, 0});
    ExpectRestingAt(comer, {0, 1});
    EXPECT_GT(closest, 0.9f * Parametres::cellSizeUnits.y) << "no more than a tenth of a gem may show over the other";
}

TEST_F(Falling, AGemThatComesBehindOneFrozenInTheAirWaitsACellBehindIt)
{
    const auto hanging = Put(0, 4);
    const auto comer = Put(0, 7);
    hanging->GoDown();
    Loop::Step(6);
    hanging->SetFrozen(true);
    comer->GoDown();

    float closest = Parametres::cellSizeUnits.y;
    // Used both for the 60 frames behind the frozen gem and for the fall after its release, so
    // closest is the smallest gap over both stretches.
    const auto measure = [&] { closest = std::min(closest, comer->Owner().Position().y - hanging->Owner().Position().y); };
    for (int frame = 0; frame < 60; ++frame)
    {
        Loop::Step();
        measure();
    }
    hanging->SetFrozen(false);
    Settle(measure);
    ExpectRestingAt(hanging, {0, 0});
    ExpectRestingAt(comer, {0, 1});
    EXPECT_GT(closest, 0.9f * Parametres::cellSizeUnits.y);
}

TEST_F(Falling, AWaveFlagThatOutlivedItsWaveHoldsNoFallBack)
{
    // A wave routine that was cut short left its flag behind, with no wave counted.
    const auto gem = Put(0, 7);
    gem->isUnderWave = true;
    gem->waves = 0;
    gem->GoDown();
    Settle();
    ExpectRestingAt(gem, {0, 0});
}

TEST_F(Falling, AGemSlidesUnderAnObstacle)
{
    const auto obstacle = Put(1, 1);
    obstacle->isCanMoveDown = obstacle->isCanMoveSide = false;
    // With (0, 0) filled and the obstacle fixed at (1, 1), the one free cell in the row below the
    // slider is (1, 0), diagonally beneath it.
    Put(0, 0);
    const auto slider = Put(0, 1);
    bool leaned = false;
    Settle([&] { leaned |= slider->spriteTransform->LocalEuler().z > 1.0f; });

    ExpectRestingAt(slider, {1, 0});
    EXPECT_TRUE(leaned);
}

TEST_F(Falling, AFrozenGemHangsInTheAirAndGoesOnAfterwards)
{
    const auto gem = Put(0, 7);
    gem->GoDown();
    Loop::Step(5);
    gem->SetFrozen(true);
    const Vec3 position = gem->Owner().Position();
    Loop::Step(20);
    EXPECT_EQ(gem->Owner().Position(), position);

    gem->SetFrozen(false);
    Settle();
    ExpectRestingAt(gem, {0, 0});
}

TEST_F(Falling, AFallThatRestartsWithinAFrameKeepsItsPace)
{
    const auto restarted = Put(0, 7);
    const auto plain = Put(1, 7);
    restarted->GoDown();
    // No frame passes between these calls, so the first start must leave nothing that adds speed
    // to the second. The gem in column 1 starts once and gives the pace to match.
    restarted->StopMovingImmediate();
    restarted->GoDown();
    plain->GoDown();
    Loop::Step(5);
    EXPECT_FLOAT_EQ(restarted->speedOfDrop, plain->speedOfDrop);
}

TEST_F(Falling, ANewGemFadesInOnItsWayIntoTheTopCell)
{
    const auto gem = Put(0, 7);
    gem->StartDropAppearance();
    EXPECT_GT(gem->Owner().Position().y, gem->myCell()->Owner().Position().y + 0.6f);
    Loop::Step(4);
    EXPECT_THAT(gem->GetColor().a, testing::AllOf(testing::Gt(0.1f), testing::Lt(0.9f)));

    Settle();
    EXPECT_EQ(gem->GetColor().a, 1.0f);
    EXPECT_FALSE(gem->animated());
}

TEST_F(Falling, InFastModeAFallAndACrushEndInsideTheirCalls)
{
    BotDebug::isFast = true;
    const auto gem = Put(0, 7);
    // No frame is stepped in this test: the drop of seven rows, the fade and later the crush must
    // be complete when their calls return.
    gem->StartDropAppearance();
    ExpectRestingAt(gem, {0, 0});
    EXPECT_EQ(gem->GetColor().a, 1.0f);

    gem->Crush(DestroyType::Match);
    EXPECT_FALSE(board->GetGem(0, 0));
    EXPECT_EQ(BusyCells(), 0);
}

TEST_F(Falling, AnObjectAddedOffTheBoardIsDestroyed)
{
    const auto gem = Put(columns, 0);
    EXPECT_FALSE(gem->myCell());
    EXPECT_FALSE(gem->myCell()->isGemmed) << "the blank cell can still be read";
    Loop::Step();
    EXPECT_FALSE(gem);
}

TEST_F(Falling, AGemTakenOffTheBoardDirectlyGivesItsCellBackUnlessAnotherHasTakenIt)
{
    // As a booster does with the gem it replaces: the gem counts as destroyed and leaves the board's map, and goes at
    // the end of the step, by when its successor may already hold the cell. A falling gem holds the cell it moves into.
    for (const bool taken : {false, true})
    {
        SCOPED_TRACE(taken ? "taken by a successor" : "left empty");
        const auto gem = Put(taken ? 1 : 0, 7);
        gem->GoDown();
        Loop::Step(4);
        ASSERT_TRUE(gem->isMove);
        const auto cell = gem->myCell();
        ASSERT_EQ(cell->GetHost(), gem);

        gem->SetDestroyed(true);
        board->SetGem(cell, nullptr);
        Destroy(gem->OwnerRef());
        // The successor is created at (0, 0) and then claims the column 1 cell, before the step in
        // which the old gem goes. The old gem may therefore free the cell only while it is still
        // the host.
        const auto successor = taken ? Put(0, 0) : nullptr;
        if (successor)
            cell->SetBusy(true, successor);
        Loop::Step();
        EXPECT_EQ(cell->busy(), taken);
        EXPECT_EQ(cell->GetHost(), successor);
    }
}

TEST(Landing, BouncesOnlyOffWhatHoldsItUpInTheWayOfItsGravity)
{
    using enum Direction;
    const struct
    {
        const char* name;
        Direction gravity;
        // Strings run from the top row down while coordinates count from the bottom: in "at the
        // edge" the r in the third string is the lander at {1, 0}.
        std::vector<std::string> picture;
        Vec2i lander;
        bool isSupportBeingCrushed, bounces;
    } cases[] = {
        {"on a gem", Down, {"...", ".r.", ".g."}, {1, 1}, false, true},
        {"into an empty cell", Down, {"...", ".r.", "..."}, {1, 1}, false, false},
        {"on a gem that is being crushed", Down, {"...", ".r.", ".g."}, {1, 1}, true, false},
        {"above a hole", Down, {"...", ".r.", ".#."}, {1, 1}, false, true},
        {"at the edge", Down, {"...", "...", ".r."}, {1, 0}, false, true},
        {"sideways on a gem", Right, {"...", ".rg", "..."}, {1, 1}, false, true},
        {"sideways, whatever lies underneath", Right, {"...", ".r.", ".g."}, {1, 1}, false, false},
        {"upward on a gem", Up, {".g.", ".r.", "..."}, {1, 1}, false, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const DrawnBoard board(c.picture);
        board.SetGravity(c.gravity);
        const auto lander = board->GetGem(c.lander);
        ASSERT_TRUE(lander);
        if (c.isSupportBeingCrushed)
            lander->myCell()->cellAroundPathway.down()->GetHost()->SetDestroyed(true);

        // Set by hand so that SetMove(false) ends a real move. The bounce is decided inside that
        // call, with no frame run, which is why a crushed support has to be marked before it.
        lander->isMove = true;
        lander->SetMove(false);
        EXPECT_EQ(lander->isStopping, c.bounces);
    }
}
