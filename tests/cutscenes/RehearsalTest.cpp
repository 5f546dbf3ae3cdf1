/*
 * Plays cutscenes inside a started game and checks what their clips do to the figures, the
 * objects, the windows and the scene's clock. The first test goes through the story controller,
 * which runs the cutscene as a coroutine. Three others write a small timeline into a pack, put a
 * director on a new object and play it themselves, and the last makes a figure talk without a
 * timeline. Tracks find their targets by name, so a figure is created and named before the binding
 * takes place. Where behaviour depends on a running story, a test marks the story as not ended
 * first.
 */
#include "boot/loading/Controllers.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "cutscenes/bubbles/TalkWindowController.h"
#include "cutscenes/dialogs/CharacterDialog.h"
#include "cutscenes/timeline/TimelineController.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "map/LocationMapController.h"
#include "objects/changing/ChangingObjectScriptController.h"
#include "playtest/script/Script.h"
#include "state/GameState.h"
#include "story/LuaController.h"
#include "support/Support.h"

using namespace game;

namespace
{

class Rehearsal : public testing::Test
{
protected:
    void Play(const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); }
    // Gives -1 while no cutscene runs. That lies below the times the tests wait for, so a wait for
    // "at least" some second cannot end because the scene is missing.
    static float Time()
    {
        return Controllers::lua->currentInstantiatedCutscene() ? Controllers::lua->currentInstantiatedCutscene()->time() : -1;
    }
    /// Taps the middle of the screen every third of a second until the condition holds.
    void TapUntil(const std::function<bool()>& condition)
    {
        // Looks at the condition before each tap, so a scene that is already far enough gets none.
        // With 20 frames to a third of a second, 60 tries last about 20 s.
        for (int tries = 0; tries < 60 && !condition(); ++tries)
            Play("click 640 360\nwait 20");
        ASSERT_TRUE(condition());
    }

    playtest::Script script;
};

}

TEST_F(Rehearsal, EveryKindOfTrackPlaysInTheGardenAndTheSceneWaitsForThePlayer)
{
    Play("size 1280 720\nstart\nwait 60");
    const auto cutscene = Assets::Find<Template>("map/Rehearsal");
    ASSERT_TRUE(cutscene);
    // The run goes on beside the script's commands; its handle tells later when the whole run is
    // over.
    const auto run = Controllers::lua->StartCoroutine(Controllers::lua->RunCutscene(cutscene, "01_Area", true, true));

    Play("wait 2");
    ASSERT_TRUE(Controllers::lua->currentInstantiatedCutscene());
    EXPECT_TRUE(Controllers::lua->currentInstantiatedCutscene()->GetBinding("Sparkle"))
        << "the scene's own sparkle, hidden until its clip, is what its spawn track shows";

    // The variant of the bench: the scene replays its clip until the player has chosen.
    Play("wait 478");
    EXPECT_NE(LocationMapController::blockInterface, BlockInterface::Free);
    // Since the start 2 + 478 = 480 frames have passed, which is 8 s, yet the clock is still below
    // 7 s: the scene is being held at the choice.
    EXPECT_GE(Time(), 5);
    EXPECT_LT(Time(), 7);
    EXPECT_TRUE(FindObject("TrainingCanvas(Clone)/Hint")) << "a remark says what to do while the scene waits";
    Play("tap WindowSelect(Clone)/Button\nwait 30");

    EXPECT_FALSE(FindObject("TrainingCanvas(Clone)")) << "and goes with its clip";
    // The dialog holds its last second until its lines are read.
    ASSERT_TRUE(support::StepUntil([] { return Controllers::lua->characterDialog && Time() > 11; }, 20));
    // The clock was past 11 s, and 120 frames are 2 s more, so it would now be beyond 13 s if the
    // unread dialog did not hold it.
    Play("wait 120");
    EXPECT_LT(Time(), 12.5f);
    // The taps read the dialog's lines to their end, which lets the clock go on.
    TapUntil([] { return Time() >= 12.5f; });

    // The name, then the letter.
    // As a task's run holds it, the story counts as running while the name is asked for.
    Controllers::lua->SetIsEnded(false);
    // Of the two blanks after "type" one ends the command's word and the other belongs to the
    // typed text, like the one after the name.
    Play("wait 30\ntap WindowEnterName(Clone)/Window/Field\ntype  Glimmer \ntap WindowEnterName(Clone)/Window/Button\nwait 60");
    EXPECT_EQ(GameState::GetStringGlobalVariable("PetName"), "Glimmer") << "kept without the spaces round it";
    // The end of the run counts as well: once the cutscene is gone Time gives -1, and waiting for
    // 14 s alone would then fail.
    TapUntil([&] { return Time() >= 14 || !run.IsRunning(); });

    // The block is looked at only when the coroutine is over, so that what the run does at its end
    // has been done.
    ASSERT_TRUE(support::StepUntil([&] { return !run.IsRunning(); }, 10));
    EXPECT_TRUE(GameState::GetGlobalVariable("RehearsalPlayed"));
    EXPECT_EQ(LocationMapController::blockInterface, BlockInterface::Free) << "the scene gives back the block it took";
}

