/*
 * Tests how line and wrapped specials clear the board, alone, combined and in a chain. FieldWith
 * draws a board without matches, SetOff fires what stands on it, and a BlastLog in the scene
 * records the cell and frame of the hits. One table of expected drawings feeds three parameterised
 * tests: at full pace, in fast mode, and as a player's move with its refill. Single tests then
 * cover holds on cells, goal counts, walls, new specials, the pool, the idle animation and the
 * placer. A log needs a level first, because it is added to that level's scene.
 */
#include "support/TestLevel.h"

#include "board/cells/BorderController.h"
#include "board/generation/GenerationController.h"
#include "debug/bot/BotDebug.h"
#include "engine/animation/Animator.h"
#include "level/status/SceneAdditionComponents.h"
#include "level/status/SceneStatusController.h"
#include "mechanics/base/Counters.h"
#include "specials/base/BombCrushController.h"
#include "specials/base/BombGemDestroyer.h"
#include "specials/base/BombsCounter.h"

#include <fmt/format.h>

namespace
{
using namespace game;
using support::LevelSketch;
using support::TestLevel;
using Drawing = std::vector<std::string>;
using Pieces = std::vector<std::pair<Vec2i, std::string>>;

constexpr Vec2i fieldSize{9, 7};

/// A word for each cell, top row first.
Drawing DrawField(const std::function<std::string(Vec2i)>& wordAt)
{
    Drawing rows;
    // y counts up from the bottom, so the loop runs from 6 down to 0 and cell (x, y) is found in
    // rows[6 - y].
    for (int row = fieldSize.y - 1; row >= 0; --row)
    {
        std::string& words = rows.emplace_back();
        for (int column = 0; column < fieldSize.x; ++column)
            words += (column == 0 ? "" : " ") + wordAt({column, row});
    }
    return rows;
}

/// Gems that make no match, and these pieces among them.
LevelSketch FieldWith(const Pieces& pieces)
{
    return LevelSketch(DrawField([&](Vec2i at) {
        const auto piece = std::ranges::find(pieces, at, &Pieces::value_type::first);
        // The letter moves on by one per column and by two per row, so neighbours differ both
        // ways: (2, 3) gives (2 + 6) % 6 = 2, a 'b', with 'y' to its right and 'p' above.
        return piece != pieces.end() ? piece->second : std::string(1, "rgbypw"[(at.x + 2 * at.y) % 6]);
    }));
}

bool AnyBombWorks()
{
    return TestLevel::scene()->isBombWork().Get();
}

/// Notes where and when blasts crush something.
class BlastLog final : public AdditionComponent
{
public:
    struct Hit
    {
        Vec2i at;
        int frame;
    };

    static Ref<BlastLog> Start()
    {
        TestLevel::scene()->additionComponents->Add<BlastLog>();
        return TestLevel::scene()->additionComponents->Get<BlastLog>();
    }

    void OnGemCrush(const Ref<GemController>& gem, DestroyType type, KindBomb, std::optional<int>) override
    {
        // A special that SetOff fires alone is crushed as a Match, which is why its own cell stays
        // '..' in the drawings.
        if (type == DestroyType::Bomb)
            hits.push_back({gem->coordinates(), Time::Frame()});
    }

    /// For each cell, how many frames after `start` it was first hit.
    Drawing Frames(int start) const
    {
        return DrawField([&](Vec2i at) {
            // The earliest record wins, so a second hit on a cell doesn't show. A test that cares
            // about repeats counts the records in `hits`.
            const auto hit = std::ranges::find(hits, at, &Hit::at);
            return hit == hits.end() ? ".." : fmt::format("{:02}", hit->frame - start);
        });
    }

