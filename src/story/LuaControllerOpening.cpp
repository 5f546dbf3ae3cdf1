/*
 * Plays the cutscenes that stand between missions: those queued for later, the one that starts a
 * new game, and the openings reached through a transition. The queue is drained by a single
 * coroutine, which waits for the running stage, hides the map's interface, plays the cutscenes in
 * turn and gives the interface back. An opening is first placed in the transition manager's
 * pending slot; a run then covers the screen, starts the cutscene, uncovers the screen and empties
 * the slot. Control passes both ways, as the controller asks the manager for the transition and
 * the manager uses the controller's blackout and cutscene routines.
 */
#include "story/LuaController.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/loading/Controllers.h"
#include "core/frame/Waits.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "cutscenes/frames/BlackOutController.h"
#include "engine/describe/Template.h"
#include "engine/timeline/PlayableDirector.h"
#include "map/LocationMapCanvasController.h"
#include "map/LocationMapController.h"
#include "map/MouseCameraController.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"
#include "story/MissionList.h"
#include "story/missions/MissionNode.h"
#include "story/runner/CutsceneTransitionManager.h"
#include "story/runner/RewindFlags.h"
#include "ui/system/WindowManager.h"

namespace game
{

namespace
{

/// How long a queue of cutscenes waits at most for the windows to close.
constexpr float secondsForWindows = 3.0f;
constexpr float secondsBetweenDelayedCutscenes = 0.3f;
constexpr const char* startCutscene = "100. Start_game";
constexpr const char* startCutsceneBundle = "chapter1";
constexpr const char* startCutsceneArea = "01_Area";

// No window manager counts as no window open, so a wait built on this ends instead of hanging.
bool anyWindow(bool considerIsLoading)
{
    const auto& windows = WindowManager::existing();
    return windows && windows->IsOpened(considerIsLoading);
}

}

// Only queues the cutscene; a separate call to StartRunDelayedCutscenes plays it. One added while
// the queue is being drained joins the same run, because the loop tests the queue again after each
// cutscene.
void LuaController::AddDelayedCutscene(AssetRef<Template> cutscene)
{
    delayedCutscenes.push_back(std::move(cutscene));
}

void LuaController::StartRunDelayedCutscenes(bool runAfterMainScripts, bool waitForWindows)
{
    StartCoroutine(RunDelayedCutscenes(runAfterMainScripts, waitForWindows));
}

// Holds the story as not ended while the queue plays. With an empty queue the waits and the
// interface changes are skipped, but a requested save and the scripts that follow the main ones
// still run.
Routine LuaController::RunDelayedCutscenes(bool runAfterMainScripts, bool waitForWindows)
{
    // Must be read before the flag is cleared on the next line, or the earlier state would be lost
    // both for the wait below and for the value given back.
    const bool previousIsEnded = isEnded();
    SetIsEnded(false);
    // An empty queue gives back what it found: a stage that runs beneath it is not declared over.
    bool endedValue = previousIsEnded;
    if (!delayedCutscenes.empty())
    {
        co_await NextFrame();
        // Waits only for a stage that was already running and has not ended during the frame just
        // passed. If the story had been over from the start, there would be no stage to set the
        // flag again and the wait could hang.
        if (!previousIsEnded && !isEnded())
        {
            co_await Until([this] { return isEnded(); });
            // The stage is over, and the queue's own cutscenes now hold the story.
            SetIsEnded(false);
        }
        endedValue = true;
        // The wait ends with the last window or after three seconds, whichever comes first, so a
        // window left open delays the queue but cannot block it.
        if (waitForWindows)
            co_await WaitForSecondsOrStatus(secondsForWindows, [] { return !anyWindow(true); });
        // The camera may not exist yet, so each poll tries to pick it up. Unlike the wait for
        // windows this one has no time limit: the queue stands still until a camera is active.
        co_await Until([this] {
            if (!mainCamera)
                mainCamera = Controllers::cameraController;
            return mainCamera && mainCamera->isActive;
        });
        const auto& map = Controllers::locationMap();
        if (map)
            map->StartCoroutine(map->DisappearInterface());
        co_await Seconds(0.2f);
        if (map)
            map->StartCoroutine(map->DisappearInterface());
        // Reads the map anew on each poll, and a map that has gone counts as ready, so that
        // leaving it does not hold the queue.
        co_await Until([] {
            const auto& current = Controllers::locationMap();
            return !current || current->isReady;
        });
        co_await Seconds(0.1f);
        while (!delayedCutscenes.empty())
        {
            // Taken off the queue before it plays, so a cutscene added meanwhile simply lands
            // behind and the next pass takes the right one.
            auto cutscene = std::move(delayedCutscenes.front());
            delayedCutscenes.pop_front();
            co_await StartCoroutine(RunCutscene(std::move(cutscene), "", false, false));
            co_await Seconds(secondsBetweenDelayedCutscenes);
        }
        // A window that is still open keeps the map's interface hidden.
        if (!anyWindow(false) && map)
            co_await map->AppearInterface();
        if (mainCamera)
            mainCamera->Unblock();
    }
    // Stands outside the queue's block, so a save that was asked for is made even if nothing was
    // queued. Clearing the request keeps the next run from saving again.
    if (saveAfterDelayedCutscenes())
    {
        SaveMap();
        SetSaveAfterDelayedCutscenes(false);
    }
    if (runAfterMainScripts)
        if (const auto& map = Controllers::locationMap())
            map->StartCoroutine(map->RunAfterMainScriptsCoroutine());
    SetIsEnded(endedValue);
}

// The new game mark is cleared and saved only after the cutscene has ended, so a quit in the
// middle of it does not store the start as done.
Routine LuaController::LaunchStartMission()
{
    const auto bundles = AssetBundlesManager::instance();
    const auto cutscene = bundles ? bundles->LoadResource<Template>(startCutsceneBundle, startCutscene) : nullptr;
    co_await StartCoroutine(RunCutscene(cutscene, startCutsceneArea, true, false));
    GameState::saveData().SetNewGame(false);
    GameState::SaveSync(true);
}

// Nothing plays here: the openings are only handed to the transition manager, which waits for
// RunOpeningCutsceneIfNeed.
void LuaController::CheckOpenCutsceneInNextMission(MissionNodePtr mission)
{
    if (!mission || !cutsceneTransitionManager)
        return;
    for (auto& opening : MissionList::GetOpenCutscenesInNextMissions(mission.get()))
        cutsceneTransitionManager->SetCutscene(std::move(opening));
}

void LuaController::AddAfterMissionCutscene(CutsceneTransitionInfo info)
{
    if (cutsceneTransitionManager)
        cutsceneTransitionManager->SetCutscene(std::move(info));
}

// An instant rewind skips the transition and runs the cutscene directly. A missing mission gives
// an empty area name, not an early return.
Routine LuaController::RunOpeningCutsceneIfNeed(MissionNodePtr mission)
{
    if (!cutsceneTransitionManager)
        co_return;
    const std::string area = mission ? mission->map() : std::string();
    if (rewind::isInstant())
        co_await cutsceneTransitionManager->RunWithoutTransition(area);
    else
        co_await cutsceneTransitionManager->MakeTransitionToCutsceneIfNeed(area);
}

// Acts only for a rewind through completed stages. Each opening is set and played to its end
// before the next one is set, because the manager holds a single pending cutscene.
Routine LuaController::RunOpeningCutscenesInActiveMissionsIfNeed(std::shared_ptr<RewindSettings> settings,
                                                                 MissionNodePtr previousMission)
{
    if (!settings || settings->behaviour != StagesPlayBehaviour::PlayCompletedStages || !cutsceneTransitionManager)
        co_return;
    const auto active = MissionList::GetCachedActiveMissions();
    for (const auto& mission : active)
    {
        CutsceneTransitionInfo opening;
        if (!mission || !mission->TryGetOpeningCutscenePrefab(previousMission.get(), opening))
            continue;
        cutsceneTransitionManager->SetCutscene(std::move(opening));
        co_await cutsceneTransitionManager->RunWithoutTransition(currentMapName);
    }
}

Routine LuaController::AppearBlackOut(std::string textTag, float blackoutAppearDuration, float textAppearDuration, int textSize)
{
    if (!canvasButton)
        co_return;
    co_await canvasButton->BlackOutAppear(nullptr, blackoutAppearDuration);
    // The canvas is tested a second time because it may have gone during the fade. An empty tag
    // leaves the plain black screen.
    if (textTag.empty() || !canvasButton)
        co_return;
    if (const auto blackOut = canvasButton->GetComponentInChildren<BlackOutController>(true))
        blackOut->SetBlackOutTextSize(textSize);
    co_await canvasButton->ShowBlackOutText(textTag, textAppearDuration);
}

Routine LuaController::DisappearBlackOut(float disappearDuration)
{
    if (canvasButton)
        co_await canvasButton->BlackOutDisappear(nullptr, disappearDuration);
}

// Covers the screen, starts the cutscene beneath the cover, uncovers the screen and then waits for
// the cutscene to finish.
Routine CutsceneTransitionManager::MakeTransitionToCutsceneIfNeed(std::string map)
{
    if (!cutsceneTransitionInfo)
        co_return;
    // A copy, so that the steps after each wait go by the same values even if the slot is changed
    // in between.
    const auto pending = *cutsceneTransitionInfo;
    const bool noCutscene = !pending.cutsceneToTransition;
    // A transition may play with no cutscene behind it, but only if that was asked for and there
    // is something to show. A null cutscene with type None therefore stops here even when the
    // request is set.
    if (noCutscene && (!pending.showTransitionEvenIfCutsceneIsNull || pending.transitionType == TransitionType::None))
        co_return;
    const auto& settings = ExternalSettingsDefinition::instance();
    // Either way one frame is waited; the setting only decides whether it comes before or after
    // the cover.
    if (settings && settings->waitForFrameBeforeOpeningTransition)
    {
        co_await NextFrame();
        co_await StartOpeningCutsceneTransition();
    }
    else
    {
        co_await StartOpeningCutsceneTransition();
        co_await NextFrame();
    }
    if (pending.pauseBetweenTransitionDuration > 0.0f)
        co_await Seconds(pending.pauseBetweenTransitionDuration);
    RoutineHandle cutscene;
    const auto& lua = Controllers::lua;
    // Started but not yet awaited: waiting here would keep the screen covered until the whole
    // cutscene was over.
    if (!noCutscene && lua)
        cutscene = lua->StartCoroutine(lua->RunCutscene(pending.cutsceneToTransition, map, false, false));
    co_await StopOpeningCutsceneTransition();
    if (cutscene)
        co_await cutscene;
    // Emptied last, because StopOpeningCutsceneTransition reads the slot too. Emptied earlier, it
    // would make that routine return at once and leave the screen covered.
    cutsceneTransitionInfo.reset();
}

Routine CutsceneTransitionManager::RunWithoutTransition(std::string map)
{
    const auto& lua = Controllers::lua;
    if (!cutsceneTransitionInfo || !cutsceneTransitionInfo->cutsceneToTransition || !lua)
        co_return;
    const auto cutscene = cutsceneTransitionInfo->cutsceneToTransition;
    co_await lua->StartCoroutine(lua->RunCutscene(cutscene, map, false, false));
    cutsceneTransitionInfo.reset();
}

Routine CutsceneTransitionManager::StartOpeningCutsceneTransition()
{
    if (!cutsceneTransitionInfo)
        co_return;
    const auto pending = *cutsceneTransitionInfo;
    const auto& lua = Controllers::lua;
    switch (pending.transitionType)
    {
    case TransitionType::None:
        break;
    case TransitionType::Alpha:
        if (const auto& map = Controllers::locationMap())
            co_await map->AppearOrDisappearCharacter(LocationMapController::AppearDisappearFunction::Disappear, std::nullopt);
        break;
    case TransitionType::Blackout:
        // The empty tag makes AppearBlackOut return after the fade, so the text's duration and
        // size have no effect here.
        if (lua)
            co_await lua->AppearBlackOut("", pending.appearDuration, pending.textAppearDuration,
                                         CutsceneTransitionInfo::defaultTextSize);
        break;
    case TransitionType::BlackoutWithText:
        if (lua)
            co_await lua->AppearBlackOut(pending.blackoutTextLocaleTag, pending.appearDuration, pending.textAppearDuration,
                                         pending.blackoutTextSize);
        break;
    }
}

Routine CutsceneTransitionManager::StopOpeningCutsceneTransition()
{
    if (!cutsceneTransitionInfo || cutsceneTransitionInfo->transitionType == TransitionType::None)
        co_return;
    const auto pending = *cutsceneTransitionInfo;
    co_await NextFrame();
    // The map is shown again only once the cutscene behind the transition has begun to play.
    co_await While([] {
        const auto& lua = Controllers::lua;
        // Without a running cutscene there is no director and the wait ends at once, so a
        // transition with nothing behind it is still taken away. A director at time zero has not
        // begun and holds the cover.
        const auto director = lua ? lua->currentInstantiatedCutscene() : nullptr;
        return director && director->time() == 0.0f;
    });
    if (pending.transitionType == TransitionType::Alpha)
    {
        if (const auto& map = Controllers::locationMap())
            co_await map->AppearOrDisappearCharacter(LocationMapController::AppearDisappearFunction::Appear, std::nullopt);
    }
    else if (const auto& lua = Controllers::lua)
        co_await lua->DisappearBlackOut(pending.disappearDuration);
}

}
