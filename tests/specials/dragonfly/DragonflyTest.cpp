/*
 * Tests the dragonfly special from the crush of its cross to its landing, and the search that
 * picks its target. Meadow draws a field whose white goal gems stand on the right, and CrushWatch,
 * made before the blow, tells which of the original gems have gone. A DragonflyFindTarget keeps
 * its cell in the shared employedCells until it lets go, so tests check that list for leftovers.
 * Pairs run both played and in fast mode, and target tests repeat fresh searches to collect the
 * cells they end on. The flight tests check waypoints, headings and pace.
 */
#include "support/TestLevel.h"

#include "board/generation/GenerationController.h"
#include "board/goals/CounterController.h"
#include "board/goals/ScoreController.h"
#include "debug/bot/BotDebug.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"
#include "mechanics/base/MechanicsInfo.h"
#include "specials/dragonfly/DragonflyController.h"
#include "specials/dragonfly/DragonflyFlyController.h"
#include "specials/dragonfly/DragonflySpritesController.h"

#include <set>

using namespace game;
using namespace support;

namespace
{
using Places = std::set<std::pair<int, int>>;

/// Its only white gems, the goal, are those that a test puts on the right. `pieces` stand at (1, 2) and (2, 2).
LevelSketch Meadow(const std::string& pieces, const std::string& lowerRight = "y w", const std::string& upperRight = "p g")
{
    // `upperRight` fills (6, 3) and (7, 3), `lowerRight` fills (6, 0) and (7, 0), so by default
    // the one white gem is at (7, 0).
    LevelSketch sketch{"g b r y p g b r", "r y p g b r " + upperRight, "p " + pieces + " b y p b y", "b r y p g b r p",
                       "y p g b r y " + lowerRight};
    sketch.Colours("rgbyp");
    return sketch;
}

Ref<DragonflyController> DragonflyAt(const TestLevel& level, Vec2i place)
{
    return level.At(place).gem.As<DragonflyController>();
}

/// The places whose gems are crushed after it is made.
class CrushWatch
{
public:
    CrushWatch()
    {
        // Specials are left out, so only plain gems can appear in the answer. The place noted is
        // where a gem stood at the start, even if it falls later.
        for (const auto& cell : TestLevel::board()->AllCells())
            if (const auto gem = TestLevel::board()->GetGem(cell); gem && gem->bombType == KindBomb::None)
                watched.emplace_back(gem, gem->lifeId(), gem->coordinates());
    }

    Places crushed() const
    {
        Places places;
        // A crushed gem can come back from the pool with destroyed() false again. Its life number
        // has changed by then, which still gives the crush away.
        for (const auto& [gem, life, place] : watched)
            if (gem->destroyed() || gem->lifeId() != life)
                places.emplace(place.x, place.y);
        return places;
    }

private:
    std::vector<std::tuple<Ref<GemController>, int, Vec2i>> watched;
};

void ExpectNothingHeld(TestLevel& level)
{
    level.Settle();
    StepSeconds(2.5f);
    EXPECT_TRUE(DragonflyFindTarget::employedCells().empty());
    for (const auto& cell : level.board()->AllCells())
        if (cell->gemmed())
        {
            const auto gem = level.board()->GetGem(cell);
            EXPECT_TRUE(gem && !gem->blockedFrozen() && !cell->blocked()) << cell->ToString();
        }
    for (const auto& bomb : FindComponents<BombCrushController>())
        EXPECT_FALSE(bomb->destroyed());
}

// Stands in for a goal's own object: its base name is simply the name of its owner, so SetGoal can
// set up a goal by name alone.
class GoalObject final : public GemController
{
public:
    std::string namebaseName() const override { return Owner().Name(); }
};

/// Makes the first goal one of that name, without the mechanic that would bring it.
void SetGoal(const std::string& name)
{
    const auto object = SceneObject::Create(name);
    object->SetActive(false);
    object->AddComponent<GoalObject>();
    SceneController::Goals()->GetCounter(0)->Init({object, 50});
}

/// No goal, but it wants dragonflies at one cell, and takes those that are meant for a white gem there too.
class LureMechanic final : public TileBaseMechanic
{
public:
    // Static, because the registered factory builds the mechanic and the test has no instance to
    // switch.
    static inline bool isWanted = true;

