#include "boot/loading/Controllers.h"
#include "characters/TestManor.h"
#include "characters/animator/AnimatorProperties.h"
#include "characters/behaviours/TimelineBehaviour.h"
#include "characters/director/StageDirector.h"
#include "core/geometry/PointToMove.h"
#include "core/services/EventManager.h"
#include "core/util/StaticStrings.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "map/areas/PathNode.h"
#include "map/areas/PositionCalculator.h"
#include "state/GameState.h"
#include "story/LuaController.h"

namespace game
{
namespace
{

bool Near(Vec3 a, Vec3 b, float within)
{
    return glm::length(Vec2(a - b)) < within;
}

/// A figure stands still: nothing left to walk and no step under way.
bool Standing(const Ref<CharacterScriptController>& figure)
{
    return !figure->IsPathNotEmpty() && !figure->isAction && !figure->lifeTimeCoroutinePref.IsRunning();
}

void MoveToPoint(ScriptsPriority priority, const std::string& who, PointInArray cell)
{
    EventManager::Invoke("MoveToPoint", priority, who, cell);
}

class Walking : public testing::Test
{
protected:
    void SetUp() override
    {
        manor.Area("01_Street", {0.0f, 0.0f, 0.0f}, 7, 5, {{"01_Area", {7, 3}}});
        orrin = manor.Put("orrin/Orrin", "Orrin", "01_Street", {1, 3});
    }