    std::vector<Hit> hits;
};

/// Sets a special off, or combines two, as the turn engine does.
void SetOff(const TestLevel& level, Vec2i from, Vec2i to)
{
    // The order matters: `from` holds the moved special and `to` the one it meets, and the table
    // puts the centre of a combined blast on the latter.
    const auto moved = level.At(from).gem.As<BombCrushController>();
    if (from == to)
        moved->Crush(DestroyType::Match);
    else
        BombCrushController::CombineBombs(moved, level.At(to).gem.As<BombCrushController>());
}

struct BlastCase
{
    std::string name;
    /// The first is moved onto the second, or set off if it is alone.
    Pieces specials;
    /// Frames from the start to the hit on each cell.
    Drawing frames;
    /// Frames until the last cells are let go.
    int length;
};

void PrintTo(const BlastCase& blast, std::ostream* out)
{
    *out << blast.name;
}

// The numbers follow from the distance to the centre. A line hits its neighbours at 16 and goes on
// by 2 a cell: from x = 2, the cell at x = 8 is six away, 16 + 5 * 2 = 26. A hole is passed at the
// same pace, so 18 is followed by 22. Wrapped blasts grow in rings 9 frames apart, and the
// outermost lacks its corners. A line with a wrapped special clears up to three lines its own way,
// then up to three across: two cells from the centre, 39 and 69.
const std::vector<BlastCase> blastCases{
    {"Row",
     {{{2, 3}, "H"}},
     {".. .. .. .. .. .. .. .. ..", //
      ".. .. .. .. .. .. .. .. ..", //
      ".. .. .. .. .. .. .. .. ..", //
      "18 16 .. 16 18 20 22 24 26", //
      ".. .. .. .. .. .. .. .. ..", //
      ".. .. .. .. .. .. .. .. ..", //
      ".. .. .. .. .. .. .. .. .."},
     40},
    {"ColumnFromTheEdgeAndOverAHole",
     {{{1, 0}, "V"}, {{1, 3}, "#"}},
     {".. 26 .. .. .. .. .. .. ..", //
      ".. 24 .. .. .. .. .. .. ..", //
      ".. 22 .. .. .. .. .. .. ..", //
      ".. .. .. .. .. .. .. .. ..", //
      ".. 18 .. .. .. .. .. .. ..", //
      ".. 16 .. .. .. .. .. .. ..", //
      ".. .. .. .. .. .. .. .. .."},
     40},
    {"Wrapped",
     {{{4, 3}, "W"}},
     {".. .. .. .. .. .. .. .. ..", //
      ".. .. .. 30 30 30 .. .. ..", //
      ".. .. 30 21 21 21 30 .. ..", //
      ".. .. 30 21 .. 21 30 .. ..", //
      ".. .. 30 21 21 21 30 .. ..", //
      ".. .. .. 30 30 30 .. .. ..", //
      ".. .. .. .. .. .. .. .. .."},
     39},
    {"WrappedInACorner",
     {{{0, 0}, "W"}},
     {".. .. .. .. .. .. .. .. ..", //
      ".. .. .. .. .. .. .. .. ..", //
      ".. .. .. .. .. .. .. .. ..", //
      ".. .. .. .. .. .. .. .. ..", //
      "30 30 .. .. .. .. .. .. ..", //
      "21 21 30 .. .. .. .. .. ..", //
      ".. 21 30 .. .. .. .. .. .."},
     39},
    {"LineOntoLine",
     {{{3, 3}, "H"}, {{4, 3}, "H"}},
     {".. .. .. .. 38 .. .. .. ..", //
      ".. .. .. .. 36 .. .. .. ..", //
      ".. .. .. .. 34 .. .. .. ..", //
      "40 38 36 .. .. 34 36 38 40", //
      ".. .. .. .. 34 .. .. .. ..", //
      ".. .. .. .. 36 .. .. .. ..", //
      ".. .. .. .. 38 .. .. .. .."},
     54},
    {"RowOntoWrapped",
     {{{3, 3}, "H"}, {{4, 3}, "W"}},
     {".. .. .. 71 71 71 .. .. ..", //
      ".. .. .. 69 69 69 .. .. ..", //
      "43 41 39 37 35 37 39 41 43", //
      "43 41 39 .. .. 37 39 41 43", //
      "43 41 39 37 35 37 39 41 43", //
      ".. .. .. 69 69 69 .. .. ..", //
      ".. .. .. 71 71 71 .. .. .."},
     85},
    {"WrappedOntoColumnAtTheTop",
     {{{3, 6}, "W"}, {{4, 6}, "V"}},
     {"73 71 69 .. .. 35 69 71 73", //
      "73 71 69 37 37 37 69 71 73", //
      ".. .. .. 39 39 39 .. .. ..", //
      ".. .. .. 41 41 41 .. .. ..", //
      ".. .. .. 43 43 43 .. .. ..", //
      ".. .. .. 45 45 45 .. .. ..", //
      ".. .. .. 47 47 47 .. .. .."},
     87},
    {"WrappedOntoWrapped",
     {{{3, 3}, "W"}, {{4, 3}, "W"}},
     {".. .. 62 62 62 62 62 .. ..", //
      ".. 62 53 53 53 53 53 62 ..", //
      ".. 62 53 44 44 44 53 62 ..", //
      ".. 62 53 .. .. 44 53 62 ..", //
      ".. 62 53 44 44 44 53 62 ..", //
      ".. 62 53 53 53 53 53 62 ..", //
      ".. .. 62 62 62 62 62 .. .."},
     71},
};

class Blast : public testing::TestWithParam<BlastCase>
{
protected:
    Vec2i from() const { return GetParam().specials.front().first; }
    // A lone special is both first and last in the list, so its own place is returned. A hole that
    // stands last is no partner either: with '#' at (1, 3) the answer is (1, 0).
    Vec2i to() const { return GetParam().specials.back().second == "#" ? from() : GetParam().specials.back().first; }