    std::string MechanicBundle() const override { return "gems"; }
    std::string MechanicNamebase() const override { return "lure"; }
    AssetPathPrefab GetPrefabPath(KindObject, const std::string&) const override { return {}; }
    bool DragonflyFakeTarget() const override { return true; }
    bool IsFakeTargetActual() const override { return isWanted; }
    std::optional<Gems> TryFindTargetGems(const std::string& name) const override
    {
        return name == "lure" || name == "WhiteGem" ? std::optional(Gems{TestLevel::board()->GetGem(4, 4)}) : std::nullopt;
    }
};

/// Every cell that many fresh searches of this dragonfly end on.
Places TargetsOf(const Ref<DragonflyController>& dragonfly)
{
    Places places;
    // If three targets are equally likely, 60 searches miss one of them in fewer than one run in a
    // billion.
    for (int search = 0; search < 60; ++search)
    {
        // The finder is a temporary that is gone by the end of the statement, so its choice
        // doesn't bar the next search from the same cell.
        const auto cell = DragonflyFindTarget(*dragonfly).SetTarget();
        places.emplace(cell->column, cell->row);
    }
    return places;
}
}

TEST(Dragonfly, HitsItsCrossAndThenFliesToAGoalGemInPlainSight)
{
    TestLevel level(Meadow("D r"));
    const auto dragonfly = DragonflyAt(level, {1, 2});
    const CrushWatch watch;
    dragonfly->Crush(DestroyType::None);
    // The blow to the cross falls between 0.3 and 0.45 seconds after the crush and takes the four
    // direct neighbours of (1, 2).
    StepSeconds(0.3f);
    EXPECT_TRUE(watch.crushed().empty());
    StepSeconds(0.15f);
    EXPECT_EQ(watch.crushed(), (Places{{0, 2}, {2, 2}, {1, 1}, {1, 3}}));

    ASSERT_TRUE(StepUntil([&] { return dragonfly->isFly; }, 0.5f));
    const auto wing = dragonfly->GetComponent<DragonflySpritesController>()->wings.front();
    EXPECT_TRUE(wing->Owner().ActiveInHierarchy());
    EXPECT_EQ(wing->color.a, 1.0f);

    ASSERT_TRUE(StepUntil([&] { return dragonfly->isCompleteFly; }, 2.0f));
    EXPECT_TRUE(Approximately(Vec2(dragonfly->Owner().Position()), Vec2(level.At({7, 0}).cell->Owner().Position())));
    EXPECT_TRUE(watch.crushed().contains({7, 0}));
    ExpectNothingHeld(level);
    EXPECT_EQ(level.GoalLeft(), 998);
}

TEST(Dragonfly, ChoosesAnotherTargetInFlightWhenItsOwnHasGone)
{
    TestLevel level(Meadow("D r", "y w", "w g"));
    const auto dragonfly = DragonflyAt(level, {1, 2});
    const LogWatch log;
    dragonfly->Crush(DestroyType::None);
    DragonflyFindTarget& finder = dragonfly->targetFinder();
    // The finder has its cell as soon as the crush call returns, so the target can be taken away
    // without a step in between.
    const auto first = finder.targetCell();
    // As a blast elsewhere takes it while the dragonfly is on its way; a fresh gem falls into its cell.
    finder.targetGem()->Crush(DestroyType::Bomb);

    ASSERT_TRUE(StepUntil([&] { return dragonfly->isCompleteFly; }, 3.0f));
    // Part of the message logged when the target changes, Russian for "The gem has changed, but it
    // is null". It has to match the game's text to the letter.
    EXPECT_NE(log.text.find("Гем изменился, но он нулевой"), std::string::npos) << log.text;
    EXPECT_EQ(log.errors, 0) << "a change of target is the ordinary course of a flight, not a fault: " << log.text;
    const auto second = finder.targetCell();
    ASSERT_TRUE(second && second != first);
    // The lost cell has been given up, and the new one is still held at the moment of arrival.
    EXPECT_EQ(DragonflyFindTarget::employedCells(), std::vector{second});
    EXPECT_TRUE(Approximately(Vec2(dragonfly->Owner().Position()), Vec2(second->Owner().Position())));
    ExpectNothingHeld(level);
    EXPECT_EQ(level.GoalLeft(), 997);
}

