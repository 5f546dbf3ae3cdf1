/*
 * Plays small timelines, written as JSON in the tests, and checks what the map, a figure and the
 * global state look like once a cutscene has played out, been destroyed early or been rewound at
 * once. The fixture sets up the stage, and its copy function turns a list of tracks into a
 * director and a controller. The tests then step time, destroy the controller's object and look at
 * what is left. A track whose target is made by the test itself gets its binding between the copy
 * and the start of play. Global variables and rewind settings outlive a single run, so they are
 * reset by hand where a run depends on them.
 */
#include "boot/loading/Controllers.h"
#include "characters/TestManor.h"
#include "characters/appearance/BaseAppearance.h"
#include "cutscenes/dialogs/CharacterDialog.h"
#include "cutscenes/dialogs/Dialog.h"
#include "cutscenes/timeline/TimelineController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "map/areas/PartMapController.h"
#include "objects/scene/SceneObjectScriptController.h"
#include "state/GameState.h"
#include "story/LuaController.h"
#include "support/Support.h"

using namespace game;

namespace
{

/// A story's cutscene on a small stage of its own: an area and a lamp of the map, and the runner that plays it.
class StoryCutscene : public testing::Test
{
protected:
    void SetUp() override
    {
        // The controller is reached through a global, so each test puts a fresh one there before a
        // cutscene is made.
        Controllers::lua = SceneObject::Create("Lua")->AddComponent<LuaController>();
        area = SceneObject::Create("01_Area")->AddComponent<PartMapController>();
        // The lamp is a child of the area, which is the path the track name "01_Area.Lamp" spells
        // out.
        lamp = SceneObject::Create("Lamp", area->OwnerRef())->AddComponent<SceneObjectScriptController>();
    }

    // The rewind settings are static: left in place, an instant rewind would carry over into the
    // next test.
    void TearDown() override { LuaController::SetRewindSettings(nullptr); }

    /// Made and bound as the runner does: the copy's start binds it, then it plays unless an instant rewind runs.
    Ref<TimelineController> Copy(const std::string& tracks, bool play = true)
    {
        // The order matters: the timeline is on the director before the controller is added, so it
        // is there when the controller starts. With play false the caller gets the director
        // stopped, to set bindings first or to leave it unplayed.
        const auto object = SceneObject::Create("Cutscene");
        director = object->AddComponent<PlayableDirector>();
        // The argument is the inside of the "tracks" array: track objects parted by commas,
        // without the brackets.
        director->timeline = TimelineAsset::Read(Data::Parse(R"({"tracks": [)" + tracks + "]}", "test"), "test");
        const auto controller = object->AddComponent<TimelineController>();
        // An EXPECT, since the ASSERT macros return without a value and cannot stand in a function
        // that returns one.
        EXPECT_TRUE(support::StepUntil([&] { return controller->initialized(); }, 1));
        if (play)
            director->Play();
        return controller;
    }

    // The lamp's last state begins at 2 s and the flag's clip at 2.5 s, so a scene stopped early
    // still owes one or both of them.
    static constexpr const char* tracks = R"(
        { "name": "01_Area", "kind": "MapBrightness", "clips": [ { "start": 0, "end": 2, "brightness": 0.4 } ] },
        { "name": "01_Area.Lamp", "kind": "Idle", "clips": [ { "start": 0.5, "end": 1, "stateName": "Lit" }, { "start": 2, "end": 3, "stateName": "Flicker" } ] },
        { "name": "Flags", "kind": "GameState", "clips": [ { "start": 2.5, "end": 3, "parameter": "LampLit", "value": true } ] })";

    Ref<LuaController> lua;
    Ref<PartMapController> area;
    Ref<SceneObjectScriptController> lamp;
    Ref<PlayableDirector> director;
};

}

TEST_F(StoryCutscene, StoppedAtAnyTimeItLeavesTheMapAsItsEndWould)
{
    // One stop before any lamp clip, one inside "Lit" (0.5 to 1), one in the gap between the
    // clips, and one inside both "Flicker" and the flag's clip.
    for (const float stopAt : {0.1f, 0.7f, 1.5f, 2.6f})
    {
        // Without this the flag set in the first round would satisfy the later ones. The lamp
        // needs no such reset: the stops from 0.7 s on all come after "Lit" has begun at 0.5 s.
        GameState::RemoveGlobalVariable("LampLit");
        const auto controller = Copy(tracks);
        support::StepSeconds(stopAt);
        engine::Destroy(controller->OwnerRef());
        support::StepSeconds(0.1f);
        EXPECT_EQ(lamp->GetIdle(), "Flicker") << "stopped at " << stopAt;
        EXPECT_TRUE(GameState::GetGlobalVariable("LampLit")) << "stopped at " << stopAt;
    }
}