TEST_F(Rehearsal, AWalkHoldsTheSceneUntilTheFigureHasArrivedOrGivenUp)
{
    Play("size 1280 720\nstart\nwait 60");
    const auto pack = support::OpenPack(
        "walk", {{"Bench.settings.json", R"({ "class": "PointToMove", "TargetMapIndex": 3, "TargetPoint": [3, 3] })"},
                 {"Walk.timeline.json", R"({ "tracks": [ { "name": "Orrin", "kind": "MoveToTile", "clips": [
        { "start": 0, "end": 1, "targetPoints": ["walk/Bench"], "DelayToStartWait": 0.5, "SecondsLeftToTimeout": 1, "CooldownTime": 0.5 } ] } ] })"}});
    const auto figure = Instantiate(Assets::Find<SceneObject>("orrin/Orrin"));
    // The track looks for "Orrin", so the instance gets that exact name before the controller
    // binds its outputs.
    figure->SetName("Orrin");
    const auto object = SceneObject::Create("Walk");
    const auto director = object->AddComponent<PlayableDirector>();
    director->timeline = Assets::Find<TimelineAsset>("walk/Walk");
    const auto controller = object->AddComponent<TimelineController>();
    // The binding may be read once the controller has initialized itself, which takes some frames.
    ASSERT_TRUE(support::StepUntil([&] { return controller->initialized(); }, 1));
    ASSERT_EQ(director->GetBinding("Orrin"), figure);
    // A task's run holds the story as running, and a walk's clock counts only then.
    Controllers::lua->SetIsEnded(false);
    // The state is kept before the walk starts and compared after it, so a single number drawn in
    // between would show.
    const auto dice = Random::Play().GetState();
    director->Play();

    // The walk is watched from 1.5 s (the pause and the delay) and given up at the latest 1 s later.
    float latest = 0;
    // 90 frames are 1.5 s, longer than the clip's one second. The clock is read after each frame
    // because one reading at the end could miss a moment in which it ran past the clip.
    for (int frame = 0; frame < 90; ++frame)
    {
        Play("wait 1");
        latest = std::max(latest, director->time());
    }
    EXPECT_EQ(director->state(), PlayableDirector::State::Playing);
    EXPECT_LT(latest, 1.0f) << "within 0.2 s of its end the clip starts over while the walk runs";
    EXPECT_EQ(Random::Play().GetState(), dice) << "a walk takes no number from the game's dice";
    // With the walk given up by 2.5 s at the latest, 5 s more are ample for the scene to finish.
    ASSERT_TRUE(support::StepUntil([&] { return director->state() == PlayableDirector::State::Stopped; }, 5));
}

TEST_F(Rehearsal, ATalkClipShowsItsLineOverTheFigureForTheClipsLength)
{
    Play("size 1280 720\nstart\nwait 60");
    const auto pack =
        support::OpenPack("talk", {{"Talk.timeline.json", R"({ "tracks": [ { "name": "Orrin", "kind": "Talk", "clips": [
        { "start": 0, "end": 1, "bubble": "map/RehearsalBubble" }, { "start": 1, "end": 2, "isRandom": true, "bubble": "map/RehearsalBubble" } ] } ] })"}});
    const auto figure = Instantiate(Assets::Find<SceneObject>("orrin/Orrin"));
    figure->SetName("Orrin");
    // A unit below the middle of the camera's view, so the figure and the bubble over it are on
    // the screen.
    figure->SetPosition(Controllers::mainCamera->Owner().Position() + Vec3(0, -1, 100));
    const auto orrin = figure->GetComponent<CharacterBaseScriptController>();
    const auto object = SceneObject::Create("Talk");
    const auto director = object->AddComponent<PlayableDirector>();
    director->timeline = Assets::Find<TimelineAsset>("talk/Talk");
    // No timeline controller is added here, so the director has to bind the track to the figure
    // itself before it plays.
    director->BindByName();
    director->Play();
    Play("wait 30");
    ASSERT_TRUE(orrin->sayDialog);
    // Keeps hold of the first bubble, so that its removal can be told apart from the second one
    // taking its place in sayDialog.
    const auto first = orrin->sayDialog;
    EXPECT_EQ(first->Owner().Find("Text")->GetComponent<Text>()->text, "Let's begin!");
    // 30 and 45 frames make 1.25 s, a quarter of a second into the second clip.
    Play("wait 45");
    EXPECT_FALSE(first) << "the line went with its clip";
    EXPECT_TRUE(orrin->sayDialog) << "a random line with no lines to draw from says the clip's own";
    ASSERT_TRUE(support::StepUntil([&] { return director->state() == PlayableDirector::State::Stopped; }, 3));
    // Gives the last bubble half a second to go after the director has stopped.
    Play("wait 30");
    EXPECT_FALSE(orrin->sayDialog) << "and the last one went with the cutscene";
}

