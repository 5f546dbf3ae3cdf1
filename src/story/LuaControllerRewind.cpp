/*
 * Moves the story from one mission to another by playing, hurrying through or merely applying the
 * missions between them, and rebuilds the game from its save. A rewind has three phases: the start
 * turns the kind of skip into speed flags, each mission is then processed in order, and the finish
 * clears the flags and either saves the map or goes on to the reload. The flags live on the
 * controller, where the code that plays cutscenes reads them, so the finish has to be reached for
 * the game to return to normal speed. A reload tears down the map's objects, loads the save or
 * begins a new game, brings in the bundles and only then reloads the map scene.
 */
#include "story/LuaController.h"

#include "board/files/LevelType.h"
#include "boot/bundles/AssetBundlesLoader.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/loading/Controllers.h"
#include "boot/loading/LoadingController.h"
#include "characters/base/Characters.h"
#include "characters/player/PlayerController.h"
#include "core/log/Logger.h"
#include "core/services/EventManager.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/PlayableDirector.h"
#include "events/GameEventController.h"
#include "locale/LocaleController.h"
#include "map/LocationMapController.h"
#include "map/MouseCameraController.h"
#include "map/areas/MapPartsController.h"
#include "map/areas/PartMapController.h"
#include "map/hub/LocationPauseController.h"
#include "maphud/PlayButtonInterfaceController.h"
#include "server/GameCommandsManager.h"
#include "state/GameState.h"
#include "state/LocationsRestoreStatus.h"
#include "state/PlayingData.h"
#include "state/fixes/SavesFixesManager.h"
#include "state/records/SaveData.h"
#include "story/MissionList.h"
#include "story/missions/MissionNode.h"
#include "story/rewind/CutscenesChangesManager.h"
#include "story/runner/CutsceneTransitionManager.h"
#include "story/runner/RewindFlags.h"