TEST_F(StoryCutscene, StoppedBeforeItsCostumeClipItLeavesTheFigureInTheCostumeItEndsIn)
{
    TestManor manor;
    manor.Area("02_hall", {20.0f, 0.0f, 0.0f}, 5, 5);
    const auto orrin = manor.Put("orrin/Orrin", "Orrin", "02_hall", {2, 2});
    const auto wardrobe = orrin->GetComponent<BaseAppearancesController>();
    ASSERT_TRUE(wardrobe);
    const auto controller = Copy(R"({ "name": "Orrin", "kind": "ChangeCharacterAppearance",
        "clips": [ { "start": 2, "end": 2.5, "template": { "appearanceName": "Starry" } } ] })",
                                 false);
    director->SetBinding("Orrin", orrin->OwnerRef());
    director->Play();
    support::StepSeconds(0.5f);
    // At 0.5 s the clip, due at 2 s, has not begun. If the figure wore the costume already, the
    // last check would prove nothing.
    ASSERT_NE(wardrobe->currentAppearanceName(), "Starry") << "its costume clip is still to come";
    engine::Destroy(controller->OwnerRef());
    support::StepSeconds(0.1f);
    EXPECT_EQ(wardrobe->currentAppearanceName(), "Starry") << "the story goes on from the cutscene's end";
}

TEST_F(StoryCutscene, AnInstantRewindSettlesWhatTheTracksWouldHaveDoneAndLightsTheAreaAgain)
{
    auto settings = std::make_shared<RewindSettings>();
    settings->isInstantlyRewindActive = true;
    // Set before the copy is made, so the rewind is already active while the controller starts.
    LuaController::SetRewindSettings(settings);
    // A dark start, apart from both the clip's 0.4 and the expected 1, so the final value shows
    // which of the three won.
    GameState::SetFloatGlobalVariable("01_Area_color", 0.2f);
    const auto controller = Copy(tracks, false);
    // The director is never played here: the end state has to come from the controller's start and
    // its destruction alone.
    engine::Destroy(controller->OwnerRef());
    support::StepSeconds(0.1f);
    EXPECT_EQ(lamp->GetIdle(), "Flicker");
    EXPECT_FLOAT_EQ(GameState::GetFloatGlobalVariable("01_Area_color").value_or(0), 1) << "full brightness, whatever the clips'";
}

TEST_F(StoryCutscene, AFogClipThatOpensARoomLeavesItLitHoweverTheSceneEnds)
{
    // A sprite under the area, so that the light can be read as drawn and not only from the stored
    // variable.
    const auto wall = SceneObject::Create("Wall", area->OwnerRef())->AddComponent<SpriteRenderer>();
    // The flag's clip ends at 6 s, two seconds after the fog's, so the timeline runs on past the
    // fog and the first ending covers a stretch without any.
    constexpr const char* opening = R"({ "name": "01_Area", "kind": "Fog",
        "clips": [ { "start": 1, "end": 4, "circle": true, "circleSpeed": 1, "withDarkness": true } ] },
        { "name": "Flags", "kind": "GameState", "clips": [ { "start": 5.5, "end": 6, "parameter": "Late", "value": true } ] })";
    enum class End
    {
        Played,
        CutShort,
        InstantRewind
    };
    for (const End end : {End::Played, End::CutShort, End::InstantRewind})
    {
        const int at = static_cast<int>(end);
        // Both the stored brightness and the drawn colour go back to 0.65, since the round before
        // leaves them at 1.
        GameState::SetFloatGlobalVariable("01_Area_color", 0.65f);
        wall->color = {0.65f, 0.65f, 0.65f, 1.0f};
        auto settings = std::make_shared<RewindSettings>();
        settings->isInstantlyRewindActive = end == End::InstantRewind;
        LuaController::SetRewindSettings(end == End::InstantRewind ? settings : nullptr);
        const auto controller = Copy(opening, end != End::InstantRewind);
        if (end == End::Played)
        {
            // Two seconds in, the fog clip, which starts at 1 s, has run for one of its three
            // seconds.
            support::StepSeconds(2.0f);
            EXPECT_GT(wall->color.r, 0.65f) << "the light comes up as the fog parts";
            EXPECT_LT(wall->color.r, 1.0f) << "over the fog's seconds, not at once";
            // This makes 3.5 s in all, half a second before the fog clip ends.
            support::StepSeconds(1.5f);
            EXPECT_LT(wall->color.r, 1.0f) << "still coming up while the fog's last wisps part";
            ASSERT_TRUE(support::StepUntil([&] { return director->state() == PlayableDirector::State::Stopped; }, 10));
        }
        else if (end == End::CutShort)
            support::StepSeconds(0.5f);
        engine::Destroy(controller->OwnerRef());
        // The wait asks for the final state only, and does not demand that the light be full at
        // the moment of destruction.
        support::StepSeconds(2.5f);
        EXPECT_EQ(wall->color, (Color{1.0f, 1.0f, 1.0f, 1.0f})) << "end " << at;
        EXPECT_FLOAT_EQ(GameState::GetFloatGlobalVariable("01_Area_color").value_or(0), 1) << "end " << at;
        EXPECT_TRUE(GameState::GetGlobalVariable("01_Area_fog_disable")) << "end " << at;
    }
}