TEST(Dragonfly, WaitsForAMovingTargetAndComesBackFromThePoolAsNew)
{
    TestLevel level(Meadow("D r", "y b", "p w"));
    const auto dragonfly = DragonflyAt(level, {1, 2});
    const auto target = level.At({7, 3}).gem;
    dragonfly->Crush(DestroyType::None);
    // A moving gem isn't struck. The dragonfly arrives and waits, and the blow comes within 0.1
    // seconds once the gem is at rest.
    target->isMove = true;
    ASSERT_TRUE(StepUntil([&] { return dragonfly->isCompleteFly; }, 2.0f));
    StepSeconds(0.3f);
    EXPECT_FALSE(target->destroyed());
    target->isMove = false;
    EXPECT_TRUE(StepUntil([&] { return target->destroyed(); }, 0.1f));
    ExpectNothingHeld(level);

    const auto generation = SceneController::Generation();
    // Empties the pool of dragonflies, so that the one parked after the loop is the only one there
    // for GenerateBomb. The loop may take that one out too, but doesn't destroy it.
    while (const auto parked = generation->GetFromPool("Bombs", "DragonflyBomb"))
        if (parked != dragonfly->OwnerRef())
            Destroy(parked);
    generation->AddToPool("Bombs", "DragonflyBomb", dragonfly->OwnerRef());
    level.At({1, 2}).gem->DestructWithoutScore();
    ASSERT_EQ(generation->GenerateBomb(1, 2, KindBomb::Dragonfly, level.board(), false), dragonfly);
    StepSeconds(1.0f);
    EXPECT_TRUE(dragonfly->mySpriteRenderer->Owner().ActiveInHierarchy());
    EXPECT_EQ(dragonfly->GetColor().a, 1.0f);
    EXPECT_TRUE(Approximately(dragonfly->spriteTransform->WorldScale(), Vec3(1.0f)));
    EXPECT_FALSE(dragonfly->isFly || dragonfly->targetFinder().targetCell());
}

class DragonflyPair : public testing::TestWithParam<bool>
{
protected:
    /// Combines the piece at (1, 2) with the one at (2, 2), and answers what is crushed by the time the work is done.
    static Places Combine(TestLevel& level)
    {
        const CrushWatch watch;
        BotDebug::isFast = GetParam();
        BombCrushController::CombineBombs(level.At({1, 2}).gem.As<BombCrushController>(),
                                          level.At({2, 2}).gem.As<BombCrushController>());
        // A limit of zero gives fast mode no time beyond the call: the work has to be over when
        // CombineBombs returns.
        EXPECT_TRUE(StepUntil([&] { return !level.scene()->isBombWork(); }, GetParam() ? 0.0f : 6.0f));
        return watch.crushed();
    }

    static bool Includes(const Places& crushed, const Places& expected) { return std::ranges::includes(crushed, expected); }
};

TEST_P(DragonflyPair, CarriesALineToItsTarget)
{
    TestLevel level(Meadow("D V").Goal("WhiteGem", 9).Goal("DragonflyLine", 9));
    const Places crushed = Combine(level);
    // The cross is centred on (2, 2), the place moved onto. Its left arm falls on the dragonfly's
    // own cell, which CrushWatch doesn't follow. The line then clears column 7 through the target
    // at (7, 0).
    EXPECT_TRUE(Includes(crushed, {{2, 1}, {2, 3}, {3, 2}, {7, 0}, {7, 1}, {7, 2}, {7, 3}, {7, 4}}));
    EXPECT_FALSE(crushed.contains({1, 0})) << "the line must not go off where it stood";
    ExpectNothingHeld(level);
    EXPECT_EQ(level.GoalLeft(1), 8);
}

TEST_P(DragonflyPair, CarriesAWrappedBombThatWasMovedOntoIt)
{
    TestLevel level(Meadow("W D"));
    const Places crushed = Combine(level);
    // The corner cuts the wrapped blast at (7, 0): (5, 0) and (7, 2) show its reach of two cells,
    // (6, 1) its inner ring.
    EXPECT_TRUE(Includes(crushed, {{2, 1}, {2, 3}, {3, 2}, {7, 0}, {5, 0}, {6, 1}, {7, 2}}));
    // (0, 1) touches the corner of the cell that the wrapped special came from, and would be gone
    // had it gone off there.
    EXPECT_FALSE(crushed.contains({0, 1}));
    ExpectNothingHeld(level);
}