    TestManor manor;
    Ref<CharacterScriptController> orrin;
};

TEST_F(Walking, AFigureWalksToTheCellFacingItsWayAndRestsTurnedTowardsThePlayer)
{
    MoveToPoint(ScriptsPriority::Main, "Orrin", {5, 3});
    ASSERT_TRUE(support::StepUntil([&] { return orrin->IsWalkingAnimation(); }, 2)) << "it sets off in its walk";
    support::StepSeconds(1.5f);
    // Along the area's x, which leads up and to the right of the screen: it shows its back and its right side.
    EXPECT_NEAR(orrin->ModelYaw(), 243.4f, 1.0f);

    ASSERT_TRUE(support::StepUntil([&] { return orrin->currentPoint == PointInArray{5, 3} && Standing(orrin); }, 10));
    EXPECT_TRUE(Near(orrin->Owner().Position(), TestManor::CellPosition("01_Street", {5, 3}), 0.2f));
    support::StepSeconds(1.0f);
    EXPECT_NEAR(orrin->ModelYaw(), 315.0f, 0.01f) << "a walker facing away to the right rests turned to the front right";
    EXPECT_TRUE(orrin->CompareAnimationName(NameHash("Idle")));
}

TEST_F(Walking, ARequestReachesAFigureHeldAtItsOwnPriorityOrBelow)
{
    struct Case
    {
        ScriptsPriority held;
        ScriptsPriority request;
        bool walks;
    };
    const Case cases[] = {{ScriptsPriority::Free, ScriptsPriority::Background, true},
                          {ScriptsPriority::Click, ScriptsPriority::Click, true},
                          {ScriptsPriority::Main, ScriptsPriority::CharacterClick, false}};
    for (const Case& c : cases)
    {
        orrin->StopAllAction(false, false, "Idle");
        orrin->SetPosition(1, 3);
        orrin->SetScriptPriority(c.held);
        MoveToPoint(c.request, "Orrin", {3, 3});
        support::StepSeconds(1.0f);
        EXPECT_EQ(orrin->IsPathNotEmpty() || orrin->isAction, c.walks) << static_cast<int>(c.request);
    }
}

TEST_F(Walking, TwoFiguresTheStorySetsDownOnOneCellStandApartOnIt)
{
    const auto bertram = manor.Put("bertram/Bertram", "Bertram", "01_Street", {5, 1});
    PositionCalculator calculator("01_Street");
    const Vec3 cell = calculator.Get(3, 2);
    // As the story's command does: no world point, only the cell.
    orrin->SetPositionAndRotation(0.0f, 0.0f, 45.0f, 3, 2);
    bertram->SetPositionAndRotation(0.0f, 0.0f, 45.0f, 3, 2);
    for (const auto& figure : {orrin, bertram})
    {
        EXPECT_EQ(figure->currentPoint, (PointInArray{3, 2}));
        EXPECT_NEAR(figure->Owner().Position().z, cell.z, 1e-5f) << "the cell's depth";
    }
    EXPECT_TRUE(Near(orrin->Owner().Position(), cell, 1e-4f)) << "the first stands on the cell's own point";
    EXPECT_FALSE(Near(bertram->Owner().Position(), orrin->Owner().Position(), 0.1f)) << "the second beside the first";
}

TEST_F(Walking, ARequestForItsOwnCellTurnsTheFigureOnTheSpot)
{
    EventManager::Invoke("MoveToPoint", ScriptsPriority::Main, std::string("Orrin"), orrin->currentPoint, 90);
    support::StepSeconds(0.1f);
    EXPECT_GT(orrin->ModelYaw(), 0.0f);
    EXPECT_LT(orrin->ModelYaw(), 90.0f) << "it turns, eased, rather than jumping";
    support::StepSeconds(0.2f);
    EXPECT_NEAR(orrin->ModelYaw(), 90.0f, 0.01f);
    EXPECT_FALSE(orrin->IsPathNotEmpty());
}

TEST_F(Walking, AFigureStepsAroundAnotherWhoStandsInItsWay)
{
    const auto bertram = manor.Put("bertram/Bertram", "Bertram", "01_Street", {3, 3});
    // Right on the way, not at a spot of the cell beside it, and on the middle sub-cell there.
    bertram->Owner().SetPosition(TestManor::CellPosition("01_Street", {3, 3}));
    LocationMapController::partMaps["01_Street"]->mapArrayPart.at({9, 9})->SetCharacter(bertram);
    const Vec3 standing = bertram->Owner().Position();
    MoveToPoint(ScriptsPriority::Main, "Orrin", {6, 3});
    // How far it strays from the row of cells that leads straight through the one who stands there.
    const Vec3 rowStart = TestManor::CellPosition("01_Street", {2, 3});
    const Vec3 row = glm::normalize(TestManor::CellPosition("01_Street", {5, 3}) - rowStart);
    float strayed = 0.0f;
    const bool arrived = support::StepUntil(
        [&] {
            const Vec3 off = orrin->Owner().Position() - rowStart;
            const Vec3 at = orrin->Owner().Position();
            if (at.x > rowStart.x)
                strayed = std::max(strayed, std::abs(off.x * row.y - off.y * row.x));
            return orrin->currentPoint == PointInArray{6, 3} && Standing(orrin);
        },
        20);
    EXPECT_TRUE(arrived);
    EXPECT_GT(strayed, 0.1f) << "it steps aside rather than through";
    EXPECT_EQ(bertram->Owner().Position(), standing);
}

TEST_F(Walking, AWalkGoesRoundTheCellOfOneWhoStandsAndSqueezesByOnlyWhereThereIsNoOtherWay)
{
    // Cell (3, 3) lies on the straight way: the one who stands there, or just before it, has the walker go round it, in
    // the first plan and in each step's plan afresh.
    struct Case
    {
        const char* name;
        PointInArray stands;
        bool stepsInOnTheWay;
    };
    for (const Case& c : {Case{"on the way", {3, 3}, false}, Case{"just before the way", {2, 2}, false},
                          Case{"steps onto the way once the walk is under way", {3, 3}, true}})
    {
        SCOPED_TRACE(c.name);
        const auto bertram =
            manor.Put("bertram/Bertram", "Bertram", "01_Street", c.stepsInOnTheWay ? PointInArray{5, 1} : c.stands);
        orrin->SetPosition(1, 3);
        orrin->HoldStandingPart();
        MoveToPoint(ScriptsPriority::Main, "Orrin", {6, 3});
        if (c.stepsInOnTheWay)
        {
            ASSERT_TRUE(support::StepUntil([&] { return orrin->currentPoint != PointInArray{1, 3}; }, 3));
            bertram->SetPosition(c.stands.x, c.stands.y);
            bertram->HoldStandingPart();
        }
        bool through = false;
        EXPECT_TRUE(support::StepUntil(
            [&] {
                through = through || orrin->currentPoint == PointInArray{3, 3};
                return orrin->currentPoint == PointInArray{6, 3} && Standing(orrin);
            },
            20));
        EXPECT_FALSE(through) << "it walked through the one who stands there";
        DestroyImmediate(bertram->OwnerRef());
    }

    // A path one cell wide: the only way on is past him, on his own cell.
    TestManor lane;
    lane.Area("02_hall", {40.0f, 0.0f, 0.0f}, 6, 1);
    const auto tilly = lane.Put("tilly/Tilly", "Tilly", "02_hall", {1, 1});
    const auto bertram = lane.Put("bertram/Bertram", "Bertram", "02_hall", {3, 1});
    MoveToPoint(ScriptsPriority::Main, "Tilly", {6, 1});
    EXPECT_TRUE(support::StepUntil([&] { return tilly->currentPoint == PointInArray{6, 1} && !tilly->IsPathNotEmpty(); }, 20));
    EXPECT_EQ(bertram->currentPoint, (PointInArray{3, 1}));
}

TEST_F(Walking, TheRayFindsOtherFiguresOnlyAndTheSidestepsGoRoundFromOneSideToTheOther)
{
    const auto bertram = manor.Put("bertram/Bertram", "Bertram", "01_Street", {3, 3});
    const Vec3 ahead = bertram->Owner().Position() - orrin->Owner().Position();
    EXPECT_TRUE(orrin->CheckRay(ahead));
    EXPECT_FALSE(orrin->CheckRay(-ahead)) << "its own outline, which the ray starts in, does not count";
    EXPECT_FALSE(bertram->CheckRay(Vec3(0.0f, -ahead.y, 0.0f)));
    // One whom a scene keeps out of sight where he stands is in nobody's way.
    bertram->StartDisappear(0.0f, true);
    EXPECT_FALSE(orrin->CheckRay(ahead));
    bertram->StartAppear(0.0f, true);
    ASSERT_TRUE(orrin->CheckRay(ahead));

    // Blocked straight on, free at thirty degrees: it turns aside at once.
    const RoutineHandle check = orrin->StartCoroutine(orrin->CheckRayCoroutine(ahead, false));
    EXPECT_FALSE(check.IsRunning());
    EXPECT_EQ(orrin->translateVector, orrin->CalcTranslateVector(ahead, 30.0f));

    // Walls all round the front: it tries five times, a moment apart, and then goes the last way it tried.
    const Vec3 side(-ahead.y, ahead.x, 0.0f);
    for (const Vec3& at : {ahead, ahead + side, side, ahead - side, -side})
    {
        const auto wall = SceneObject::Create("Wall");
        wall->SetTag("Character");
        wall->SetLayer(LayerByName(CharacterBaseScriptController::charactersLayer));
        wall->SetPosition(orrin->Owner().Position() + glm::normalize(at) * 0.8f);
        wall->AddComponent<BoxCollider2D>()->size = {0.9f, 0.9f};
    }
    const RoutineHandle blocked = orrin->StartCoroutine(orrin->CheckRayCoroutine(ahead, false));
    support::StepSeconds(2.4f);
    EXPECT_TRUE(blocked.IsRunning());
    EXPECT_TRUE(support::StepUntil([&] { return !blocked.IsRunning(); }, 0.8f));
    const Vec3 widest = orrin->CalcTranslateVector(ahead, -60.0f);
    EXPECT_NEAR(glm::distance(orrin->translateVector, widest), 0.0f, 1e-5f);
}

TEST_F(Walking, AFigureIsHeldUpByAnotherOnTheNextStepOrOnTheCornerAfterItAndThenWaitsFiveToTenSeconds)
{
    const auto bertram = manor.Put("bertram/Bertram", "Bertram", "01_Street", {3, 3});
    const Vec3 here = orrin->Owner().Position();
    const Vec3 there = bertram->Owner().Position();
    const Vec3 behind = here - (there - here);
    struct Case
    {
        Vec3 next;
        Vec3 corner;
        bool turnsAtTheCorner;
        bool heldUp;
    };
    for (const auto& [next, corner, turnsAtTheCorner, heldUp] : std::vector<Case>{
             {there, behind, false, true},
             {behind, there, false, false},
             {behind, there, true, true},
             {there, behind, true, true},
             {behind, behind, true, false},
         })
    {
        orrin->pointXY = next;
        orrin->pointXYSecond = corner;
        orrin->moveVectorSecond = turnsAtTheCorner ? Vec3(1.0f, 0.0f, 0.0f) : Vec3(0.0f);
        EXPECT_EQ(orrin->CheckCharacterIfObjectBuzy(), heldUp)
            << "next step towards " << (next == there ? "him" : "behind") << ", a corner "
            << (turnsAtTheCorner ? "towards " : "not taken, ") << (corner == there ? "him" : "behind");
    }

    // The wait: drawn from the life of the manor between five and ten seconds; then, with a way still ahead, it walks on.
    for (const bool wayAhead : {false, true})
    {
        Random::Life().Seed(wayAhead ? 7u : 11u);
        Random next = Random::Life();
        const float pause = next.Range(5.0f, 10.0f);
        ASSERT_GE(pause, 5.0f);
        ASSERT_LE(pause, 10.0f);
        orrin->path.clear();
        if (wayAhead)
            orrin->path.push_back(LocationMapController::partMaps["01_Street"]->mapArrayPart.at({9, 9}));
        ASSERT_TRUE(support::StepUntil([&] { return !orrin->IsWalkingAnimation(); }, 3.0f));
        const RoutineHandle wait = orrin->StartCoroutine(orrin->StopCharacterIfObjectBuzy());
        support::StepSeconds(pause - 0.2f);
        EXPECT_TRUE(wait.IsRunning());
        EXPECT_FALSE(orrin->IsWalkingAnimation());
        EXPECT_TRUE(support::StepUntil([&] { return !wait.IsRunning(); }, 0.4f));
        EXPECT_EQ(orrin->IsWalkingAnimation() || orrin->animator->GetBool(AnimatorProperties::IsMove), wayAhead);
    }
    orrin->path.clear();
}

TEST(WalkingOffACorner, AFigureOnACornerCellJoinedToTheFloorOnlyAcrossADiagonalWalksOffIt)
{
    // As the garden's far corner: its two side neighbours are no floor, and it meets the rest only at its corner sub-cell,
    // the one on which its figure stands.
    TestManor manor;
    const auto garden = manor.Area("01_Area", {0.0f, 0.0f, 0.0f}, {-9, -9}, 10, 10);
    for (const PointInArray hole : {PointInArray{-8, -9}, PointInArray{-9, -8}})
        garden->passMap->SetTile(hole.position(), std::shared_ptr<const Tile>());
    garden->Init();
    const auto bertram = manor.Put("bertram/Bertram", "Bertram", "01_Area", {-9, -9});
    garden->mapArrayPart.at({-26, -26})->SetCharacter(bertram);
    MoveToPoint(ScriptsPriority::Main, "Bertram", {-5, -5});
    EXPECT_TRUE(support::StepUntil([&] { return bertram->currentPoint == PointInArray{-5, -5} && Standing(bertram); }, 10));
}

TEST_F(Walking, FiguresCrossingAreDrawnInTheOrderOfTheirFeetOnEveryFrame)
{
    // The one whose feet stand lower on the screen is the nearer, and so is drawn over the other (its depth is smaller).
    const auto bertram = manor.Put("bertram/Bertram", "Bertram", "01_Street", {4, 3});
    int frames = 0;
    int wrong = 0;
    for (const auto& [from, to] : {std::pair{PointInArray{2, 1}, PointInArray{6, 5}},
                                   {PointInArray{6, 5}, PointInArray{2, 1}},
                                   {PointInArray{3, 1}, PointInArray{3, 5}},
                                   {PointInArray{5, 5}, PointInArray{5, 1}}})
    {
        orrin->StopAllAction(false, false, "Idle");
        orrin->SetPosition(from.x, from.y);
        MoveToPoint(ScriptsPriority::Main, "Orrin", to);
        support::StepUntil(
            [&] {
                const Vec3 a = orrin->Owner().Position();
                const Vec3 b = bertram->Owner().Position();
                // Only where the two could overlap on the screen, and are not level.
                if (std::abs(a.x - b.x) < 1.0f && std::abs(a.y - b.y) > 0.05f)
                {
                    ++frames;
                    if ((a.y < b.y) != (a.z < b.z))
                        ++wrong;
                }
                return orrin->currentPoint == to && Standing(orrin);
            },
            20);
        EXPECT_EQ(orrin->currentPoint, to);
    }
    EXPECT_GT(frames, 30);
    EXPECT_EQ(wrong, 0) << "of " << frames << " frames side by side";
}

/// Two areas side by side, their exits leading into each other, and a third behind the second.
class ChangingAreas : public testing::Test
{
protected:
    void SetUp() override
    {
        manor.Area("01_Street", {0.0f, 0.0f, 0.0f}, 5, 5, {{"01_Area", {5, 3}}});
        manor.Area("01_Area", {8.0f, 0.0f, 0.0f}, 5, 5, {{"01_Street", {1, 3}}, {"02_hall", {5, 2}}});
        manor.Area("02_hall", {16.0f, 0.0f, 0.0f}, 4, 4, {{"01_Area", {1, 2}}});
        orrin = manor.Put("orrin/Orrin", "Orrin", "01_Street", {2, 3});
    }