namespace game
{

namespace
{

constexpr float secondsAroundMission = 1.0f;
constexpr const char* mapScene = "LocationMap";

// What one kind of skip means for the run: the time scale and the flags that RewindToStart copies
// to the controller and the settings.
struct SkipSpeed
{
    float timeScale;
    bool normalRun;
    bool fastRun;
    bool onlySetObjects;
    bool instant;
};

// Speed and flags do not rise together. Fastx5 runs at scale 5 as a fast run, while MaxFast has
// scale 2 but also only sets objects. Instantly and Save give the same result, so a fallback from
// Save to Instantly leaves the flags right.
SkipSpeed SpeedOf(TypesOfSkip skip)
{
    switch (skip)
    {
    case TypesOfSkip::Normal:
        return {1.0f, true, false, false, false};
    case TypesOfSkip::Fastx2:
        return {2.0f, true, false, false, false};
    case TypesOfSkip::Fastx5:
        return {5.0f, false, true, false, false};
    case TypesOfSkip::Fastx10:
        return {10.0f, false, true, false, false};
    case TypesOfSkip::MaxFast:
        return {2.0f, false, true, true, false};
    case TypesOfSkip::Instantly:
    case TypesOfSkip::Save:
        return {1.0f, false, true, true, true};
    }
    // A value outside the listed kinds gets normal time and no flag.
    return {1.0f, false, false, false, false};
}

// The pointers own nothing and hold only while the given list keeps its missions alive. Null
// entries are passed on as null.
std::vector<MissionNode*> Raw(const std::vector<MissionNodePtr>& missions)
{
    std::vector<MissionNode*> raw;
    for (const auto& mission : missions)
        raw.push_back(mission.get());
    return raw;
}

Ref<LoadingController> MapLoader()
{
    const auto& map = Controllers::locationMap();
    return map ? map->GetComponent<LoadingController>() : nullptr;
}

// Without a loader no scene is loaded and the call does nothing.
void ReloadMapScene(const Ref<LoadingController>& loader)
{
    if (loader)
        loader->Loading(LevelType::None, -1, mapScene, "", false, true);
}

}

std::optional<RoutineHandle> LuaController::RewindTo(MissionNodePtr startMission, MissionNodePtr endMission,
                                                     std::shared_ptr<RewindSettings> settings,
                                                     std::shared_ptr<LocationsRestoreStatus> restoreStatus)
{
    // An empty result tells the caller that no rewind was started and there is nothing to wait
    // for. A normal run is tested by its own flag beside the general check.
    if (IsRewind() || isNormalRun || !settings)
        return std::nullopt;
    SetRewindSettings(settings);
    return StartCoroutine(
        RewindToCoroutine(std::move(startMission), std::move(endMission), std::move(settings), std::move(restoreStatus)));
}

std::optional<RoutineHandle> LuaController::RewindToStandalone(MissionNodePtr previousMission, MissionNodePtr missionToRun,
                                                               std::shared_ptr<RewindSettings> settings,
                                                               std::shared_ptr<LocationsRestoreStatus> restoreStatus)
{
    if (IsRewind() || isNormalRun || !settings)
        return std::nullopt;
    SetRewindSettings(settings);
    return StartCoroutine(RewindToStandaloneCoroutine(std::move(previousMission), std::move(missionToRun), std::move(settings),
                                                      std::move(restoreStatus)));
}

// One mission without baked changes is enough to switch the whole rewind to Instantly. Returns
// true when it has switched, so that the caller can drop work that relies on the baked changes.
bool LuaController::FallbackToInstantlyIfNeed(RewindSettings& settings, const std::vector<MissionNodePtr>& missions)
{
    if (CutscenesChangesManager::instance().AreAllMissionsBaked(Raw(missions)))
        return false;
    Logger::LogError("Not all missions are baked in changes, fallback to instantly");
    settings.skip = TypesOfSkip::Instantly;
    // The settings kept by the controller are changed as well, since they may be another object
    // than the one passed in.
    if (const auto& current = rewindSettings())
        current->skip = TypesOfSkip::Instantly;
    return true;
}

// Gathers the missions between the two given ones, runs them through RewindToProcessMission in
// order and closes with RewindToFinish. An empty list still goes through the start and the finish,
// so the flags are set and cleared as usual.
Routine LuaController::RewindToCoroutine(MissionNodePtr startMission, MissionNodePtr endMission,
                                         std::shared_ptr<RewindSettings> settings,
                                         std::shared_ptr<LocationsRestoreStatus> restoreStatus)
{
    // The missions of the list link to their days' graphs, which go with their chapter once the story has passed it: the
    // chapters stay loaded until the rewind is over.
    const auto chapters = MissionList::GetAllChapters();
    co_await RewindToStart(settings);
    // Replaying completed stages walks missions already started or completed; any other behaviour
    // walks those still uncompleted.
    const bool completedStatus = settings->behaviour == StagesPlayBehaviour::PlayCompletedStages;
    const auto filter =
        completedStatus ? MissionList::MissionSearchFilter::StartedOrCompleted : MissionList::MissionSearchFilter::Uncompleted;
    const auto missions =
        MissionList::GetPreviousMission(startMission.get(), endMission.get(), filter, settings->includeMission, false);
    FallbackToInstantlyIfNeed(*settings, missions);

    const auto& external = ExternalSettingsDefinition::instance();
    // The kind of skip is tested after the fallback above, so a Save rewind that has just become
    // Instantly does not enter. Completed stages with no start mission are left out too: the main
    // list then has no lower bound of its own.
    if (settings->skip == TypesOfSkip::Save && (!completedStatus || startMission) && external &&
        external->useAdditionalRewindIfSaveType)
    {
        const auto earlier = MissionList::GetPreviousMission(
            nullptr, startMission.get(), MissionList::MissionSearchFilter::StartedOrCompleted, !startMission, false);
        // If an earlier mission is not baked, the skip becomes Instantly and none of the earlier
        // ones are applied; the main loop below then waits for each mission.
        if (!FallbackToInstantlyIfNeed(*settings, earlier))
        {
            for (const auto& mission : earlier)
                StartCoroutine(RunMissionCutscene(false, mission, StagesPlayBehaviour::PlayCompletedStages, std::nullopt, true));
            CutscenesChangesManager::instance().UnsetProcessedFlags();
        }
    }

    MissionNodePtr previous;
    int counter = 0;
    const int total = static_cast<int>(missions.size());
    for (const auto& mission : missions)
    {
        ++counter;
        auto process =
            RewindToProcessMission(settings, restoreStatus, mission, previous, counter == 1, counter == total, completedStatus);
        // On a Save rewind the mission is started and not waited for. The waits inside
        // RewindToProcessMission are each skipped for Save, either directly or because Save sets
        // the instant flag, so the loop runs through the list without giving up a frame there.
        if (settings->skip == TypesOfSkip::Save)
            StartCoroutine(std::move(process));
        else
            co_await std::move(process);
        // Progress is written after the mission's turn: with four missions it reads 2 of 4 once
        // the second has been handled.
        if (restoreStatus)
        {
            restoreStatus->RewindCurrentIndex = std::max(1, counter);
            restoreStatus->RewindMaxIndex = total;
        }
        // The next mission's opening is looked up by the mission before it, and the last one is
        // handed to the finish for the openings of the active missions.
        previous = mission;
    }
    co_await RewindToFinish(settings, restoreStatus, previous);
}

// Runs a single mission without searching the list. It counts as both first and last, so it hides
// the map's buttons and obeys the target stage index, and progress goes straight to 1 of 1.
Routine LuaController::RewindToStandaloneCoroutine(MissionNodePtr previousMission, MissionNodePtr missionToRun,
                                                   std::shared_ptr<RewindSettings> settings,
                                                   std::shared_ptr<LocationsRestoreStatus> restoreStatus)
{
    co_await RewindToStart(settings);
    co_await RewindToProcessMission(settings, restoreStatus, missionToRun, previousMission, true, true,
                                    settings->behaviour == StagesPlayBehaviour::PlayCompletedStages);
    if (restoreStatus)
        restoreStatus->RewindCurrentIndex = restoreStatus->RewindMaxIndex = 1;
    co_await RewindToFinish(settings, restoreStatus, previousMission);
}

Routine LuaController::RewindToStart(std::shared_ptr<RewindSettings> settings)
{
    GameEventController::StopChecking();
    // Taken before any mission is processed, because the finish settles the days between this one
    // and the day then reached.
    dayBeforeRewind = MissionList::GetDay();
    const SkipSpeed speed = SpeedOf(settings->skip);
    Time::SetScale(speed.timeScale);
    isNormalRun = speed.normalRun;
    isFastRun = speed.fastRun;
    OnlySetObects = speed.onlySetObjects;
    settings->isInstantlyRewindActive = speed.instant;
    if (mainCamera)
        mainCamera->isBlocked = false;
    if (settings->behaviour != StagesPlayBehaviour::PlayCompletedStages)
        GameState::CheckCompletedActiveMissions(true);
    // A cutscene already playing would otherwise run on beside the end states that an instant
    // rewind sets.
    if (settings->isInstantlyRewindActive && currentInstantiatedCutscene())
        currentInstantiatedCutscene()->Stop();
    if (settings->skip == TypesOfSkip::Save)
        CutscenesChangesManager::instance().RewindToStart();
    // Nothing is waited for here; the co_return makes the function a coroutine, so callers can
    // await it like the other phases.
    co_return;
}

// Plays the mission's opening if one is due, adds up its stages, runs its script and marks the
// result. A null mission is passed over with no effect.
Routine LuaController::RewindToProcessMission(std::shared_ptr<RewindSettings> settings,
                                              std::shared_ptr<LocationsRestoreStatus> restoreStatus, MissionNodePtr runMission,
                                              MissionNodePtr previousMission, bool firstMission, bool lastMission,
                                              bool completedStatus)
{
    if (!runMission)
        co_return;
    const bool save = settings->skip == TypesOfSkip::Save;
    CutsceneTransitionInfo opening;
    if (!save && settings->autoRunOpeningCutscenes && settings->behaviour == StagesPlayBehaviour::PlayCompletedStages &&
        cutsceneTransitionManager && runMission->TryGetOpeningCutscenePrefab(previousMission.get(), opening))
    {
        cutsceneTransitionManager->SetCutscene(std::move(opening));
        co_await cutsceneTransitionManager->RunWithoutTransition(currentMapName);
    }
    // Changed only after the opening, which is therefore run with the area that was current before
    // this mission.
    currentMapName = runMission->map();
    // The stages' values add up in both counters. For stages of 2 and 3 at level 10 the level is
    // set to 12 and then to 15, and the crystals grow by 5.
    for (const auto& stage : runMission->stages)
    {
        if (settings->increaseMatch3Level)
            PlayingData::instance().SetCurrentLevel(PlayingData::instance().currentLevel() + stage.value, true);
        if (restoreStatus)
            restoreStatus->PotentiallySpentCrystals += stage.value;
    }
    const auto& map = Controllers::locationMap();
    if (!save && firstMission && map)
        map->StartCoroutine(map->DisappearButtonInterface(true, true));
    // Asynchronous scripts left from the mission before are stopped ahead of the new script, so
    // they cannot act on the map while it runs.
    StopAllAsyncScript();
    const bool instant = settings->isInstantlyRewindActive;
    if (!instant)
        co_await Seconds(secondsAroundMission);
    const auto run =
        RunScript(runMission, lastMission, settings->behaviour, settings->targetStageIndex, settings->autoRunOpeningCutscenes);
    if (!save)
        co_await run;
    if (!instant)
        co_await Seconds(secondsAroundMission);
    else if (!save)
        co_await NextFrame();
    // The script's return is not taken as the end of the story: the next mission must wait until
    // the ended flag is set as well.
    if (!save)
        co_await Until([this] { return isEnded(); });
    // With a target stage the last mission is stopped partway and must stay uncompleted, while
    // those before it are completed. For three missions and a target stage, the first two get true
    // and the third false. Playing the current stage, or replaying completed ones, completes none.
    const bool setMissionToComplete = !(settings->targetStageIndex && lastMission) && !completedStatus &&
                                      settings->behaviour != StagesPlayBehaviour::PlayCurrentStage;
    GameState::CheckCompletedMissionInRewind(runMission, true, setMissionToComplete);
}

// Undoes what RewindToStart set up, then keeps the outcome. A Save rewind finishes the recorded
// changes and may reload from the save; the other kinds have changed the map itself, so they save
// it.
Routine LuaController::RewindToFinish(std::shared_ptr<RewindSettings> settings,
                                      std::shared_ptr<LocationsRestoreStatus> restoreStatus, MissionNodePtr previousMission)
{
    const bool save = settings->skip == TypesOfSkip::Save;
    if (restoreStatus)
        MissionList::SafeRepeatedlyCheckForNewDay(true, false);
    // Comes before the time scale and the flags are put back, so these openings still play at the
    // rewind's speed.
    if (!save && settings->autoRunOpeningCutscenes)
        co_await RunOpeningCutscenesInActiveMissionsIfNeed(settings, previousMission);
    Time::SetScale(1.0f);
    if (const auto& map = Controllers::locationMap(); map && map->playButton)
        if (const auto button = map->playButton.As<PlayButtonInterfaceController>())
            button->SetText();
    if (!save && settings->secondsToWaitAfterRewind > 0.0f)
        co_await Seconds(settings->secondsToWaitAfterRewind);
    // Lowered only after the pause above, so the rewind still counts as running while it lasts.
    isFastRun = false;
    settings->isInstantlyRewindActive = false;
    // The controller may hold other settings than those passed in, and an instant flag left there
    // would outlast the rewind.
    if (const auto& current = rewindSettings())
        current->isInstantlyRewindActive = false;
    isNormalRun = false;
    OnlySetObects = false;
    // The days that the rewind played through leave nothing for the next start to show or pay: as the player would have,
    // it has seen each one's end (and been paid at the speeds that show it) or passed it unseen.
    GameState::SettleDaysPassedByRewind(dayBeforeRewind, MissionList::GetDay());
    if (save)
    {
        CutscenesChangesManager::instance().RewindToFinish();
        if (settings->reloadAfterSaveRewind)
            co_await ReloadFromSave(false, false, false);
        else
        {
            // The stages applied without playing leave the story held and the map's buttons hidden; the map that stays
            // must answer the player again.
            SetIsEnded(true);
            if (const auto& map = Controllers::locationMap())
                map->StartCoroutine(map->AppearInterface());
        }
    }
    else
    {
        // A rewind that sets end states marks no area as it goes (its stages skip the save of their area): every area
        // is kept, so that what it rebuilt is still there at the next start.
        for (const auto& [name, area] : LocationMapController::partMaps)
            GameState::ChangeLocation(name);
        // Follows the marking of the areas, which has to be in place for this save to include
        // them.
        SaveMap();
        GameEventController::StartChecking();
        // The map stays: its buttons, which the rewind's stages hid, come back, or the player could go nowhere.
        if (const auto& map = Controllers::locationMap())
            map->StartCoroutine(map->AppearInterface());
    }
}

// Rebuilds the game from its save, or as a new game if that is asked for or the save cannot be
// read. The fixes are relaunched only for a loaded save; a new game ignores that request.
Routine LuaController::ReloadFromSave(bool needToRewind, bool relaunchSavesFixes, bool newGame)
{
    GameEventController::StopChecking();
    const auto loader = MapLoader();
    // Without a map there is no loader: the state is still rebuilt, but there is no loading
    // screen, and the scene reload at the end does nothing.
    if (loader)
    {
        loader->SelectBundleLoading();
        co_await loader->LoadingScreenAppear();
    }
    LocaleController::instance().isLoadedFromBundles = false;
    // Asks for no scene change, since the scene may be reloaded only after the save and the
    // bundles below are in place.
    ResetGame(false);
    GameState::saveIsLoaded = false;
    GameState::saveData().SetNewGame(false);
    // The order of the test matters: for a requested new game the load is not even tried.
    if (!newGame && !GameState::StartLoad(LoadType::FromRecAndBackups))
    {
        // The backups failed too. The new game keeps the files that could not be read aside before it replaces them.
        Logger::LogError("Не удалось загрузить сохранение", "ReloadFromSave");
        newGame = true;
    }
    if (newGame)
        NewGame(false);
    else
    {
        GameState::saveIsLoaded = true;
        if (relaunchSavesFixes)
        {
            SavesFixesManager::instance().ReloadAll();
            co_await SavesFixesManager::instance().RunCommandsForMoment(RemoteCommandMoment::AfterLocation);
        }
    }

    const auto bundles = AssetBundlesManager::instance();
    if (const auto bundleLoader = bundles ? bundles->loader : nullptr)
    {
        const auto& settings = ExternalSettingsDefinition::instance();
        // Just one of the three downloads runs. A coming rewind is tested first, so unused bundles
        // are not deleted then, even if the setting asks for it.
        if (needToRewind)
            co_await bundleLoader->DownloadAvailableBundlesWhileImporting(false);
        else if (settings && settings->deleteUnusedBundlesInNewGame)
            co_await bundleLoader->DownloadAvailableDeleteUnusedBundles(false);
        else
            co_await bundleLoader->DownloadAvailableBundlesIfNeed(false);
    }

    if (newGame)
    {
        LocaleController::instance().LoadChapterText(1);
        MissionList::ResetCurrentState();
    }
    else
    {
        // The load begun by StartLoad is completed only here, after the bundles have been fetched.
        GameState::EndLoad();
        const auto& settings = ExternalSettingsDefinition::instance();
        if (settings && settings->resetFinishedDayAfterRewind)
            GameState::ResetFinishedDay();
        if (needToRewind)
            GameState::needToRewind = true;
    }
    // The last step, because the new scene is to find the state, the texts and the bundles ready.
    ReloadMapScene(loader);
}

void LuaController::NewGame(bool changeScene)
{
    ResetGame(changeScene);
    GameState::NewGame(GameState::GetPlayerName(true));
}

// Clears the load marks and destroys what the map holds, but leaves the choice of save or new game
// to the caller. The static references are emptied along with the objects, as they would otherwise
// outlive the scene.
void LuaController::ResetGame(bool changeScene)
{
    GameState::isLoadedFromSave = false;
    LocationMapController::isLoad = false;
    if (pauseController)
        pauseController->UnpauseLocation();
    ResetEffects();
    ResetPlayer();
    ResetPartMaps();
    // Must come before the characters and the map are reset. It tests both of their roots, and
    // those calls empty them, so placed later it would search the scene each time.
    HardResetCharacterGroupControllers();
    ResetCharacters();
    ResetMap();
    EventManager::ClearAllEvents();
    GameEventController::ClearRunningEvents();
    if (changeScene)
        ReloadMapScene(MapLoader());
}

void LuaController::ResetEffects()
{
    // A copy of the list, so the loop stays valid even if deleting an effect takes it out of the
    // saved one.
    const auto effects = GameState::saveData().locationsSetSaveData().effectsList;
    for (const auto& effect : effects)
        LocationMapController::DeleteEffect(effect.parent, effect.name, true);
}

void LuaController::ResetPlayer()
{
    // With no registered player the scene is searched, inactive objects included, so that a stray
    // one does not remain.
    if (Controllers::Player)
        Destroy(Controllers::Player->OwnerRef());
    else
        for (const auto& player : FindComponents<PlayerController>(true))
            Destroy(player->OwnerRef());
    Controllers::Player = nullptr;
}

void LuaController::ResetPartMaps()
{
    for (const auto& [name, area] : LocationMapController::partMaps)
        if (area)
            Destroy(area->OwnerRef());
    // Cleared after the loop, which needs the entries to find the objects; kept, they would refer
    // to destroyed areas.
    LocationMapController::partMaps.clear();
}

void LuaController::HardResetCharacterGroupControllers()
{
    // With both roots present the groups are left to the two resets that follow. If either is
    // missing, groups may stand outside them and are destroyed one by one.
    if (Controllers::Characters && Controllers::Map)
        return;
    for (const auto& group : FindComponents<CharacterGroupController>(true))
        Destroy(group->OwnerRef());
}

void LuaController::ResetCharacters()
{
    if (!Controllers::Characters)
        return;
    // The children are destroyed before their root, while the root can still list them.
    for (const auto& child : Controllers::Characters->ChildList())
        Destroy(child);
    Destroy(Controllers::Characters);
    Controllers::Characters = nullptr;
}

void LuaController::ResetMap()
{
    if (Controllers::Map)
        Destroy(Controllers::Map);
    Controllers::Map = nullptr;
}

}
