/*
 * Runs the story's people on the game's own maps and checks how walks ordered by scenes fare
 * across levels, areas and obstacles. Playtest scripts bring the game to a known state, and
 * figures are then looked up by name through the stage director. Some tests call a figure directly
 * and time it; others write a small pack with a timeline whose MoveToTile clips name target
 * points, play it as a cutscene and step until the director stops. The story's ended mark lives in
 * the shared Controllers::lua, so the timed calls clear it for the call and set it again
 * afterwards.
 */
#include "boot/loading/Controllers.h"
#include "characters/director/CastHomes.h"
#include "characters/director/StageDirector.h"
#include "characters/model/CharacterScriptController.h"
#include "characters/player/PlayerController.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/PlayableDirector.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"
#include "map/areas/PathNode.h"
#include "playtest/script/Script.h"
#include "story/LuaController.h"
#include "support/Support.h"
#include "support/TestCutscene.h"

#include <map>
#include <optional>
#include <vector>

// The manor's people as the running story uses them: kept across a level, and sent by a scene's walk from one area into
// another.

namespace game
{
namespace
{

Ref<CharacterBaseScriptController> Walker(const std::string& name)
{
    // Null while there is no director, so callers assert on the result before they use it.
    return Controllers::stageDirector ? Controllers::stageDirector->GetCharacter(name) : nullptr;
}

/// Calls `figure` to `target` in `area` as a running scene of the story does, and gives the seconds it takes to stand
/// there at rest, or nothing when it is not there within 40 s.
std::optional<float> SecondsForAStoryCall(CharacterBaseScriptController& figure, const std::string& area, PointInArray target)
{
    // The story counts as running only for the length of the call; the mark is set back whether
    // the figure arrives or not.
    Controllers::lua->SetIsEnded(false);
    figure.ChangeMapAndMoveToPoint(target, area, 0, std::nullopt, ScriptsPriority::Main);
    float seconds = 0.0f;
    const bool arrived = support::StepUntil(
        [&] {
            // A step is a sixtieth of a second and this runs once in each, so 600 steps add up to
            // 10 s.
            seconds += 1.0f / 60.0f;
            // The cell alone is not enough: the same numbers can name a place in another area, and
            // a figure may cross its cell with more path ahead.
            return figure.currentMapName == area && figure.currentPoint == target && !figure.IsPathNotEmpty() && !figure.isAction;
        },
        40);
    Controllers::lua->SetIsEnded(true);
    return arrived ? std::optional<float>(seconds) : std::nullopt;
}

}

TEST(StoryWalks, TheManorsPeopleAreBackInTheirPlacesAfterALevel)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("size 1280 720\nstart\nwait 60")) << script.error();
    const auto cast = Assets::Find<CastHomes>("figures/Cast");
    ASSERT_TRUE(cast);
    // Holds names and areas and no figures, since they are looked up afresh once the level has
    // been played.
    std::map<std::string, std::string> areas;
    for (const CastHome& home : cast->homes)
    {
        const auto figure = Walker(home.name);
        ASSERT_TRUE(figure) << home.name;
        areas[home.name] = figure->currentMapName;
    }

    ASSERT_TRUE(script.Run("play\nwait 60")) << script.error();
    EXPECT_EQ(FindComponents<StageDirector>(true).size(), 1u) << "one director knows the figures, and it stays with them";
    for (const auto& [name, area] : areas)
    {
        const auto figure = Walker(name);
        ASSERT_TRUE(figure) << name << " is known to the map again";
        EXPECT_TRUE(figure->isActive) << name;
        EXPECT_TRUE(figure->Owner().ActiveInHierarchy()) << name;
        EXPECT_EQ(figure->currentMapName, area) << name;
        // Compares two routes to one name, the search among the scene's objects and the director's
        // own entry. A copy brought in beside the kept figure could turn up in one and not in the
        // other.
        EXPECT_EQ(FindObject(name), figure->OwnerRef()) << name << " is not brought in a second time";
    }
}