    void Send(const std::string& who, PointInArray cell, const std::string& area)
    {
        EventManager::Invoke("ChangeMapAndMoveToPoint", ScriptsPriority::Main, who, cell, area);
    }

    bool Arrives(const std::string& area, PointInArray cell, float seconds = 30.0f)
    {
        return support::StepUntil([&] { return orrin->currentMapName == area && orrin->currentPoint == cell && Standing(orrin); },
                                  seconds);
    }

    TestManor manor;
    Ref<CharacterScriptController> orrin;
};

TEST_F(ChangingAreas, AFigureSentByTheStoryWalksThroughTheDoorIntoTheNextAreasLightAndOnToItsCell)
{
    GameState::SetFloatGlobalVariable("01_Area_color", 0.6f);
    for (const char* cutsceneForm : {"Orrin_0", "Orrin#0"})
        Send(cutsceneForm, {3, 3}, "01_Area");
    support::StepSeconds(1.0f);
    EXPECT_FALSE(orrin->IsPathNotEmpty()) << "this event knows a figure by its name or its id only";

    // Held by nobody, the figure takes a request of the main story all the way, past the doorway.
    Send("0", {3, 3}, "01_Area");
    ASSERT_TRUE(support::StepUntil([&] { return orrin->currentMapName == "01_Area"; }, 10));
    EXPECT_EQ(orrin->currentPoint, (PointInArray{1, 3})) << "it steps in at the door that leads back";
    ASSERT_TRUE(Arrives("01_Area", {3, 3}));
    support::StepSeconds(2.5f);
    EXPECT_NEAR(orrin->startColor.r, 0.6f, 1e-4f);
    EXPECT_EQ(orrin->scriptPriority(), ScriptsPriority::Free);

    // Back in the street, whose light is plain, it brightens again.
    Send("Orrin", {2, 2}, "01_Street");
    ASSERT_TRUE(Arrives("01_Street", {2, 2}));
    support::StepSeconds(2.5f);
    EXPECT_NEAR(orrin->startColor.r, 1.0f, 1e-4f);
}

TEST_F(ChangingAreas, AnOrderWithinItsOwnAreaEndsTheAreaChangeItWasOn)
{
    // Into the next area, and through it into the one beyond: either way the newer order is the one it keeps.
    for (const char* farArea : {"01_Area", "02_hall"})
    {
        SCOPED_TRACE(farArea);
        ASSERT_EQ(orrin->currentMapName, "01_Street");
        Send("Orrin", {2, 2}, farArea);
        ASSERT_TRUE(support::StepUntil([&] { return orrin->IsPathNotEmpty(); }, 2));
        support::StepSeconds(0.5f);
        ASSERT_EQ(orrin->currentMapName, "01_Street") << "still on its way to the door";
        Send("Orrin", {1, 1}, "01_Street");
        ASSERT_TRUE(Arrives("01_Street", {1, 1}));
        support::StepSeconds(8.0f);
        EXPECT_EQ(orrin->currentMapName, "01_Street");
        EXPECT_EQ(orrin->currentPoint, (PointInArray{1, 1}));
        EXPECT_FALSE(orrin->IsCrossingAreas());
        EXPECT_EQ(orrin->scriptPriority(), ScriptsPriority::Free);
    }
}

TEST_F(ChangingAreas, AFigureCrossesAnAreaBetweenAndGetsBackThePriorityItHadBefore)
{
    orrin->SetScriptPriority(ScriptsPriority::Background);
    Send("Orrin", {3, 3}, "02_hall");
    bool crossed = false;
    ASSERT_TRUE(support::StepUntil(
        [&] {
            crossed = crossed || orrin->currentMapName == "01_Area";
            return orrin->currentMapName == "02_hall" && orrin->currentPoint == PointInArray{3, 3} && Standing(orrin);
        },
        40));
    EXPECT_TRUE(crossed);
    support::StepSeconds(3.0f);
    EXPECT_EQ(orrin->scriptPriority(), ScriptsPriority::Background);

    // A script that takes the figure while it is on such a route keeps it when the route ends.
    orrin->SetScriptPriority(ScriptsPriority::Free);
    Send("Orrin", {2, 2}, "01_Street");
    ASSERT_TRUE(support::StepUntil([&] { return orrin->scriptPriority() == ScriptsPriority::ChangeMapLong; }, 2));
    orrin->SetScriptPriority(ScriptsPriority::Main);
    ASSERT_TRUE(Arrives("01_Street", {2, 2}, 40));
    support::StepSeconds(3.0f);
    EXPECT_EQ(orrin->scriptPriority(), ScriptsPriority::Main);
}

TEST_F(ChangingAreas, ThroughADoorIntoARoomDrawnElsewhereTheFigureStepsInAtThatRoomsDoor)
{
    // The room's side of the door lies far off on the map, as the rooms of the house do.
    manor.Area("03_directors_office", {40.0f, 20.0f, 0.0f}, 4, 4, {{"01_Street", {1, 2}}});
    LocationMapController::partMaps["01_Street"]->connectorList["03_directors_office"] = {1, 1};
    Send("Orrin", {3, 2}, "03_directors_office");
    ASSERT_TRUE(support::StepUntil([&] { return orrin->currentMapName == "03_directors_office"; }, 10));
    EXPECT_EQ(orrin->currentPoint, (PointInArray{1, 2}));
    support::StepSeconds(1.0f);
    const Vec3 door = TestManor::CellPosition("03_directors_office", {1, 2});
    EXPECT_LT(glm::distance(Vec2(orrin->Owner().Position()), Vec2(door)), 2.0f) << "in the room, not on a walk across the map";
    EXPECT_FALSE(orrin->isHidden());
    EXPECT_TRUE(Arrives("03_directors_office", {3, 2}, 8.0f));
}

TEST_F(ChangingAreas, AFigureWaitsForAnotherToLeaveTheDoorwayAndGoesThrough)
{
    orrin->SetPosition(4, 3);
    Send("Orrin", {3, 3}, "01_Area");
    ASSERT_TRUE(orrin->IsPathNotEmpty());
    // She stands in the doorway before he has taken his first step, and goes on a moment later.
    const auto wren = manor.Put("wren/Wren", "Wren", "01_Street", {4, 5});
    PathNodePart* doorway = LocationMapController::partMaps["01_Street"]->mapArrayPart.at({15, 9});
    doorway->SetCharacter(wren);
    support::StepSeconds(1.5f);
    EXPECT_EQ(orrin->currentMapName, "01_Street");
    doorway->SetCharacter(nullptr);
    EXPECT_TRUE(Arrives("01_Area", {3, 3}));
}

TEST_F(ChangingAreas, AFigureBesideTheDoorWaitsForTheDoorwayWhenItIsTakenBeforeItSetsOff)
{
    orrin->SetPosition(5, 2);
    const auto wren = manor.Put("wren/Wren", "Wren", "01_Street", {4, 5});
    PathNodePart* doorway = LocationMapController::partMaps["01_Street"]->mapArrayPart.at({15, 9});
    doorway->SetCharacter(wren);
    Send("Orrin", {3, 3}, "01_Area");
    support::StepSeconds(1.5f);
    EXPECT_EQ(orrin->currentMapName, "01_Street") << "it neither gives up nor slips into the next area past her";
    doorway->SetCharacter(nullptr);
    EXPECT_TRUE(Arrives("01_Area", {3, 3}));
}

TEST_F(ChangingAreas, AFigureSetDownInTheDoorwayHoldsItsPlaceThereAsAWalkerDoes)
{
    // Set down by a task rather than walked there, she still stands in the way of whoever comes through.
    const auto wren = manor.Put("wren/Wren", "Wren", "01_Street", {4, 5});
    wren->SetPosition(5, 3);
    const auto street = LocationMapController::partMaps["01_Street"];
    int held = 0;
    for (const auto& [cell, part] : street->mapArrayPart)
        if (part && part->Character() == wren)
        {
            ++held;
            EXPECT_EQ(part->Parent().TilePosition, (PointInArray{5, 3}));
        }
    EXPECT_EQ(held, 1);
    wren->SetPosition(4, 5);
    held = 0;
    for (const auto& [cell, part] : street->mapArrayPart)
        held += part && part->Character() == wren ? 1 : 0;
    EXPECT_EQ(held, 1) << "set down again, she lets go of the doorway";
}

TEST_F(ChangingAreas, RoutesAreFoundThroughFiveAreasAtMost)
{
    std::string previous = "02_hall";
    for (int i = 1; i <= 5; ++i)
    {
        const std::string next = "room_" + std::to_string(i);
        LocationMapController::partMaps[previous]->connectorList[next] = {1, 1};
        manor.Area(next, {24.0f * static_cast<float>(i), 0.0f, 0.0f}, 2, 2, {{previous, {1, 1}}});
        previous = next;
    }
    EXPECT_TRUE(orrin->CheckLongWay("01_Street", "room_3"));
    EXPECT_EQ(orrin->longWay.size(), 4u) << "the area, the hall and the first two rooms";
    EXPECT_EQ(orrin->longWay.top(), "01_Area");
    EXPECT_TRUE(orrin->CheckLongWay("01_Street", "room_4"));
    EXPECT_EQ(orrin->longWay.size(), 5u);
    EXPECT_TRUE(orrin->CheckLongWay("01_Street", "room_5"));
    EXPECT_TRUE(orrin->longWay.empty()) << "six areas on the way are too many";
    EXPECT_FALSE(orrin->CheckLongWay("01_Street", "01_Area")) << "a neighbour needs no route";
}

TEST_F(ChangingAreas, WithNoDoorTowardsTheAreaTheFigureStaysWhereItIs)
{
    // An area whose cells take in (0, 0), and an area it has no door to that is not loaded yet.
    manor.Area("07_Secret_room", {0.0f, 20.0f, 0.0f}, 3, 3);
    const auto yard = manor.Area("05_pond", {0.0f, -20.0f, 0.0f}, 4, 4);
    yard->passMap->SetTile({0, 0}, std::make_shared<const Tile>(Tile{"pass_map_1", {}, Vec2{0.0f}}));
    yard->Init();
    LocationMapController::partMaps["07_Secret_room"]->isLoad = false;
    const auto wren = manor.Put("wren/Wren", "Wren", "05_pond", {2, 2});
    EventManager::Invoke("ChangeMapAndMoveToPoint", ScriptsPriority::Main, std::string("Wren"), PointInArray{2, 2},
                         std::string("07_Secret_room"));
    support::StepSeconds(5.0f);
    EXPECT_EQ(wren->currentMapName, "05_pond");
    EXPECT_EQ(wren->currentPoint, (PointInArray{2, 2}));
}

TEST_F(ChangingAreas, AFigureOnItsWayIntoTheNextAreaTakesNoAmbientSceneUntilItHasArrived)
{
    const auto story = SceneObject::Create("Story")->AddComponent<LuaController>();
    Controllers::lua = story;
    const auto director = SceneObject::Create("StageDirector")->AddComponent<StageDirector>();
    director->AddCharacter(Ref<CharacterBaseScriptController>(orrin));
    // Both areas have a stroll for him, which an ambient hand-out would send him on at the story's priority.
    for (const char* area : {"01_Street", "01_Area"})
    {
        auto stroll = std::make_shared<MoveToBehaviour>();
        stroll->Point = std::make_shared<PointToMove>();
        stroll->Point->TargetPoint = {2, 5};
        stroll->targetMapName = area;
        stroll->Characters = StaticStrings::GetCharactersMask({"Orrin"});
        auto container = std::make_shared<BehavioursContainer>();
        container->moveToBehaviours = {stroll};
        director->BehavioursContainers[area] = container;
    }
    Send("Orrin", {4, 2}, "01_Area");
    bool handedOutOnTheWay = false;
    bool crossed = false;
    const bool arrived = support::StepUntil(
        [&] {
            director->EnqueueBehavioursForFreeCharacters();
            handedOutOnTheWay = handedOutOnTheWay || (orrin->currentBehaviour() && !crossed);
            crossed =
                crossed || (orrin->currentMapName == "01_Area" && orrin->currentPoint == PointInArray{4, 2} && Standing(orrin));
            return crossed;
        },
        30);
    EXPECT_TRUE(arrived) << "at his cell in the next area, not turned back to a stroll";
    EXPECT_FALSE(handedOutOnTheWay);
    ASSERT_TRUE(support::StepUntil([&] { return !orrin->IsCrossingAreas(); }, 4)) << "he rests there a moment";
    director->EnqueueBehavioursForFreeCharacters();
    EXPECT_TRUE(orrin->currentBehaviour()) << "and then is free for the area's scenes";
}

TEST_F(ChangingAreas, ASceneCallsAFigureFromFarDownTheNextAreaOutOfSightThereAndInAtTheDoorOnThisSide)
{
    const auto story = SceneObject::Create("Story")->AddComponent<LuaController>();
    Controllers::lua = story;
    struct Case
    {
        bool storyRuns;
        PointInArray from;
        bool walksToTheDoor;
    };
    // Far down the street while a scene plays; beside its door while a scene plays; far down it with no scene.
    for (const Case c : {Case{true, {1, 1}, false}, Case{true, {4, 3}, true}, Case{false, {1, 1}, true}})
    {
        orrin->StopAllAction(false, true, "Idle");
        orrin->ChangeCurrentMapName("01_Street");
        orrin->SetPosition(c.from.x, c.from.y);
        story->SetIsEnded(!c.storyRuns);
        Send("Orrin", {3, 3}, "01_Area");
        bool hidden = false;
        float seconds = 0.0f;
        std::vector<PointInArray> streetCells;
        const bool arrived = support::StepUntil(
            [&] {
                seconds += 1.0f / 60.0f;
                hidden = hidden || orrin->isHidden();
                if (orrin->currentMapName == "01_Street")
                    streetCells.push_back(orrin->currentPoint);
                return orrin->currentMapName == "01_Area" && orrin->currentPoint == PointInArray{3, 3} && Standing(orrin);
            },
            30);
        ASSERT_TRUE(arrived) << c.storyRuns << c.from.x;
        const bool reachedTheDoor = std::ranges::find(streetCells, PointInArray{5, 3}) != streetCells.end();
        EXPECT_EQ(reachedTheDoor, c.walksToTheDoor) << c.storyRuns << c.from.x;
        if (!c.walksToTheDoor)
            EXPECT_TRUE(hidden) << "out of sight where it skips the walk";
        if (!c.walksToTheDoor)
            EXPECT_LT(seconds, 4.5f) << "in at the door and a few steps on";
        EXPECT_FALSE(orrin->isHidden());
        support::StepSeconds(3.0f);
    }
    story->SetIsEnded(true);
}

TEST_F(ChangingAreas, AWalkIntoTheNextAreaToACellAnotherFigureStandsOnEndsBesideHerAndTheWalkerAnswersTheNext)
{
    // Set down on the target before the walk, she stands on the very point of the cell that a walk makes for, as a
    // figure set down at a cell's middle does.
    const auto tilly = manor.Put("tilly/Tilly", "Tilly", "01_Area", {3, 3});
    LocationMapController::partMaps["01_Area"]->mapArrayPart.at({9, 9})->SetCharacter(tilly);
    Send("Orrin", {3, 3}, "01_Area");
    ASSERT_TRUE(support::StepUntil([&] { return orrin->currentMapName == "01_Area"; }, 10));
    const bool arrived = support::StepUntil(
        [&] {
            const PointInArray apart = orrin->currentPoint - PointInArray{3, 3};
            return Standing(orrin) && std::abs(apart.x) <= 1 && std::abs(apart.y) <= 1;
        },
        10);
    ASSERT_TRUE(arrived) << "at " << orrin->currentPoint.x << "," << orrin->currentPoint.y << ", not held at the door";
    EXPECT_NE(orrin->currentPoint, (PointInArray{3, 3}));
    EXPECT_NE(orrin->currentPoint, (PointInArray{1, 3})) << "beside her, not at the door";
    EXPECT_EQ(tilly->currentPoint, (PointInArray{3, 3}));
    EXPECT_TRUE(support::StepUntil([&] { return !orrin->IsCrossingAreas(); }, 4));
    EXPECT_EQ(orrin->scriptPriority(), ScriptsPriority::Free);

    Send("Orrin", {5, 5}, "01_Area");
    EXPECT_TRUE(Arrives("01_Area", {5, 5}, 15)) << "and he goes on walking where he is sent";
}

TEST_F(ChangingAreas, AnAreaChangeMarkedByAClickHoldsTheFigureOnlyUntilItHasArrived)
{
    orrin->SetScriptPriority(ScriptsPriority::Free);
    const RoutineHandle change = orrin->coroutines().Start(
        CoroutineType::ChangeMap, orrin->ChangeMapCoroutine(ScriptsPriority::Free, PointInArray{3, 3}, "01_Area", true));
    support::StepSeconds(0.5f);
    EXPECT_EQ(orrin->scriptPriority(), ScriptsPriority::ChangeMap) << "a walk of the player's is held above the ambient ones";
    ASSERT_TRUE(Arrives("01_Area", {3, 3}));
    ASSERT_TRUE(support::StepUntil([&] { return !change.IsRunning(); }, 4));
    EXPECT_EQ(orrin->scriptPriority(), ScriptsPriority::Free);

    // Stopped half way, it lets go of the figure too.
    orrin->coroutines().Start(CoroutineType::ChangeMap,
                              orrin->ChangeMapCoroutine(ScriptsPriority::Free, PointInArray{2, 2}, "01_Street", true));
    support::StepSeconds(0.5f);
    ASSERT_EQ(orrin->scriptPriority(), ScriptsPriority::ChangeMap);
    orrin->StopAllAction(false, true, "Idle");
    EXPECT_EQ(orrin->scriptPriority(), ScriptsPriority::Free);
}

TEST_F(ChangingAreas, AFigurePausedWithAnAreaOutOfSightWakesInTheAreaInSightItIsSentIntoAndAnswersTheNextWalk)
{
    const auto story = SceneObject::Create("Story")->AddComponent<LuaController>();
    Controllers::lua = story;
    const auto director = SceneObject::Create("StageDirector")->AddComponent<StageDirector>();
    director->AddCharacter(Ref<CharacterBaseScriptController>(orrin));
    orrin->SetPosition(4, 3);
    // A scene frames the next area: the street behind him goes out of sight, and he with it.
    story->SetIsEnded(false);
    LocationMapController::partMaps["01_Area"]->SetVisibility(true);
    LocationMapController::partMaps["01_Street"]->SetVisibility(false);
    ASSERT_TRUE(orrin->isPaused);
    Send("Orrin", {3, 3}, "01_Area");
    ASSERT_TRUE(Arrives("01_Area", {3, 3}));
    EXPECT_FALSE(orrin->isPaused);
    ASSERT_TRUE(orrin->animator);
    EXPECT_EQ(orrin->animator->speed, 1.0f) << "his animation runs on, or every later walk waits for its fade";

    story->SetIsEnded(true);
    support::StepSeconds(3.0f);
    Send("Orrin", {5, 5}, "01_Area");
    EXPECT_TRUE(Arrives("01_Area", {5, 5}, 15));
}

TEST_F(ChangingAreas, SentToAnObjectInTheNextAreaTheFigureWalksThroughTheDoorAndUpToIt)
{
    const auto fountain = SceneObject::Create("Fountain");
    fountain->SetPosition(TestManor::CellPosition("01_Area", {4, 4}));
    const RoutineHandle walk = orrin->coroutines().Start(
        CoroutineType::ChangeMap, orrin->ChangeMapCoroutine(ScriptsPriority::Main, std::string("Fountain"), "01_Area"));
    bool throughTheDoor = false;
    std::optional<PointInArray> firstInside;
    const bool there = support::StepUntil(
        [&] {
            throughTheDoor =
                throughTheDoor || (orrin->currentMapName == "01_Street" && orrin->currentPoint == PointInArray{5, 3});
            if (orrin->currentMapName == "01_Area" && !firstInside)
                firstInside = orrin->currentPoint;
            return !walk.IsRunning() && Standing(orrin);
        },
        30);
    ASSERT_TRUE(there);
    EXPECT_TRUE(throughTheDoor);
    ASSERT_TRUE(firstInside);
    // Not from the cell that the street's door names, which lies far across this area.
    EXPECT_LE(std::abs(firstInside->x - 1), 1) << "he walks on from the door he came in by";
    EXPECT_EQ(orrin->currentMapName, "01_Area");
    const PointInArray apart = orrin->currentPoint - PointInArray{4, 4};
    EXPECT_LE(std::max(std::abs(apart.x), std::abs(apart.y)), 1) << orrin->currentPoint.x << "," << orrin->currentPoint.y;
    EXPECT_TRUE(Near(orrin->Owner().Position(), TestManor::CellPosition("01_Area", orrin->currentPoint), 0.2f));
}

}
}

