/*
 * Tests the colour bomb: which gems it takes, in what order and pace, and that it lets go of what
 * it holds. PrismField draws a board of known colour counts around a middle row that the test
 * chooses, and PrismLog keeps the crushes that a colour bomb causes. Bombs at work list their
 * colours in the shared busyColors, so a second one picks another; ExpectNothingHeld checks that
 * this list, the scene and the gems are free again. The pair tests join the bomb with another
 * special, both played and in fast mode.
 */
#include "support/TestLevel.h"

#include "board/files/Parametres.h"
#include "board/generation/GenerationController.h"
#include "debug/bot/BotDebug.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "level/status/SceneStatusController.h"
#include "specials/colour/ColourBombController.h"

namespace
{
using namespace game;
using support::LevelSketch;
using support::TestLevel;

/// Blue is the commonest colour, red the next. The middle row is the test's own.
LevelSketch PrismField(const std::string& middle)
{
    // Without the middle row there are 10 blue, 6 red, 5 yellow and 3 pink gems. The pair tests
    // rely on these counts, so a letter changed here changes what they must expect.
    return LevelSketch({"b r b y b p", //
                        "y b r b p r", //
                        middle,        //
                        "b y b r y b", //
                        "r b p b r y"});
}

/// Notes what colour bombs crush, in order.
class PrismLog final : public AdditionComponent
{
public:
    static Ref<PrismLog> Start()
    {
        TestLevel::scene()->additionComponents->Add<PrismLog>();
        return TestLevel::scene()->additionComponents->Get<PrismLog>();
    }

    void OnGemCrush(const Ref<GemController>& gem, DestroyType, KindBomb by, std::optional<int>) override
    {
        // Matches and blasts that follow crush gems as well, but by another kind, and would spoil
        // the counts.
        if (by != KindBomb::Colour)
            return;
        places.push_back(gem->coordinates());
        frames.push_back(Time::Frame());
        ++kinds[gem->namebaseName()];
    }