TEST(StoryWalks, AScenesWalkSetsOffAtOnceAndLeadsThroughTheDoorIntoTheNextArea)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("size 1280 720\nstart\nwait 60")) << script.error();
    const auto orrin = Walker("Orrin").As<CharacterScriptController>();
    ASSERT_TRUE(orrin);
    ASSERT_EQ(orrin->currentMapName, "01_Area");
    // A cell of the street beside the first lantern, walkable.
    const PointInArray target{-1, -18};
    // The pack's name is the prefix of what it holds: walk/Lantern is the Lantern.settings.json
    // given here. The point repeats the cell in target, and its map index 4 goes with 01_Street,
    // so the text and the constant have to change together.
    const auto pack = support::OpenPack(
        "walk", {{"Lantern.settings.json", R"({ "class": "PointToMove", "TargetMapIndex": 4, "TargetPoint": [-1, -18] })"},
                 {"Walk.timeline.json", R"({ "tracks": [ { "name": "Orrin", "kind": "MoveToTile", "clips": [
        { "start": 1, "end": 2, "targetPoints": ["walk/Lantern"], "DelayToStartWait": 4, "SecondsLeftToTimeout": 60, "CooldownTime": 2 } ] } ] })"}});
    const auto scene = support::OpenCutscene("walk/Walk");
    ASSERT_TRUE(scene.controller);
    const auto& director = scene.director;
    // The track knows its figure by name only, so this makes sure that the timeline found the
    // Orrin who is already on the map.
    ASSERT_EQ(director->GetBinding("Orrin"), orrin->OwnerRef());
    // A few steps from the garden's gate to the street, which he walks.
    orrin->SetPosition(-7, -4);

    // As in the story's scenes, the walk begins a second in, once the figure has come to rest.
    scene.Play();
    // The clip starts at 1, so the position read next is the one he sets off from, and the
    // distance check below measures from it.
    ASSERT_TRUE(support::StepUntil([&] { return director->time() >= 1.0f; }, 2));
    const Vec3 start = orrin->Owner().Position();
    ASSERT_TRUE(script.Run("wait 3")) << script.error();
    EXPECT_TRUE(orrin->IsWalkingAnimation()) << "the walk's first step is under way, not seconds later";
    EXPECT_TRUE(orrin->lifeTimeCoroutinePref.IsRunning());
    ASSERT_TRUE(script.Run("wait 30")) << script.error();
    // Playing the walking animation is not enough; he has to have covered ground as well.
    EXPECT_GT(glm::distance(Vec2(start), Vec2(orrin->Owner().Position())), 0.2f);

    bool crossed = false;
    ASSERT_TRUE(support::StepUntil(
        [&] {
            // Once true it stays true, so a single step on which he is in the street is enough.
            crossed = crossed || orrin->currentMapName == "01_Street";
            return director->state() == PlayableDirector::State::Stopped;
        },
        60))
        << "the scene goes on once he has arrived";
    EXPECT_TRUE(crossed);
    EXPECT_EQ(orrin->currentMapName, "01_Street");
    EXPECT_EQ(orrin->currentPoint, target) << "at his cell, not at the area's corner";
    // The cell is what the figure has noted, the distance is where its object really stands. A
    // figure drawn elsewhere with the right cell noted would fail only here.
    EXPECT_LT(glm::distance(Vec2(orrin->Owner().Position()), Vec2(LocationMapController::GetPosition("01_Street", target))),
              0.3f);
}

}

namespace game
{

TEST(StoryWalks, AFigureASceneCallsFromRoomsAwayIsThereInAFewSeconds)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start\nopen 05_pond\nopen 06_laboratory\nopen 02_hall\nwait 10")) << script.error();
    const auto tilly = Walker("Tilly");
    ASSERT_TRUE(tilly);
    // An earlier scene has left her in the greenhouse, three rooms from the hall.
    tilly->StopAllAction(false, true, "Idle");
    // The area is changed before the position, because SetPosition is given a cell without an area
    // to read it in.
    tilly->ChangeCurrentMapName("06_laboratory");
    tilly->SetPosition(-1, -3);
    const auto seconds = SecondsForAStoryCall(*tilly, "02_hall", PointInArray{-3, -4});
    // No value means that she was not there within 40 s and ends the test. A late arrival, say
    // after 15 s, gets past this and fails the bound of 12 s below.
    ASSERT_TRUE(seconds.has_value());
    EXPECT_LT(*seconds, 12.0f) << "a scene waits for her no longer than that";
    EXPECT_FALSE(tilly->isHidden());
}