    void ExpectNothingLeftBehind() const
    {
        EXPECT_FALSE(AnyBombWorks());
        for (const auto& cell : level.board()->AllCells())
            EXPECT_FALSE(cell->blocked()) << cell->ToString();
        for (const auto& object : level.board()->gems())
            EXPECT_NE(object->Tag(), "Bomb");
    }

    // Members are built in the order they are declared, so the level has to stand before the log
    // that joins its scene.
    TestLevel level{FieldWith(GetParam().specials)};
    Ref<BlastLog> log = BlastLog::Start();
};

TEST_P(Blast, ClearsItsCellsInOrderAndAtItsPace)
{
    // Nothing falls, so that each cell is hit with the gem that it was drawn with.
    level.scene()->status->SetFrozen(true);
    for (const auto& object : level.board()->gems())
        object->GetComponent<GemController>()->SetBlocked(true);
    const int start = Time::Frame();
    SetOff(level, from(), to());
    ASSERT_TRUE(support::StepUntil([] { return !AnyBombWorks(); }, 3.0f));

    EXPECT_EQ(log->Frames(start), GetParam().frames);
    // Each routine that waits for another hears of its end a frame later.
    constexpr int framesOfPolling = 10;
    // The end may come up to 10 frames late but never early: a row of length 40 may take 40 to 50.
    EXPECT_THAT(Time::Frame() - start - GetParam().length, testing::AllOf(testing::Ge(0), testing::Le(framesOfPolling)));
    ExpectNothingLeftBehind();
}

TEST_P(Blast, ClearsTheSameCellsWithinTheCallInFastMode)
{
    BotDebug::isFast = true;
    SetOff(level, from(), to());

    Drawing atOnce = GetParam().frames;
    // The shape must be that of the played blast with the timing gone: "18" becomes "00", while
    // ".." stays, as only digits are replaced.
    for (std::string& row : atOnce)
        std::ranges::replace_if(row, [](char sign) { return std::isdigit(sign) != 0; }, '0');
    EXPECT_EQ(log->Frames(Time::Frame()), atOnce);
    ExpectNothingLeftBehind();
}

TEST_P(Blast, CostsOneMoveAndLeavesAFullBoardAndNoEffects)
{
    level.Play(from(), to());
    support::StepSeconds(2.0f);

    EXPECT_EQ(level.MovesSpent(), 1);
    EXPECT_FALSE(log->hits.empty());
    EXPECT_THAT(level.Rows(), testing::Each(testing::Not(testing::HasSubstr("."))));
    EXPECT_FALSE(FindComponent<BombGemDestroyer>());
}

INSTANTIATE_TEST_SUITE_P(Specials, Blast, testing::ValuesIn(blastCases), [](const auto& info) { return info.param.name; });

TEST(Specials, ABlastHoldsItsCellsButLeavesAnothersHoldAlone)
{
    TestLevel level(FieldWith({{{2, 3}, "H"}}));
    // Holds the last cell of the row before the blast does. It must still be held when the blast
    // has let go of the others.
    level.At({8, 3}).cell->SetBlocked(true, level.board());
    const auto above = level.At({3, 4}).gem;
    SetOff(level, {2, 3}, {2, 3});

    // The last cell of the row is hit at 26 and the blast isn't over before 40, so at 36 its cells
    // are still held and the gem above can't have fallen.
    Loop::Step(36);
    EXPECT_TRUE(level.At({3, 3}).cell->blocked());
    EXPECT_EQ(level.At({3, 4}).gem, above);
    ASSERT_TRUE(support::StepUntil([] { return !AnyBombWorks(); }));
    EXPECT_FALSE(level.At({3, 3}).cell->blocked());
    EXPECT_TRUE(level.At({8, 3}).cell->blocked());
}

TEST(Specials, OneSetsOffTheNextAndEachCountsOnceForTheGoal)
{
    TestLevel level(FieldWith({{{0, 3}, "H"}, {{6, 3}, "V"}, {{6, 0}, "W"}}).Goal("StrippedBomb", 9).Goal("WrappedBomb", 9));
    const auto log = BlastLog::Start();
    SetOff(level, {0, 3}, {0, 3});
    ASSERT_TRUE(support::StepUntil([] { return !AnyBombWorks(); }));

    // The column alone reaches (6, 6) and the wrapped blast alone reaches (4, 1), so one hit on
    // each shows that both specials went off, and once.
    for (const Vec2i& reached : {Vec2i(6, 6), Vec2i(4, 1)})
        EXPECT_EQ(std::ranges::count(log->hits, reached, &BlastLog::Hit::at), 1);
    // Two of the three specials are lines, 9 - 2 = 7, and one is wrapped, 9 - 1 = 8.
    EXPECT_EQ(level.GoalLeft(0), 7);
    EXPECT_EQ(level.GoalLeft(1), 8);
    EXPECT_EQ(Counters::instance()->bombs().GetCount("StrippedCrush"), 2u);
}

TEST(Specials, ACombinationCountsForItsOwnGoal)
{
    TestLevel level(FieldWith({{{3, 3}, "W"}, {{3, 4}, "V"}}).Goal("LineRound", 3).Goal("Bombs", 9));
    level.Swap({3, 3}, {3, 4});
    support::StepSeconds(1.0f);
    EXPECT_EQ(level.GoalLeft(0), 2);
    EXPECT_EQ(level.GoalLeft(1), 6) << "the two specials, and their combination";
}

TEST(Specials, AWallBetweenTwoCellsOfABlastBreaksAndCountsOnce)
{
    LevelSketch sketch = FieldWith({{{4, 3}, "W"}}).Goal("Barrier", 5);
    // Whichever side of (4, 4) the wall is on, the cell beyond it is in the blast too or is its
    // centre, so the wall can be struck from both sides.
    sketch.board().Add({.layer = "Barriers", .tile = "barrier_3", .at = {4, 4}});
    TestLevel level(sketch);
    ASSERT_EQ(level.board()->borders().size(), 1u);
    level.Play({4, 3}, {4, 3});

    EXPECT_THAT(level.At({4, 4}).cell->GetBorders(), testing::IsEmpty());
    EXPECT_EQ(level.GoalLeft(), 4);
}

/// Puts a new special in the place of a gem.
Ref<GemController> Make(const TestLevel& level, Vec2i at, KindBomb kind, bool isMinAppearance)
{
    level.At(at).gem->DestructWithoutScore();
    return level.scene()->generationController->GenerateBomb(at.x, at.y, kind, level.board(), isMinAppearance);
}

TEST(Specials, ANewOneIsSafeWhileItAppearsButAMinimalOneGoesOffOnceAfterwards)
{
    TestLevel level(FieldWith({{{0, 0}, "H"}}));
    support::StepSeconds(1.0f);
    const auto normal = Make(level, {2, 2}, KindBomb::Wrapped, false);
    const auto minimal = Make(level, {7, 5}, KindBomb::Vertical, true);

    EXPECT_FALSE(normal->Crush(DestroyType::Bomb));
    // The crush of a special that is still appearing is kept for later and the second adds
    // nothing: work is under way at once, yet the special stays for now and counts as crushed
    // once.
    minimal->Crush(DestroyType::Bomb);
    minimal->Crush(DestroyType::Bomb);
    EXPECT_TRUE(AnyBombWorks());
    EXPECT_FALSE(minimal->destroyed());

    ASSERT_TRUE(support::StepUntil([] { return !AnyBombWorks(); }));
    const BombsCounter& counter = Counters::instance()->bombs();
    EXPECT_EQ(counter.GetCount("StrippedCrush"), 1u);
    EXPECT_EQ(counter.GetCount("StrippedGenerate"), 0u);
    EXPECT_EQ(counter.GetCount("WrappedGenerate"), 1u);
    EXPECT_TRUE(normal->ConditionToCrush(DestroyType::Bomb, KindBomb::None));
    EXPECT_TRUE(normal->Owner().Find("Sprite/Body/Torch")->ActiveInHierarchy());
}

TEST(Specials, AfterAWinANewOneGoesOffByItselfInItsCellAlsoInFastMode)
{
    TestLevel level(FieldWith({{{0, 0}, "H"}}));
    level.scene()->status->SetAutoExplode(true);
    const auto log = BlastLog::Start();
    const auto minimal = Make(level, {8, 0}, KindBomb::Wrapped, true);

    for (const bool isFast : {false, true})
    {
        BotDebug::isFast = isFast;
        log->hits.clear();
        Make(level, {3, 5}, KindBomb::Vertical, false);
        ASSERT_TRUE(support::StepUntil([&] { return log->hits.size() >= 2; }, 2.0f));
        // (3, 6) is right above the cell where it was made. Had it dropped to another row before
        // going off, another cell would come first.
        EXPECT_EQ(log->hits.front().at, Vec2i(3, 6));
        EXPECT_TRUE(minimal->Owner().ActiveInHierarchy() && !minimal->destroyed());
        level.Settle();
    }
}

TEST(Specials, BothOfACombinationComeBackFromThePoolAsNew)
{
    TestLevel level(FieldWith({{{3, 3}, "V"}, {{4, 3}, "H"}}));
    const std::array used{level.At({3, 3}).gem, level.At({4, 3}).gem};
    // A special that was parked earlier could otherwise be handed out in place of the two under
    // test.
    level.scene()->generationController->ClearPool("Bombs");
    SetOff(level, {3, 3}, {4, 3});
    ASSERT_TRUE(support::StepUntil([] { return !AnyBombWorks(); }));

    EXPECT_EQ(Make(level, {0, 0}, KindBomb::Vertical, false), used[0]);
    EXPECT_EQ(Make(level, {8, 0}, KindBomb::Horizontal, false), used[1]);
    support::StepSeconds(0.6f);
    for (const auto& bomb : used)
    {
        EXPECT_TRUE(bomb->CanBeChangedNow());
        EXPECT_TRUE(bomb->spriteTransform->ActiveInHierarchy());
        EXPECT_TRUE(Approximately(bomb->spriteTransform->WorldScale(), Vec3(1.0f)));
    }
    EXPECT_NEAR(used[0]->spriteTransform->LocalEuler().z, 270.0f, 0.01f);
}

TEST(Specials, AnIdleOneTwitchesAfterTenSecondsOrMore)
{
    TestLevel level(FieldWith({{{4, 3}, "W"}}));
    // No hint takes its animator meanwhile.
    level.scene()->status->SetStopped(true);
    const auto animator = level.At({4, 3}).gem->GetComponent<Animator>();
    const auto twitches = [&] { return animator->CurrentState().Is("Twitch"); };

    // The two limits together let the first twitch start between 5 and 21 seconds: none in the
    // first 5, then one within the next 16.
    EXPECT_FALSE(support::StepUntil(twitches, 5.0f));
    EXPECT_TRUE(support::StepUntil(twitches, 16.0f));
    EXPECT_TRUE(support::StepUntil([&] { return animator->CurrentState().Is("Idle"); }, 1.0f));
}

TEST(Specials, APlacerKeepsItsCellAndThenMakesTheSpecialThatIsOwed)
{
    TestLevel level(FieldWith({{{0, 0}, "H"}}));
    BombCrushController::BombPlacer placer{.position = {4, 2}, .kind = KindBomb::Wrapped, .board = level.board()};
    // The hold has to be in place before the gem goes, or others would drop into the empty cell
    // and leave the special no room.
    placer.BlockCell(level.board());
    level.At({4, 2}).gem->Crush(DestroyType::Match);
    support::StepSeconds(1.0f);
    EXPECT_FALSE(level.At({4, 2}).gem);

    // No step lies between the end of the hold and the making of the special, so nothing can fall
    // in first.
    placer.UnblockCell(level.board());
    placer.CreateTargetBomb();
    EXPECT_TRUE(level.At({4, 2}).IsBomb(KindBomb::Wrapped));
    EXPECT_FALSE(level.At({4, 2}).cell->blocked());
}
}