namespace game
{

TEST_F(ChangingAreas, AFigureTheStoryWalksWaitsStillForAShutDoorwayAsLongAsItTakesAndThenGoesThrough)
{
    const auto story = SceneObject::Create("Story")->AddComponent<LuaController>();
    Controllers::lua = story;
    story->SetIsEnded(false);
    orrin->SetPosition(4, 3);
    const auto wren = manor.Put("wren/Wren", "Wren", "01_Street", {4, 5});
    PathNodePart* doorway = LocationMapController::partMaps["01_Street"]->mapArrayPart.at({15, 9});
    doorway->SetCharacter(wren);
    Send("Orrin", {3, 3}, "01_Area");
    // She keeps the doorway longer than a figure on its own would wait; he stands still the while, neither stepping
    // nor turning once he has come to wait.
    support::StepSeconds(1.5f);
    const Vec3 waitingAt = orrin->Owner().Position();
    const float facing = orrin->ModelYaw();
    bool still = true;
    for (int frame = 0; frame < 6 * 60; ++frame)
    {
        support::StepSeconds(1.0f / 60.0f);
        still =
            still && glm::distance(orrin->Owner().Position(), waitingAt) < 1e-4f && std::abs(orrin->ModelYaw() - facing) < 0.5f;
    }
    EXPECT_TRUE(still);
    EXPECT_EQ(orrin->currentMapName, "01_Street");
    doorway->SetCharacter(nullptr);
    EXPECT_TRUE(Arrives("01_Area", {3, 3})) << "he goes on once she has gone, and does not give up before";
    story->SetIsEnded(true);
}

}