TEST(StoryWalks, AFigureASceneCallsFromTheFarEndOfTheStreetIsInTheGardenInAFewSeconds)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start\nwait 10")) << script.error();
    const auto wren = Walker("Wren");
    ASSERT_TRUE(wren);
    // The queue of ambient walks is emptied before the current action is stopped; the other way
    // round, the queue could send her on an errand of its own and spoil the timing.
    wren->StopAllBehaviours();
    wren->StopAllAction(false, true, "Idle");
    wren->ChangeCurrentMapName("01_Street");
    wren->SetPosition(-4, -18);
    const auto seconds = SecondsForAStoryCall(*wren, "01_Area", PointInArray{-5, -5});
    ASSERT_TRUE(seconds.has_value());
    EXPECT_LT(*seconds, 10.0f) << "she walked the whole street first, some 22 s";
    EXPECT_FALSE(wren->isHidden());
}

}

namespace game
{

TEST(StoryWalks, ASceneTakesOnlyTheFiguresItNamesAndTheStudentsInItsWayStandAsideUnseen)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start\nwait 10")) << script.error();
    const auto tilly = Walker("Tilly").As<CharacterScriptController>();
    ASSERT_TRUE(tilly);
    std::vector<Ref<CharacterBaseScriptController>> students;
    for (int id = 1; id <= 6; ++id)
        students.push_back(Walker("Student#" + std::to_string(id)));
    ASSERT_TRUE(std::ranges::all_of(students, [](const auto& student) { return static_cast<bool>(student); }));
    // Tilly's way to the lawn leads past the first group of students, where they chat.
    tilly->StopAllBehaviours();
    tilly->StopAllAction(false, true, "Idle");
    tilly->SetPosition(-7, -5);
    // Filled in the order of students, so one index means the same student in both lists when they
    // are compared at the end.
    std::vector<PointInArray> cells;
    for (const auto& student : students)
        cells.push_back(student->currentPoint);
    const auto pack = support::OpenPack(
        "lawn", {{"Lawn.settings.json", R"({ "class": "PointToMove", "TargetMapIndex": 3, "TargetPoint": [-4, -9] })"},
                 {"Walk.timeline.json", R"({ "tracks": [ { "name": "Tilly", "kind": "MoveToTile", "clips": [
        { "start": 0.5, "end": 1.5, "targetPoints": ["lawn/Lawn"], "DelayToStartWait": 2, "SecondsLeftToTimeout": 30, "CooldownTime": 1 } ] } ] })"}});
    const auto scene = support::OpenCutscene("lawn/Walk");
    ASSERT_TRUE(scene.controller);
    // Compares the whole list, so a student drawn into the scene beside her would fail it.
    EXPECT_EQ(scene.controller->Characters(), (std::vector<Ref<CharacterBaseScriptController>>{tilly}))
        << "the scene names her alone";
    scene.Play();
    const auto& director = scene.director;
    float seconds = 0.0f;
    bool studentsSeen = false;
    const bool over = support::StepUntil(
        [&] {
            // Counted in steps and not read from the director, because a scene that is held plays
            // a stretch again and its time then falls behind the time that has passed.
            seconds += 1.0f / 60.0f;
            // Looks only past 0.6 on the timeline, a tenth after the clip's start at 0.5, which
            // leaves the students a moment to get out of sight.
            if (director->time() > 0.6f)
                studentsSeen = studentsSeen || std::ranges::any_of(students, [](const auto& s) { return !s->isHidden(); });
            return director->state() == PlayableDirector::State::Stopped;
        },
        40);
    ASSERT_TRUE(over);
    EXPECT_EQ(tilly->currentPoint, (PointInArray{-4, -9}));
    EXPECT_LT(seconds, 16.0f) << "no sidestepping of figures nobody sees";
    EXPECT_FALSE(studentsSeen) << "the students stay out of sight while the scene plays";
    Controllers::lua->SetIsEnded(true);
    Destroy(scene.object);
    // With the story marked as ended and the scene destroyed, this second gives the students time
    // to show themselves again.
    support::StepSeconds(1.0f);
    for (std::size_t i = 0; i < students.size(); ++i)
    {
        EXPECT_EQ(students[i]->currentPoint, cells[i]) << "on their lawn still";
        EXPECT_FALSE(students[i]->isHidden()) << i;
    }
}

