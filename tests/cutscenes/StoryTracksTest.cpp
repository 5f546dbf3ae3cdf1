/*
 * Checks the tracks that reach beyond the scene: global variables of the save, the interface block
 * and the camera's lock. Each test first sets up the shared state, because DirectorOf starts its
 * cutscene at once, then steps the loop and compares that state during the cutscene and after its
 * end. The state lives in GameState, Controllers and LocationMapController and not in the
 * director, so what a cutscene takes or leaves there is seen by the rest of the game.
 */
#include "boot/loading/Controllers.h"
#include "engine/render/Camera.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "map/LocationMapController.h"
#include "map/MouseCameraController.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"
#include "story/LuaController.h"
#include "support/Support.h"

using namespace game;

namespace
{

// No object is bound, as these tracks work on shared state; anything a clip may find there has to
// be set before this call.
Ref<PlayableDirector> DirectorOf(const std::string& tracks)
{
    const auto director = SceneObject::Create("Cutscene")->AddComponent<PlayableDirector>();
    director->timeline = TimelineAsset::Read(Data::Parse(R"({"tracks": [)" + tracks + "]}", "test"), "test");
    director->Play();
    return director;
}

/// A story runner whose rewinds the test sets.
Ref<LuaController> Runner()
{
    // Entered in Controllers as well as returned, so a test can change the very runner that the
    // game code finds there.
    Controllers::lua = SceneObject::Create("Lua")->AddComponent<LuaController>();
    return Controllers::lua;
}

}

// A flag clip acts once in a cutscene, however often the time passes over it. Stopping early
// applies the clips that were not reached, so the save ends up the same as after a full play.
TEST(StoryTracks, GlobalsAreSetAndRemovedOnceEachAsTheirClipsBegin)
{
    GameState::SetGlobalVariable("Doors", true);
    const auto director = DirectorOf(R"(
        { "name": "Flags", "kind": "GameState", "clips": [
          { "start": 0, "end": 1, "parameter": "Lamp", "value": true },
          { "start": 1, "end": 2, "parameter": "Lamp", "value": false },
          { "start": 1, "end": 2, "parameter": "Doors", "type": "Remove" },
          { "start": 2.5, "end": 3, "parameter": "Fountain", "value": true } ] },
        { "name": "Replay", "kind": "Probe", "clips": [ { "start": 2, "end": 2.2, "jumpTo": 0.5 } ] })");
    support::StepSeconds(0.5f);
    EXPECT_TRUE(GameState::GetGlobalVariable("Lamp"));
    // At 1.5 s both clips that start at 1 s have acted: Lamp is false and Doors is gone, which
    // also reads as false.
    support::StepSeconds(1);
    EXPECT_FALSE(GameState::GetGlobalVariable("Lamp")) << "the later clip of the same variable wins";
    EXPECT_FALSE(GameState::GetGlobalVariable("Doors"));

    // The probe sends the time back over the first clips, which do not act again.
    GameState::SetGlobalVariable("Lamp", false);
    // The probe is met at 2 s and sends the time to 0.5 s, so this step ends near 1 s. The first
    // clip covers that stretch and would turn Lamp to true if it acted again; Fountain at 2.5 s
    // has not been reached.
    support::StepSeconds(1);
    EXPECT_FALSE(GameState::GetGlobalVariable("Lamp"));
    EXPECT_FALSE(GameState::GetGlobalVariable("Fountain"));
    director->Stop();
    EXPECT_TRUE(GameState::GetGlobalVariable("Fountain")) << "a cutscene cut short leaves the save as its end would";
}

TEST(StoryTracks, RemovingAGlobalThatWasNeverSetChangesNothing)
{
    // Clears the mark of earlier changes, so that a mark found below can only come from the
    // cutscene.
    GameState::saveData().dictionarySaveData().UndoChanged();
    DirectorOf(
        R"({ "name": "Flags", "kind": "GameState", "clips": [ { "start": 0, "end": 1, "parameter": "Never", "type": "Remove" } ] })");
    support::StepSeconds(0.5f);
    EXPECT_FALSE(GameState::saveData().dictionarySaveData().isChanged);
}

// The runner's switch is set before the start. The steps go past the cutscene's end at 1 s, so
// neither the clip's start nor the applying of flags at the end may write Lamp.
TEST(StoryTracks, ARewindPassesOverTheStorysFlags)
{
    Runner()->OnlySetObects = true;
    DirectorOf(
        R"({ "name": "Flags", "kind": "GameState", "clips": [ { "start": 0, "end": 1, "parameter": "Lamp", "value": true } ] })");
    support::StepSeconds(1.5f);
    EXPECT_FALSE(GameState::GetGlobalVariable("Lamp"));
}