TEST_P(DragonflyPair, TwoHitBothCrossesAndThreeTargets)
{
    // White gems stand at (6, 0), (7, 0) and (7, 3), one for each target, so the goal falls from 9
    // to 6, or to 7 if two fast searches pick the same one.
    TestLevel level(Meadow("D D", "w w", "p w").Goal("WhiteGem", 9).Goal("DragonflyBomb", 9));
    const Places crushed = Combine(level);
    EXPECT_TRUE(Includes(crushed, {{0, 2}, {1, 1}, {1, 3}, {2, 1}, {2, 3}, {3, 2}}));
    ExpectNothingHeld(level);
    // The bot's two further searches don't see each other's choice.
    EXPECT_LE(level.GoalLeft(0), GetParam() ? 7 : 6);
    EXPECT_EQ(level.GoalLeft(1), 7);
}

INSTANTIATE_TEST_SUITE_P(PlayedAndFast, DragonflyPair, testing::Bool());

TEST(Dragonfly, StrikesWithinTheCallInFastMode)
{
    TestLevel level(Meadow("D r"));
    const CrushWatch watch;
    BotDebug::isFast = true;
    level.At({1, 2}).gem->Crush(DestroyType::None);
    EXPECT_EQ(watch.crushed(), (Places{{0, 2}, {2, 2}, {1, 1}, {1, 3}, {7, 0}}));
    EXPECT_FALSE(level.scene()->isBombWork());
    ExpectNothingHeld(level);
}

TEST(Dragonfly, AtTheLevelsEndFliesInFromOutsideSometimesWithASpecial)
{
    TestLevel level(Meadow("g r"));
    std::set<KindBomb> loads;
    // What it carries can differ from flight to flight, so rounds go on until three different
    // loads have been seen.
    while (loads.size() < 3)
    {
        const auto dragonfly = Instantiate(SceneController::Generation()->GetSceneObject("Bombs", "DragonflyBomb"),
                                           Vec3(14, 3, 12), FromEuler(Vec3(0.0f)), level.board()->gemsContainer())
                                   ->GetComponent<DragonflyController>();
        const CrushWatch watch;
        // An earlier round may have left a special on this cell. CrushWatch doesn't follow
        // specials, so the hit shows only for a plain gem.
        const bool isPlain = level.At({3, 2}).gem->bombType == KindBomb::None;
        dragonfly->StartLevelEnd(level.At({3, 2}).cell);
        const KindBomb load = dragonfly->kindOfPairBomb;
        loads.insert(load);
        ASSERT_TRUE(StepUntil([&] { return dragonfly->isCompleteFly; }, 1.5f));
        StepSeconds(0.42f);
        EXPECT_EQ(watch.crushed().contains({3, 2}), isPlain);
        // Without a load the blow takes the target alone; with one, more gems have to go.
        if (isPlain)
            EXPECT_EQ(watch.crushed().size() > 1, load != KindBomb::None);
        ExpectNothingHeld(level);
        EXPECT_FALSE(dragonfly);
    }
}

TEST(DragonflyTarget, EachGoalSearchFindsItsOwnObjects)
{
    TestLevel level(Meadow("D r"));
    const auto dragonfly = DragonflyAt(level, {1, 2});
    // A goal's name and a tag that its search must find. The two can differ: Goo is looked for
    // under both Goo and Bottle.
    const std::pair<const char*, const char*> searches[]{
        {"Phoenix", "Phoenix"}, {"Pot", "Pot"},     {"Goo", "Goo"},     {"Goo", "Bottle"}, {"Fog", "FogBottle"}, {"Ice", "Ice"},
        {"Chain", "Chain"},     {"Stone", "Stone"}, {"Jelly", "Jelly"}, {"Dirt", "Dirt"},  {"Box", "Box"}};
    for (const auto& [goal, tag] : searches)
    {
        SetGoal(goal);
        // The second is in its cross.
        for (const Vec2i& place : {Vec2i(5, 3), Vec2i(1, 1)})
            level.At(place).gem->Owner().SetTag(tag);
        // The gem at (1, 1) has the tag as well, but the dragonfly's own cross takes it, so the
        // search must pass it over. The next round writes its tag over these on the same two
        // cells.
        EXPECT_EQ(TargetsOf(dragonfly), (Places{{5, 3}})) << goal << " " << tag;
    }
}