TEST_F(Rehearsal, ASetObjectClipGivesTheBoundSpotTheLookThatMatchesItsSourcesLook)
{
    Play("size 1280 720\nstart\nwait 60");
    const auto pack = support::OpenPack("set", {{"Set.timeline.json", R"({ "tracks": [
        { "name": "garden_gate", "kind": "SetVariant", "clips": [ { "start": 0, "end": 0.5, "variantName": "v3" } ] },
        { "name": "garden_bed_east", "kind": "SetObject", "clips": [ { "start": 1, "end": 1.5, "source": "garden_gate" } ] } ] })"}});
    const auto object = SceneObject::Create("Set");
    const auto director = object->AddComponent<PlayableDirector>();
    director->timeline = Assets::Find<TimelineAsset>("set/Set");
    const auto controller = object->AddComponent<TimelineController>();
    ASSERT_TRUE(support::StepUntil([&] { return controller->initialized(); }, 1));
    // RunCutscene is given the area in the first test; here the director is played directly, so
    // the area is set by hand.
    Controllers::lua->currentMapName = "01_Area";
    director->Play();
    // The clips build on each other: the gate takes v3 from 0 s to 0.5 s, and the bed, from 1 s
    // on, follows the look that the gate has by then.
    ASSERT_TRUE(support::StepUntil([&] { return director->state() == PlayableDirector::State::Stopped; }, 3));
    Play("wait 60");
    EXPECT_EQ(FindObject("garden_gate")->GetComponent<ChangingObjectScriptController>()->textureName.value_or(""), "v3");
    const auto bed = FindObject("garden_bed_east")->GetComponent<ChangingObjectScriptController>();
    EXPECT_EQ(bed->textureName.value_or(""), "v3") << "the bed takes its own look at the place of the gate's";
}

TEST_F(Rehearsal, ABubbleOfASpeakerAboveTheScreenShowsItsTailPointingUpFromTheEdge)
{
    Play("size 1280 720\nstart\nwait 60");
    const auto figure = Instantiate(Assets::Find<SceneObject>("orrin/Orrin"));
    figure->SetName("Orrin");
    Play("wait 10");
    const auto& camera = Controllers::mainCamera;
    // The orthographic size is half the height of the view, so this puts the figure two units
    // above the upper edge.
    figure->SetPosition(camera->Owner().Position() + Vec3(0, camera->orthographicSize + 2, 100));
    const auto orrin = figure->GetComponent<CharacterBaseScriptController>();
    // As in a task's scene, where the bubble may come close to the screen's edges.
    Controllers::lua->SetIsEnded(false);
    orrin->Talk("Coming, coming! The gate sticks at this hour.", "", false, false);
    Play("wait 30");
    ASSERT_TRUE(orrin->sayDialog);
    const auto bubble = orrin->sayDialog->GetComponent<RectTransform>();
    const auto tail = orrin->sayDialog->Owner().Find("Pointer")->GetComponent<RectTransform>();
    // Heights are counted from the middle of the parent: one that is 720 high has its top at 360.
    const float top = bubble->Owner().Parent()->GetComponent<RectTransform>()->size().y / 2;
    // The pivot is a fraction of the height. A bubble at 200 with pivot 0.5 and height 100 has its
    // bottom at 150; height and a tail of 20 then reach 270, which has to stay under the top.
    const float bottom = bubble->anchoredPosition().y - bubble->pivot().y * bubble->size().y;
    EXPECT_LE(bottom + bubble->size().y + tail->size().y, top + 0.5f)
        << "the bubble keeps room for its tail below the screen's top";
    // An anchor of 1 is the upper side of the bubble, 0 would be its lower side.
    EXPECT_EQ(tail->anchorMin().y, 1) << "and the tail stands on its top side, towards the speaker";
}