TEST(StoryWalks, APlaytestWalkToACellUnderFurnitureIsRefusedWithTheReason)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("size 1280 720\nstage 01_Area -5 -4")) << script.error();
    // Some cell of the garden that the furniture on it shuts.
    const auto garden = LocationMapController::partMaps.at("01_Area");
    std::optional<PointInArray> furnished;
    // Walks the fine parts but asks the tile each belongs to, since the send command takes that
    // tile's position. Entries without a part are skipped, and the first shut tile will do.
    for (const auto& [fine, part] : garden->mapArrayPart)
        if (part && !part->Parent().PathClear())
        {
            furnished = part->Parent().TilePosition;
            break;
        }
    ASSERT_TRUE(furnished);
    const std::string cell = std::to_string(furnished->x) + " " + std::to_string(furnished->y);
    // A refusal comes back as false from Run, with the reason in error. The same script then
    // carries out the last send, so a refused command does not end its use.
    EXPECT_FALSE(script.Run("send Player 01_Area " + cell));
    EXPECT_THAT(script.error(), testing::HasSubstr("lies under furniture"));
    // Far off the garden's floor, so this is refused for having no cell there and not for a shut
    // one.
    EXPECT_FALSE(script.Run("send Player 01_Area 40 40"));
    EXPECT_THAT(script.error(), testing::HasSubstr("not a cell of the area's floor"));
    ASSERT_TRUE(script.Run("send Player 01_Area -6 -3\nwait 300\nwhereis Player")) << script.error();
    EXPECT_EQ(Controllers::Player->currentPoint, (PointInArray{-6, -3})) << "a walk to a free cell goes as it did";
}

}

namespace game
{

TEST(StoryWalks, AWalkThatSetsOffWhileAnotherHoldsTheSceneIsWalkedOnceAndTheSceneEnds)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("size 1280 720\nstart\nhero 01_Street -3 -19\nwait 30")) << script.error();
    const auto orrin = Walker("Orrin");
    const auto hero = Controllers::Player;
    ASSERT_TRUE(orrin && hero);
    orrin->StopAllBehaviours();
    orrin->StopAllAction(false, true, "Idle");
    orrin->ChangeCurrentMapName("01_Street");
    orrin->SetPosition(-1, -18);
    // She has the long way up the street and holds the scene at its start until she is there; he sets off half a second
    // into her walk, inside the stretch her hold plays again, and holds it in turn.
    const PointInArray herCell{-2, -12};
    // This is the cell the hero starts from, so he is sent to a place that she has to leave first.
    const PointInArray hisCell{-3, -19};
    // Her clip runs from 1 to 2 and his from 1.5 to 3, so they overlap for half a second and his
    // walk begins while hers holds the scene. The two points repeat herCell and hisCell and have
    // to be changed with them.
    const auto pack = support::OpenPack(
        "held", {{"Her.settings.json", R"({ "class": "PointToMove", "TargetMapIndex": 4, "TargetPoint": [-2, -12] })"},
                 {"His.settings.json", R"({ "class": "PointToMove", "TargetMapIndex": 4, "TargetPoint": [-3, -19] })"},
                 {"Walk.timeline.json", R"({ "duration": 4, "tracks": [
        { "name": "Player", "kind": "MoveToTile", "clips": [
          { "start": 1, "end": 2, "targetPoints": ["held/Her"], "DelayToStartWait": 0.4, "SecondsLeftToTimeout": 25, "CooldownTime": 0.4 } ] },
        { "name": "Orrin", "kind": "MoveToTile", "clips": [
          { "start": 1.5, "end": 3, "targetPoints": ["held/His"], "DelayToStartWait": 0.4, "SecondsLeftToTimeout": 25, "CooldownTime": 0.4 } ] } ] })"}});
    const auto scene = support::OpenCutscene("held/Walk");
    ASSERT_TRUE(scene.controller);
    scene.Play();
    const auto& director = scene.director;

    // Each figure, once it has set off, walks on without a halt until it stands on its cell.
    struct Watch
    {
        bool setOff = false;
        int halts = 0;
        bool wasWalking = false;
    };
    std::map<std::string, Watch> watches;
    const auto look = [&](const std::string& name, const CharacterBaseScriptController& figure, PointInArray cell) {
        Watch& watch = watches[name];
        const bool walking = figure.IsPathNotEmpty();
        watch.setOff = watch.setOff || walking;
        // Counts the change from walking to standing, so a halt of many steps is one. On the way
        // to (-2, -12), a path that empties at (-3, -15) adds 1 and one that empties on the cell
        // adds nothing. wasWalking is updated only after this, or no change would be seen.
        if (watch.wasWalking && !walking && figure.currentPoint != cell)
            ++watch.halts;
        watch.wasWalking = walking;
    };
    ASSERT_TRUE(support::StepUntil(
        [&] {
            // Both are looked at before the state is asked for, so the step on which the scene
            // ends is watched too.
            look("her", *hero, herCell);
            look("him", *orrin, hisCell);
            return director->state() == PlayableDirector::State::Stopped;
        },
        60))
        << "the scene ends once both stand where it sent them";
    for (const auto& [name, watch] : watches)
    {
        // Gives the next check its meaning, as a figure that had not set off at all would also
        // show 0 halts.
        EXPECT_TRUE(watch.setOff) << name;
        EXPECT_EQ(watch.halts, 0) << name << " is stopped short and sent again";
    }
    EXPECT_EQ(hero->currentPoint, herCell);
    EXPECT_EQ(orrin->currentPoint, hisCell);
    Controllers::lua->SetIsEnded(true);
    Destroy(scene.object);
}

}