TEST(DragonflyTarget, SearchesThatLookAtCoversAndKindsTellTheirObjectsApart)
{
    struct Case
    {
        const char* goal;
        /// Stands in the cross of the dragonfly at (1, 2), at (1, 1), and outside it, at (5, 3).
        const char* wanted;
        /// Stands at (6, 0), and is not what the goal asks for.
        const char* other;
    };
    const Case cases[]{{"RedGem", "r", "g"},
                       {"Grass", "y+grass_1", "y"},
                       {"JellyStar", "y+jelly_star_1", "y+jelly_1"},
                       {"Emerland", "dirt_emerland_1", "dirt_1"},
                       {"BoxAny", "box_blue_1", "box_1"},
                       {"BoxBlue", "box_blue_1", "box_green_1"}};
    for (const Case& c : cases)
    {
        std::vector<std::string> rows;
        for (int row = 4; row >= 0; --row)
        {
            std::string& words = rows.emplace_back();
            for (int column = 0; column < 8; ++column)
            {
                const Vec2i at(column, row);
                // One step per column and two per row keep equal letters apart. Red isn't among
                // the four, so the first case's red gems are the only ones.
                std::string word(1, "gbyp"[(column + 2 * row) % 4]);
                if (at == Vec2i(1, 2))
                    word = "D";
                else if (at == Vec2i(5, 3) || at == Vec2i(1, 1))
                    word = c.wanted;
                else if (at == Vec2i(6, 0))
                    word = c.other;
                words += (column == 0 ? "" : " ") + word;
            }
        }
        LevelSketch sketch(rows);
        TestLevel level(sketch.Colours("gbyp").Goal(c.goal, 9));
        EXPECT_EQ(TargetsOf(DragonflyAt(level, {1, 2})), (Places{{5, 3}})) << c.goal;
    }
}

TEST(DragonflyTarget, AimsUnderABookAndPrefersWhatHoldsItUp)
{
    TestLevel level(Meadow("D r"));
    const auto dragonfly = DragonflyAt(level, {1, 2});
    SetGoal("Book");
    level.At({5, 3}).gem->Owner().SetTag("Book");
    // The book is at (5, 3), so the targets are the cells below it in its column. Once the gem at
    // (5, 1) is gripped, it alone is chosen.
    EXPECT_EQ(TargetsOf(dragonfly), (Places{{5, 0}, {5, 1}, {5, 2}}));
    level.At({5, 1}).gem->isGripped = true;
    EXPECT_EQ(TargetsOf(dragonfly), (Places{{5, 1}}));
}

TEST(DragonflyTarget, FallsBackFromGoalGemsToThoseAboveItToSpecialsToObstacles)
{
    LevelSketch sketch{"g w r y p g b r", "r y p g b r p g", "p D r b y W b y", "b r y p g b r p", "y p g b r y y w"};
    TestLevel level(sketch.Goal("WhiteGem", 9).Goal("WrappedBomb", 9));
    const auto dragonfly = DragonflyAt(level, {1, 2});
    level.At({4, 4}).gem->isGripped = true;

    // The finders stay alive and keep their cells reserved, so each search has to settle for the
    // next best kind of target. A deque grows at its end without moving the elements it holds.
    std::deque<DragonflyFindTarget> others;
    for (const Vec2i& expected : {Vec2i(7, 0), Vec2i(1, 4), Vec2i(5, 2), Vec2i(4, 4)})
        EXPECT_EQ(others.emplace_back(*dragonfly).SetTarget(), level.At(expected).cell) << expected.x << " " << expected.y;
}

TEST(DragonflyTarget, AMechanicCanCallForItAndStandInForWhatItCannotDestroy)
{
    MechanicsInfo::Register([]() -> std::unique_ptr<BaseMechanic> { return std::make_unique<LureMechanic>(); });
    TestLevel level(Meadow("D r"));
    const auto dragonfly = DragonflyAt(level, {1, 2});
    // The lure adds (4, 4) while it is wanted. With that off only the white gem is left, and once
    // this can't be struck directly, the lure's answer for WhiteGem takes its place.
    EXPECT_EQ(TargetsOf(dragonfly), (Places{{4, 4}, {7, 0}}));
    LureMechanic::isWanted = false;
    EXPECT_EQ(TargetsOf(dragonfly), (Places{{7, 0}}));
    level.At({7, 0}).gem->canBeDestroyedByDragonflyDirectly = false;
    EXPECT_EQ(TargetsOf(dragonfly), (Places{{4, 4}}));
}