    std::vector<Vec2i> places;
    std::vector<int> frames;
    std::map<std::string, int> kinds;
};

void ExpectNothingHeld(const TestLevel& level)
{
    EXPECT_FALSE(level.scene()->status->isBlocked());
    EXPECT_FALSE(level.scene()->status->isFrozen());
    EXPECT_TRUE(ColourBombController::busyColors->empty());
    for (int column = 0; column < 6; ++column)
        for (int row = 0; row < 5; ++row)
        {
            const auto gem = level.At({column, row}).gem;
            EXPECT_TRUE(gem && !gem->blockedFrozen() && !gem->vibrationAnimation) << column << "," << row;
        }
}

TEST(ColourBomb, TakesTheColourItIsSwappedWithColumnByColumnThreeAFrame)
{
    TestLevel level(PrismField("g w C y g w"));
    const auto log = PrismLog::Start();
    level.Play({2, 2}, {3, 2});
    // The swap brings the yellow gem to (2, 2) and the bomb to (3, 2). That leaves one yellow gem
    // in each column, taken from x = 0 to 5.
    EXPECT_EQ(log->places, (std::vector<Vec2i>{{0, 3}, {1, 1}, {2, 2}, {3, 4}, {4, 1}, {5, 0}}));
    EXPECT_EQ(log->frames.at(2), log->frames.at(0));
    // Three go in one frame, so the fourth is the first of the next.
    EXPECT_EQ(log->frames.at(3), log->frames.at(0) + 1);
    EXPECT_EQ(level.MovesSpent(), 1);
    ExpectNothingHeld(level);
}

TEST(ColourBomb, TakesTheSameGemsWithinTheCallInFastMode)
{
    TestLevel level(PrismField("g w C y g w"));
    const auto log = PrismLog::Start();
    const auto bomb = level.At({2, 2}).gem.As<ColourBombController>();
    BotDebug::isFast = true;
    // No swap names a colour here, so the test does. The yellow gem also stays at (3, 2), which is
    // why one place differs from the played test.
    bomb->targetColor = "Yellow";
    bomb->Crush(DestroyType::Match);

    EXPECT_THAT(log->places,
                testing::UnorderedElementsAre(Vec2i(0, 3), Vec2i(1, 1), Vec2i(3, 2), Vec2i(3, 4), Vec2i(4, 1), Vec2i(5, 0)));
    EXPECT_FALSE(level.scene()->isBombWork());
    level.Settle();
    ExpectNothingHeld(level);
}

TEST(ColourBomb, TwoThatAreHitTogetherTakeTheTwoCommonestColours)
{
    TestLevel level(PrismField("C w g r g C"));
    const auto log = PrismLog::Start();
    // Hit by a line and not swapped, they have no partner to name a colour. The first takes blue,
    // with 10 gems; blue is then busy, and the second takes red, with 7.
    for (const int column : {0, 5})
        level.At({column, 2}).gem->Crush(DestroyType::Bomb, KindBomb::Horizontal);
    EXPECT_EQ(*ColourBombController::busyColors, (std::vector<std::string>{"Blue", "Red"}));
    level.Settle();
    EXPECT_GT(log->kinds["BlueGem"], 0);
    EXPECT_GT(log->kinds["RedGem"], 0);
    ExpectNothingHeld(level);
}

TEST(ColourBomb, LetsGoOfTargetsThatRefuseOrAreSpared)
{
    TestLevel level(PrismField("g w C y g w"));
    const auto refusing = level.At({0, 3}).gem;
    const auto spared = level.At({5, 0}).gem;
    refusing->isCanBeCrushed = false;
    level.Swap({2, 2}, {3, 2});
    Loop::Step(40);
    // By now the gem is held as a target. Freezing it spares it, so for the next 4 seconds the
    // bomb faces one target that refuses and one that it may not take.
    ASSERT_TRUE(spared->blocked());
    spared->SetFrozen(true);
    Loop::Step(4 * Time::stepsPerSecond);
    EXPECT_FALSE(spared->destroyed());
    spared->SetFrozen(false);
    refusing->isCanBeCrushed = true;
    level.Settle();
    ExpectNothingHeld(level);
}

TEST(ColourBomb, GivesItsColourBackWhenItIsDestroyedWhileCharging)
{
    TestLevel level(PrismField("g w C y g w"));
    const auto bomb = level.At({2, 2}).gem;
    bomb->Crush(DestroyType::Match);
    // The colour is reserved within the crush call, before a frame has passed, so a bomb destroyed
    // now has something to give back.
    ASSERT_EQ(ColourBombController::busyColors->size(), 1u);
    DestroyImmediate(bomb->OwnerRef());
    EXPECT_TRUE(ColourBombController::busyColors->empty());
}

TEST(ColourBomb, LeavesTheSpecialThatItsPartnersMatchWouldHaveMade)
{
    TestLevel level({"b r w y b p", //
                     "y b r b p r", //
                     "g g C g y w", //
                     "b y g r y b", //
                     "r b p b r y"});
    // The green gem moves up to (2, 2) and makes four in a row there, which earns a line special,
    // while the bomb goes to (2, 1).
    level.Swap({2, 2}, {2, 1});
    // The first 30 frames run in any case. After them the loop ends once the scene is no longer
    // blocked, or at 600 frames.
    for (int frame = 0; frame < 600 && (frame < 30 || level.scene()->status->isBlocked()); ++frame)
        Loop::Step();
    EXPECT_TRUE(level.At({2, 2}).IsLineBomb());
}

TEST(ColourBomb, TwinsComeBackFromThePoolWhole)
{
    TestLevel level(PrismField("g w C C g w"));
    const std::array twins{level.At({2, 2}).gem, level.At({3, 2}).gem};
    level.Play({2, 2}, {3, 2});
    // Six bombs are asked for, so that both parked twins get their turn even if the pool holds a
    // few others.
    for (int column = 0; column < 6; ++column)
    {
        level.At({column, 0}).gem->DestructWithoutScore();
        SceneController::Generation()->GenerateBomb(column, 0, KindBomb::Colour, level.board(), false);
    }
    level.Settle();
    for (const auto& twin : twins)
    {
        ASSERT_FALSE(twin->destroyed());
        EXPECT_EQ(twin->GetColor().a, 1.0f);
        EXPECT_EQ(twin->Owner().LocalScale(), Vec3(1.0f));
        EXPECT_TRUE(twin->spriteTransform->ActiveSelf() && twin->CanBeChangedNow());
    }
}

// The count of 10 is that of the blue gems, whose places the partner's kind takes over before the
// bomb crushes them. Twins take the whole board: the counts of PrismField plus two green and two
// white.
struct PrismPair
{
    const char* name;
    const char* pair;
    /// What the colour bomb itself crushes.
    std::map<std::string, int> crushed;
};

void PrintTo(const PrismPair& pair, std::ostream* out)
{
    *out << pair.name;
}

class ColourBombPairs : public testing::TestWithParam<std::tuple<PrismPair, bool>>
{
};

TEST_P(ColourBombPairs, SetsOffWhatThePairAsksFor)
{
    const auto& [pair, isFast] = GetParam();
    TestLevel level(PrismField(std::string("g w C ") + pair.pair + " g w"));
    const auto log = PrismLog::Start();
    if (isFast)
    {
        BotDebug::isFast = true;
        BombCrushController::CombineBombs(level.At({2, 2}).gem.As<BombCrushController>(),
                                          level.At({3, 2}).gem.As<BombCrushController>());
        EXPECT_FALSE(level.scene()->status->isBlocked());
        EXPECT_EQ(level.Count("ColourBomb"), 0);
    }
    else
        level.Swap({2, 2}, {3, 2});
    level.Settle();

    // In fast mode the first blasts are over before the last specials' turn comes.
    if (isFast && pair.crushed.size() == 1)
        EXPECT_GT(log->kinds[pair.crushed.begin()->first], 0);
    else
        EXPECT_EQ(log->kinds, pair.crushed);
    ExpectNothingHeld(level);
}

INSTANTIATE_TEST_SUITE_P(
    Specials, ColourBombPairs,
    testing::Combine(
        testing::Values(
            PrismPair{"Line", "H", {{"StrippedBomb", 10}}}, PrismPair{"Wrapped", "W", {{"WrappedBomb", 10}}},
            PrismPair{"Dragonfly", "D", {{"DragonflyBomb", 10}}},
            PrismPair{"Twin",
                      "C",
                      {{"BlueGem", 10}, {"RedGem", 6}, {"YellowGem", 5}, {"PinkGem", 3}, {"GreenGem", 2}, {"WhiteGem", 2}}}),
        testing::Bool()),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Fast" : ""); });
}

TEST(ColourBomb, TwoSwappedOnTheLargestFullBoardCrushEveryGemOnceAndLeaveItFull)
{
    TestLevel level(LevelSketch::FullBoardWithTwoColourBombs());
    const auto log = PrismLog::Start();
    level.Play({5, 3}, {6, 3});

    constexpr int cells = Parametres::boardMaxSize.x * Parametres::boardMaxSize.y;
    // The two bombs are not in the log. With this count and no place twice, each of the other
    // cells was hit exactly once.
    EXPECT_EQ(log->places.size(), std::size_t{cells - 2});
    std::vector<Vec2i> places = log->places;
    std::ranges::sort(places, {}, [](Vec2i at) { return std::pair(at.x, at.y); });
    EXPECT_EQ(std::ranges::adjacent_find(places), places.end()) << "a gem crushed twice";
    EXPECT_EQ(level.MovesSpent(), 1);
    EXPECT_THAT(level.Rows(), testing::Each(testing::Not(testing::HasSubstr("."))));
    EXPECT_FALSE(level.scene()->status->isBlocked());
    EXPECT_TRUE(ColourBombController::busyColors->empty());
}