namespace game
{

TEST(StoryWalks, AScenesWalkHeldUpOnTheWayIsWatchedUntilTheWalkerStandsAtItsEnd)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("size 1280 720\nstart\nhero 01_Street -3 -19\nwait 30")) << script.error();
    const auto orrin = Walker("Orrin");
    ASSERT_TRUE(orrin);
    orrin->StopAllBehaviours();
    orrin->StopAllAction(false, true, "Idle");
    orrin->ChangeCurrentMapName("01_Street");
    orrin->SetPosition(-1, -18);
    const PointInArray target{-2, -12};
    // Orrin's is the only track, so nothing but his walk can keep the scene going past its
    // duration of 3.
    const auto pack = support::OpenPack(
        "heldup", {{"There.settings.json", R"({ "class": "PointToMove", "TargetMapIndex": 4, "TargetPoint": [-2, -12] })"},
                   {"Walk.timeline.json", R"({ "duration": 3, "tracks": [ { "name": "Orrin", "kind": "MoveToTile", "clips": [
        { "start": 1, "end": 2, "targetPoints": ["heldup/There"], "DelayToStartWait": 0.4, "SecondsLeftToTimeout": 25, "CooldownTime": 0.4 } ] } ] })"}});
    const auto scene = support::OpenCutscene("heldup/Walk");
    ASSERT_TRUE(scene.controller);
    scene.Play();
    const auto& director = scene.director;
    // He must have left his first cell and still have path ahead, so that the way shuts on him in
    // the middle of his walk.
    ASSERT_TRUE(support::StepUntil([&] { return orrin->IsPathNotEmpty() && orrin->currentPoint != PointInArray(-1, -18); }, 10))
        << "he sets off";

    // The way shuts round him for a few seconds, as one who stands in a doorway does: he stands and waits, his way ahead.
    const auto area = LocationMapController::GetPartMapToMove("01_Street", true);
    ASSERT_TRUE(area);
    const PointInArray at = orrin->currentPoint;
    std::vector<PathNode*> shut;
    // Takes in two cells on every side of him. Standing at (-2, -16), he has x from -4 to 0 and y
    // from -18 to -14 round him, 24 cells without his own.
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
        {
            PathNode* tile = nullptr;
            // Tiles that are shut already, or that do not exist, are passed over. The list holds
            // only what this loop shuts, so opening them again does not clear a tile that was
            // blocked before.
            if ((dx != 0 || dy != 0) && area->TryGetTile(PointInArray(at.x + dx, at.y + dy), tile) && tile && tile->PathClear())
            {
                tile->SetPathClear(false);
                shut.push_back(tile);
            }
        }
    ASSERT_TRUE(script.Run("wait 180")) << script.error();
    EXPECT_TRUE(orrin->IsPathNotEmpty()) << "he still has his way to go";
    // The clip ends at 2 and the timeline at 3, so a scene that took his standing still for
    // arrival could have run out during the wait.
    EXPECT_NE(director->state(), PlayableDirector::State::Stopped) << "a standstill on the way is no arrival";
    // Opened before the last wait, since he cannot get out of the ring while it is shut.
    for (PathNode* tile : shut)
        tile->SetPathClear(true);

    ASSERT_TRUE(support::StepUntil([&] { return director->state() == PlayableDirector::State::Stopped; }, 40))
        << "the scene goes on once he is there";
    EXPECT_EQ(orrin->currentPoint, target);
    EXPECT_FALSE(orrin->IsPathNotEmpty());
    Controllers::lua->SetIsEnded(true);
    Destroy(scene.object);
}

}