TEST_F(StoryCutscene, ADialogHoldsTheSceneInItsLastSecondUntilItIsRead)
{
    // The clip finds this dialog as "story/Hello": the name of the pack, then the file's name
    // without its endings.
    const auto pack =
        support::OpenPack("story", {{"Hello.settings.json", R"({ "class": "Dialog", "leftCharactersPriority": ["Player"],
        "says": [ { "textTag": "Hello" } ] })"}});
    Copy(R"({ "name": "Talk", "kind": "Dialog", "clips": [ { "start": 0, "end": 2, "dialog": "story/Hello" } ] })");
    // Twice the clip's length: without a hold the timeline would be over by now. Held, its time
    // has to lie from 1 s up to, but not at, 2 s.
    support::StepSeconds(4);
    EXPECT_EQ(director->state(), PlayableDirector::State::Playing);
    EXPECT_GE(director->time(), 1.0f);
    EXPECT_LT(director->time(), 2.0f);
    ASSERT_TRUE(Controllers::lua->characterDialog);
    // A tap completes a line that is still typing, and a tap on a complete line goes on, so two
    // get past a single line.
    Controllers::lua->characterDialog->Tap();
    support::StepSeconds(0.1f);
    Controllers::lua->characterDialog->Tap();
    ASSERT_TRUE(support::StepUntil([&] { return director->state() == PlayableDirector::State::Stopped; }, 3));
}

TEST_F(StoryCutscene, ADialogStaysOpenWhileAnotherClipsHoldTakesTheTimeBackBeforeItsStart)
{
    // A rain cloud plays for 2.6 s in a clip of 2 s: it holds the time within its last second, from 1 s on, while the
    // dialog that begins at 1.2 s is already open.
    const auto pack =
        support::OpenPack("story", {{"Hello.settings.json", R"({ "class": "Dialog", "leftCharactersPriority": ["Player"],
        "says": [ { "textTag": "Hello" } ] })"},
                                    {"Cloud.animator.json", R"({ "states": { "Rain": { "clip": {
        "length": 2.6, "tracks": { "Drops:*scale": [0.2, 1, 0.2] } } } } })"}});
    // The template is inactive, and the check at the end expects the cloud inactive again once its
    // rain is over.
    const auto cloud = Instantiate(support::LoadTemplate(
        R"({ "active": false, "components": { "Animator": { "controller": "story/Cloud" } }, "children": { "Drops": {} } })"));
    Copy(R"({ "name": "Cloud", "kind": "SpawnPrefab", "clips": [ { "start": 0, "end": 2 } ] },
        { "name": "Talk", "kind": "Dialog", "clips": [ { "start": 1.2, "end": 3.2, "dialog": "story/Hello" } ] })",
         false);
    director->SetBinding("Cloud", cloud);
    director->Play();
    ASSERT_TRUE(support::StepUntil([&] { return static_cast<bool>(Controllers::lua->characterDialog); }, 3));
    const auto window = Controllers::lua->characterDialog;
    // The window opens no earlier than 1.2 s, so any smaller time seen from here on means that the
    // cloud's hold has moved the time back.
    float earliest = director->time();
    // Four seconds outlast the rain's 2.6 s, and going one engine step at a time catches even a
    // brief closing or a brief jump back.
    for (int step = 0; step < 4 * engine::Time::stepsPerSecond; ++step)
    {
        support::StepSeconds(1.0f / engine::Time::stepsPerSecond);
        earliest = std::min(earliest, director->time());
        // Compared with the very window that opened first, so one closed and opened anew fails
        // too.
        ASSERT_EQ(Controllers::lua->characterDialog, window) << "the window closed, unread, " << step << " steps on";
    }
    EXPECT_LT(earliest, 1.2f) << "the cloud took the time back before the dialog's start";
    EXPECT_FALSE(cloud->ActiveSelf()) << "the cloud has played out";
    // The dialog's clip runs from 1.2 to 3.2 s, which puts the start of its last second at 2.2 s.
    EXPECT_GE(director->time(), 2.2f) << "and the dialog holds the scene in its own last second";
    window->Tap();
    support::StepSeconds(0.1f);
    window->Tap();
    ASSERT_TRUE(support::StepUntil([&] { return director->state() == PlayableDirector::State::Stopped; }, 3));
}