namespace game
{

TEST_F(Walking, AFigureWhoseCellAnotherCrossesOnTheWayThereStillEndsOnIt)
{
    // Bertram crosses the row that Orrin walks, through the very cell that Orrin is sent to, early or late in Orrin's walk:
    // Orrin ends on his cell all the same, not one short of it where he was when Bertram went through.
    const auto bertram = manor.Put("bertram/Bertram", "Bertram", "01_Street", {4, 1});
    for (const float after : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f})
    {
        for (const auto& figure : {orrin, bertram})
            figure->StopAllAction(false, true, "Idle");
        orrin->SetPosition(1, 3);
        bertram->SetPosition(4, 1);
        orrin->ChangeMapAndMoveToPoint({4, 3}, "01_Street", 0, std::nullopt, ScriptsPriority::Main);
        support::StepSeconds(after);
        bertram->ChangeMapAndMoveToPoint({4, 5}, "01_Street", 0, std::nullopt, ScriptsPriority::Main);
        support::StepSeconds(1.0f);
        support::StepUntil([&] { return Standing(orrin) && Standing(bertram); }, 30);
        EXPECT_EQ(orrin->currentPoint, (PointInArray{4, 3}))
            << "crossed after " << after << " s; he stands on " << orrin->currentPoint.x << "," << orrin->currentPoint.y;
        EXPECT_EQ(bertram->currentPoint, (PointInArray{4, 5})) << after;
    }
}

}