// Camera holds are counted, so the cutscene has to give back as many as it took. One too many
// would free the camera while the window still holds it; one too few would keep it blocked after
// the window lets go.
TEST(StoryTracks, TheInterfaceBlockGivesBackExactlyTheCameraHoldsItTook)
{
    const auto cameraObject = SceneObject::Create("Camera");
    cameraObject->AddComponent<Camera>();
    const auto camera = cameraObject->AddComponent<MouseCameraController>();
    Controllers::cameraController = camera;
    camera->Block(); // a window's hold, which no cutscene may take away

    const auto director = DirectorOf(R"(
        { "name": "Block", "kind": "BlockInterface", "clips": [
          { "start": 0, "end": 1, "useBlockInterface": true, "blockInterfaceBehaviour": "OnlyBook", "cameraLockBehaviour": "Lock" },
          { "start": 1, "end": 2, "cameraLockBehaviour": "Lock" } ] })");
    support::StepSeconds(0.5f);
    EXPECT_EQ(LocationMapController::blockInterface, BlockInterface::OnlyBook);
    support::StepSeconds(1);
    EXPECT_EQ(LocationMapController::blockInterface, BlockInterface::OnlyBook) << "a clip without the block leaves it";
    // At 2.5 s the last clip is over and the cutscene has stopped by itself, which is when block
    // and locks are given back.
    support::StepSeconds(1);
    EXPECT_EQ(director->state(), PlayableDirector::State::Stopped);
    EXPECT_EQ(LocationMapController::blockInterface, BlockInterface::Free);
    EXPECT_TRUE(camera->isBlockedByCounter()) << "the window's hold stays";
    camera->Unblock();
    EXPECT_FALSE(camera->isBlockedByCounter()) << "both locks of the cutscene were given back, once each";
}

// The clip has no useBlockInterface, so the cutscene never took the interface block and must not
// reset it to Free at its end.
TEST(StoryTracks, ACutsceneThatOnlyLocksTheCameraLeavesTheInterfaceBlockThatATutorialSet)
{
    const auto cameraObject = SceneObject::Create("Camera");
    cameraObject->AddComponent<Camera>();
    const auto camera = cameraObject->AddComponent<MouseCameraController>();
    Controllers::cameraController = camera;
    LocationMapController::SetBlockInterface(BlockInterface::OnlyPlayWindow);
    const auto director = DirectorOf(R"(
        { "name": "Block", "kind": "BlockInterface", "clips": [ { "start": 0, "end": 1, "cameraLockBehaviour": "Lock" } ] })");
    support::StepSeconds(0.5f);
    EXPECT_TRUE(camera->isBlockedByCounter());
    support::StepSeconds(1);
    EXPECT_EQ(director->state(), PlayableDirector::State::Stopped);
    EXPECT_FALSE(camera->isBlockedByCounter());
    EXPECT_EQ(LocationMapController::blockInterface, BlockInterface::OnlyPlayWindow);
    // The block belongs to the class and not to an object of the scene, so the test puts Free back
    // itself.
    LocationMapController::SetBlockInterface(BlockInterface::Free);
}

// Unlike flags, blocks that were not reached are not made up for on a stop. The clip at 5 s would
// free both the interface and the camera, so either hold missing at the end would show that it had
// acted.
TEST(StoryTracks, ACutsceneWhoseBlocksWereNeverReachedLeavesTheHoldsAlone)
{
    const auto cameraObject = SceneObject::Create("Camera");
    cameraObject->AddComponent<Camera>();
    const auto camera = cameraObject->AddComponent<MouseCameraController>();
    Controllers::cameraController = camera;
    camera->Block();
    LocationMapController::SetBlockInterface(BlockInterface::OnlyTasks);
    const auto director = DirectorOf(R"(
        { "name": "Block", "kind": "BlockInterface", "clips": [
          { "start": 5, "end": 6, "useBlockInterface": true, "blockInterfaceBehaviour": "Free", "cameraLockBehaviour": "Unlock" } ] })");
    support::StepSeconds(1);
    director->Stop();
    EXPECT_TRUE(camera->isBlockedByCounter());
    EXPECT_EQ(LocationMapController::blockInterface, BlockInterface::OnlyTasks);
}