TEST(DragonflyTarget, AChangeOfTargetLeavesOtherReservationsAlone)
{
    TestLevel level(Meadow("D r"));
    const auto dragonfly = DragonflyAt(level, {1, 2});
    DragonflyFindTarget first(*dragonfly);
    DragonflyFindTarget second(*dragonfly);
    first.SetTarget(level.At({5, 0}).cell);
    second.SetTarget(level.At({5, 1}).cell);
    // Both finders now point at (5, 0). When the second lets go, the first one's hold must remain,
    // and (5, 1) must not stay behind in the list.
    second.ChangeTargetGem(level.At({5, 0}).gem);
    second.Release();
    EXPECT_EQ(DragonflyFindTarget::employedCells(), std::vector{level.At({5, 0}).cell});

    TestLevel next(Meadow("D r"));
    // Finders share one list, so a new level has to start with it empty, even while finders of the
    // old level are alive.
    EXPECT_TRUE(DragonflyFindTarget::employedCells().empty());
}

TEST(DragonflyFlight, KeepsItsWaypointsOnTheBoardAndAwayFromTheTarget)
{
    const Rect area = DragonflyFlight::GetValidBoardSize();
    EXPECT_TRUE(
        Approximately(DragonflyFlight::AddToResultVectorForNewPoint({8, 0, 1}, {5, -9, 0}, area), Vec3(8.86f, -6.02f, 1)));
    // At 2 from the target the point is pushed out by 4, to 6; at 3 it stays. A point on the
    // target itself has no direction to go by, so only the distance of 4 is checked.
    EXPECT_TRUE(Approximately(DragonflyFlight::CorrectNewPointIfPreLast({2, 0, 0}, Vec3(0), area), Vec3(6, 0, 0)));
    EXPECT_TRUE(Approximately(DragonflyFlight::CorrectNewPointIfPreLast({3, 0, 0}, Vec3(0), area), Vec3(3, 0, 0)));
    EXPECT_NEAR(glm::length(DragonflyFlight::CorrectNewPointIfPreLast(Vec3(0), Vec3(0), area)), 4.0f, 0.001f);
    // A heading is the usual angle from the x axis less 54 degrees: up is 90 - 54 = 36, right is 0
    // - 54 = -54.
    EXPECT_NEAR(DragonflyFlight::Heading({0, 1, 0}), 36.0f, 0.001f);
    EXPECT_NEAR(DragonflyFlight::Heading({1, 0, 0}), -54.0f, 0.001f);
}

TEST(DragonflyFlight, AFreeFlyerPacesItsLegsAndEndsShrunk)
{
    TestLevel level(Meadow("g r"));
    const auto object =
        SceneController::Generation()->GetSceneObjectWithInstantiate("DragonflyEffects", "Fly", Vec3(0.0f), false);
    const auto flyer = object->GetComponent<Dragonfly_Fly_Controller>();
    flyer->StartCoroutine(flyer->FlyToPoint({10, 0, 0}, false));
    ASSERT_TRUE(StepUntil([&] { return object->Position().x > 0.0f; }, 0.2f));
    // The pace grows by 0.25 a frame to 1.5, drops by 0.25 again and ends at a slow 0.1. These
    // steps add up to 8.95, and the half second afterwards covers what is left of the 10.
    for (const float step : {0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.25f, 1.0f, 0.75f, 0.5f, 0.25f, 0.1f, 0.1f})
    {
        const float before = object->Position().x;
        Loop::Step();
        EXPECT_NEAR(object->Position().x - before, step, 0.01f);
    }
    StepSeconds(0.5f);
    EXPECT_TRUE(Approximately(object->Position(), Vec3(10, 0, -0.01f)));

    // FlyToTarget is given no place of its own, so the cell has to be set before it starts. The
    // flight ends with the flyer at half its size.
    flyer->targetCell = level.At({3, 2}).cell;
    flyer->StartCoroutine(flyer->FlyToTarget());
    EXPECT_TRUE(StepUntil([&] { return object->LocalScale() == Vec3(0.5f); }, 3.0f));

    const auto look = object->GetComponent<DragonflyFlyController>();
    look->SetSprite(KindBomb::Wrapped);
    EXPECT_EQ(object->Find("Flight/Figure/ForeLeft")->GetComponent<SpriteRenderer>()->sprite,
              DragonflySpritesController::LoadSprite("03", "wing_2"));
    look->DestroyObject();
    EXPECT_TRUE(StepUntil([&] { return !object; }, 2.1f));
}