namespace game
{

TEST_F(ChangingAreas, AnOrderWithinItsAreaWhileTheFigureIsOutOfSightOnItsWayBringsItBackIntoSight)
{
    // Called from far down the street into the garden while a scene plays, it goes out of sight to come in at the
    // garden's door; ordered meanwhile to a cell of the area it is in, it comes back into sight and walks there.
    const auto story = SceneObject::Create("Story")->AddComponent<LuaController>();
    Controllers::lua = story;
    story->SetIsEnded(false);
    for (const float fading : {0.1f, 0.29f})
    {
        SCOPED_TRACE(fading);
        orrin->StopAllAction(false, true, "Idle");
        orrin->ChangeCurrentMapName("01_Street");
        orrin->SetPosition(1, 1);
        ASSERT_FALSE(orrin->isHidden());
        Send("Orrin", {3, 3}, "01_Area");
        ASSERT_TRUE(support::StepUntil([&] { return orrin->isHidden(); }, 3));
        support::StepSeconds(fading);
        const std::string area = orrin->currentMapName;
        const PointInArray cell = area == "01_Street" ? PointInArray{2, 2} : PointInArray{2, 4};
        orrin->ChangeMapAndMoveToPoint(cell, area, 0, std::nullopt, ScriptsPriority::Main);
        EXPECT_TRUE(Arrives(area, cell, 15)) << area;
        support::StepSeconds(0.5f);
        EXPECT_FALSE(orrin->isHidden()) << "in sight again";
        EXPECT_FALSE(orrin->appearingCoroutineInstance) << "and its fade in is over";
        EXPECT_TRUE(orrin->Owner().ActiveInHierarchy());
    }
    story->SetIsEnded(true);
}

TEST_F(ChangingAreas, AFigureThatLeavesADarkAreaBeforeItHasDarkenedIsInTheLightOfTheAreaItComesTo)
{
    GameState::SetFloatGlobalVariable("01_Area_color", 0.6f);
    Send("Orrin", {2, 3}, "01_Area");
    ASSERT_TRUE(support::StepUntil([&] { return orrin->currentMapName == "01_Area"; }, 10));
    // Turned back on the doorstep, as a player's tap back into the street does.
    Send("Orrin", {3, 3}, "01_Street");
    ASSERT_TRUE(Arrives("01_Street", {3, 3}));
    support::StepSeconds(3.0f);
    EXPECT_NEAR(orrin->startColor.r, 1.0f, 1e-4f);

    // And the other way: from the light into the dark one, turning back before it has brightened.
    Send("Orrin", {2, 3}, "01_Area");
    ASSERT_TRUE(Arrives("01_Area", {2, 3}));
    support::StepSeconds(3.0f);
    ASSERT_NEAR(orrin->startColor.r, 0.6f, 1e-4f);
    Send("Orrin", {4, 3}, "01_Street");
    ASSERT_TRUE(support::StepUntil([&] { return orrin->currentMapName == "01_Street"; }, 10));
    Send("Orrin", {2, 3}, "01_Area");
    ASSERT_TRUE(Arrives("01_Area", {2, 3}));
    support::StepSeconds(3.0f);
    EXPECT_NEAR(orrin->startColor.r, 0.6f, 1e-4f);
}

}
