#include "story/LuaController.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "boot/loading/Controllers.h"
#include "characters/director/StageDirector.h"
#include "core/frame/Waits.h"
#include "core/log/Logger.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "cutscenes/dialogs/CharacterDialog.h"
#include "cutscenes/timeline/TimelineController.h"
#include "debug/DebugMode.h"
#include "engine/describe/Template.h"
#include "engine/routine/Time.h"
#include "engine/timeline/PlayableDirector.h"
#include "map/LocationMapController.h"
#include "map/MouseCameraController.h"
#include "services/UniversalAnalyticsController.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/records/MissionsSaveData.h"
#include "state/records/SaveData.h"
#include "story/MissionList.h"
#include "story/missions/MissionNode.h"
#include "story/rewind/CutscenesChangesManager.h"
#include "story/runner/CutsceneTransitionManager.h"
#include "story/runner/RewindFlags.h"
#include "ui/system/WindowManager.h"

#include <fmt/format.h>

namespace game
{

namespace
{

/// The pause between the tap and the first frame of a stage, so that the card's crystals land first.
constexpr float secondsBeforeStage = 0.4f;
/// How long past its own length a cutscene may play on while it waits for nobody (no dialog, window or letter stands
/// open for the player) before it counts as held for good: the longest walks it holds for take half a minute each.
constexpr float longestUnattendedPastItsLength = 120.0f;

/// Whether the player has something of the story's to answer: a dialog's lines, a window, the variant menu, a letter.
bool StoryAwaitsThePlayer(const Ref<CharacterDialog>& dialog)
{
    const auto& windows = WindowManager::existing();
    return static_cast<bool>(dialog) || (windows && windows->IsOpened(true));
}

}

void LuaController::SaveMap()
{
    if (const auto& map = Controllers::locationMap())
        map->SaveMap();
    else
        GameState::SaveAsync();
}

namespace
{

/// The stage indexes the behaviour plays, read anew before each, so that a stage counter changed by a stage is seen.
struct StageWalk
{
    int next(const MissionNode& mission, LuaController::StagesPlayBehaviour behaviour, int index) const
    {
        using Behaviour = LuaController::StagesPlayBehaviour;
        switch (behaviour)
        {
        case Behaviour::PlayCurrentStage:
            return -1;
        case Behaviour::PlayCompletedStages:
            return index + 1 < std::min(mission.GetCurrentStageOrCompleted(), mission.count()) ? index + 1 : -1;
        case Behaviour::PlayAllStages:
        case Behaviour::PlayUncompletedStages:
            return index + 1 < mission.count() ? index + 1 : -1;
        }
        return -1;
    }

    int first(const MissionNode& mission, LuaController::StagesPlayBehaviour behaviour) const
    {
        using Behaviour = LuaController::StagesPlayBehaviour;
        switch (behaviour)
        {
        case Behaviour::PlayCurrentStage:
            return mission.currentStage();
        case Behaviour::PlayCompletedStages:
            return std::min(mission.GetCurrentStageOrCompleted(), mission.count()) > 0 ? 0 : -1;
        case Behaviour::PlayAllStages:
            return mission.count() > 0 ? 0 : -1;
        case Behaviour::PlayUncompletedStages: {
            const int from = mission.GetCurrentStageOrCompleted();
            return from < mission.count() ? from : -1;
        }
        }
        return -1;
    }
};

}

void LuaController::LaunchScript(MissionNodePtr mission, bool lastMission)
{
    // Until the stage is recorded, a quit must not cost the crystals that it was paid with.
    if (mission && GameState::GetPaidStageMission() != mission->GetID())
    {
        GameState::SetPaidStage(mission->GetID(), mission->currentStage());
        GameState::SaveSync(true);
    }
    if (const auto& map = Controllers::locationMap())
        map->StartCoroutine(map->DisappearButtonInterface(true, true));
    StopAllAsyncScript();
    RunScript(std::move(mission), lastMission, StagesPlayBehaviour::PlayCurrentStage, std::nullopt, true);
}

RoutineHandle LuaController::RunScript(MissionNodePtr mission, bool lastMission, StagesPlayBehaviour behaviour,
                                       std::optional<int> targetStageIndex, bool autoRunOpeningCutscenes)
{
    const auto& map = Controllers::locationMap();
    if (lastMission && map)
        map->StartCoroutine(map->DisappearInterface());
    if (behaviour != StagesPlayBehaviour::PlayCompletedStages && !rewind::isSaveSkip() && mission)
        CheckOpenCutsceneInNextMission(mission);
    auto handle = StartCoroutine(DoString(mission, lastMission, true, behaviour, targetStageIndex, autoRunOpeningCutscenes));
    if (mission)
        GameState::SetStringGlobalVariable("MapInLastScript", mission->map());
    return handle;
}

Routine LuaController::DoString(MissionNodePtr mission, bool lastMission, bool setRunParametrs, StagesPlayBehaviour behaviour,
                                std::optional<int> targetStageIndex, bool autoRunOpeningCutscenes)
{
    const bool saveSkip = rewind::isSaveSkip();
    const bool hasTimeline = mission && mission->hasCutscenes();
    if (hasTimeline)
    {
        auto timeline = DoTimeline(lastMission, mission, behaviour, targetStageIndex, autoRunOpeningCutscenes);
        if (saveSkip)
            StartCoroutine(std::move(timeline));
        else
            co_await std::move(timeline);
    }
    if (setRunParametrs)
        SetRunParameters(mission, behaviour, lastMission ? targetStageIndex : std::nullopt);
    if (saveSkip)
        co_return;
    // Without a timeline nothing else would give the map back: the HUD would stay hidden, the camera held, and the
    // day that this mission finished would never end.
    if (!hasTimeline && lastMission)
        StartCoroutine(WaitScriptIsEndedCoroutine(mission));

    if (IsFastRun())
    {
        if (int day = -1; GameState::TryGetFinishedDay(day))
            co_await DayOver(day);
        co_await RunOpeningCutsceneIfNeed(mission);
    }

    BreakAsyncScript(mainStreamId, true);
    if (Controllers::stageDirector)
        Controllers::stageDirector->Refresh(true);
    if (!OnlySetObects && !rewind::isInstant())
    {
        SaveMap();
    }
    if (rewind::isInstant())
        co_return;
    if (setRunParametrs)
    {
        if (const auto& map = Controllers::locationMap())
            map->StartCoroutine(map->RunAfterMainScriptsCoroutine());
    }
    else if (Controllers::stageDirector)
        Controllers::stageDirector->EnqueueBehavioursForFreeCharacters();
}

Routine LuaController::DoTimeline(bool lastMission, MissionNodePtr mission, StagesPlayBehaviour behaviour,
                                  std::optional<int> targetStageIndex, bool autoRunOpeningCutscenes)
{
    SetIsEnded(false);
    PlayingData::instance().MissionStart(mission);
    const bool saveSkip = rewind::isSaveSkip();
    if (!OnlySetObects && !saveSkip)
        co_await Seconds(secondsBeforeStage);
    if (!saveSkip)
    {
        if (lastMission)
            StartCoroutine(WaitScriptIsEndedCoroutine(mission));
        else if (IsFastRun())
            StartDayOverIfNeed();
        if (autoRunOpeningCutscenes && behaviour != StagesPlayBehaviour::PlayCompletedStages && mission)
            CheckOpenCutsceneInNextMission(mission);
    }

    auto stages = RunMissionCutscene(lastMission, mission, behaviour, targetStageIndex, saveSkip);
    if (saveSkip)
    {
        StartCoroutine(std::move(stages));
        PlayingData::instance().MissionFinish();
        co_return;
    }
    co_await std::move(stages);

    const std::string area = mission ? mission->map() : currentMapName;
    if (afterMainCutScene && !afterMainCutScene->path.empty())
        co_await RunCutscene(*afterMainCutScene, area);
    if (autoRunOpeningCutscenes)
        co_await RunOpeningCutsceneIfNeed(mission);
    if (!OnlySetObects && !rewind::isInstant())
    {
        co_await NextFrame();
        GameState::ChangeLocation(area.empty() ? currentMapName : area);
        SaveMap();
    }
    if (mission && !rewind::isInstant())
        UniversalAnalyticsController::instance().MissionComplete(mission->nameForAnalytics(),
                                                                 PlayingData::instance().currentLevel(), mission->currentValue());
    StartCoroutine(DownloadAvailableBundlesIfNeedAndReplaceMaps(false));
    if (const auto& map = Controllers::locationMap())
        map->statistic.AddMissions();
    SetIsEnded(true);
    PlayingData::instance().MissionFinish();
}

Routine LuaController::RunMissionCutscene(bool lastMission, MissionNodePtr mission, StagesPlayBehaviour behaviour,
                                          std::optional<int> targetStageIndex, bool saveSkip)
{
    if (!mission)
        co_return;
    const StageWalk walk;
    for (int index = walk.first(*mission, behaviour); index >= 0; index = walk.next(*mission, behaviour, index))
    {
        if (behaviour != StagesPlayBehaviour::PlayCurrentStage && lastMission && targetStageIndex && index > *targetStageIndex)
            continue;
        if (saveSkip)
        {
            CutscenesChangesManager::instance().RewindToProcessStage(*mission, index);
            continue;
        }
        const auto cutscene = behaviour == StagesPlayBehaviour::PlayCurrentStage
                                  ? mission->currentCutscene()
                                  : mission->stages[static_cast<std::size_t>(index)].cutscenePrefab;
        // The player's own stage, paid on its card: a Level clip of its cutscene leaves the map through the runner.
        const bool playersOwn =
            behaviour == StagesPlayBehaviour::PlayCurrentStage && lastMission && !isNormalRun && !IsFastRun() && !OnlySetObects;
        if (playersOwn && std::exchange(stageCutscenePlayed, false))
            continue;
        if (stageStarting)
        {
            // The copy of the stage before goes at the frame's end, and its end state lands on the map as it goes.
            co_await NextFrame();
            stageStarting(*mission, index);
        }
        if (playersOwn)
            playersStage = mission;
        co_await RunCutscene(cutscene, mission->map(), false, false);
        playersStage = nullptr;
        if (const auto level = std::exchange(stageLevel, std::nullopt))
        {
            stageLevelCutscene = nullptr;
            co_await LeaveForLevelOfStage(*level);
        }
    }
}

Routine LuaController::RunCutscene(AssetRef<Template> cutscene, std::string map, bool setIsEnded, bool hideInterface)
{
    if (!cutscene || !cutscene->root)
    {
        Logger::LogError(map.empty() ? std::string("The cutscene to play is missing")
                                     : fmt::format("The cutscene to play on the map {0} is missing", map));
        co_return;
    }
    if (setIsEnded)
        SetIsEnded(false);
    const auto& locationMap = Controllers::locationMap();
    if (hideInterface && locationMap)
        locationMap->StartCoroutine(locationMap->DisappearInterface());
    const std::string name = cutscene->root->Name();
    DebugMode::cutscenesList().Add(name);
    if (!map.empty())
        currentMapName = map;
    // The areas, figures, objects and effects that the cutscene needs are there before its copy binds.
    if (const auto preparer = cutscene->root->GetComponent<TimelineController>())
        preparer->PreInit();

    const auto copy = Instantiate(cutscene->root);
    const auto director = copy->GetComponent<PlayableDirector>();
    const auto controller = copy->GetComponent<TimelineController>();
    SetCurrentInstantiatedCutscene(director);
    if (!director)
    {
        Logger::LogError(fmt::format("The cutscene {0} has no director to play it", name));
        // A copy that cannot play would stand on the map for good.
        Destroy(copy);
    }
    else
    {
        // An instant rewind's copy never plays, not even in the frames while its controller binds its tracks.
        if (rewind::isInstant())
        {
            director->playOnAwake = false;
            director->Stop();
        }
        if (controller)
            co_await Until([controller] { return !controller || controller->initialized(); });
        if (!rewind::isInstant() && director)
        {
            const auto finished = std::make_shared<bool>(false);
            const auto subscription = director->stopped.Subscribe([finished] { *finished = true; });
            director->Play();
            // A Level clip of the player's stage ends the play here; the copy's going leaves the map as its end would.
            // A cutscene that a clip holds for good, with nothing for the player to answer, is ended rather than left
            // to hold the story and the map for ever: it is named in the log, and its copy's going leaves the map as
            // its end would.
            const float patience = director->duration() + longestUnattendedPastItsLength;
            float unattended = 0.0f;
            co_await Until([this, finished, director, &unattended, patience, &name] {
                if (*finished || !director || (stageLevel && stageLevelCutscene == director))
                    return true;
                unattended = StoryAwaitsThePlayer(characterDialog) ? 0.0f : unattended + Time::Delta();
                if (unattended <= patience)
                    return false;
                Logger::LogError(fmt::format("The cutscene {0} held at {1:.1f} s of its {2:.1f} for {3:.0f} s with nothing "
                                             "for the player to answer, and was ended there",
                                             name, director->time(), director->duration(), unattended));
                director->Stop();
                return true;
            });
        }
        if (currentInstantiatedCutscene() == director)
            SetCurrentInstantiatedCutscene(nullptr);
        const auto& settings = ExternalSettingsDefinition::instance();
        if (controller && settings && !settings->runBackgroundBehavioursInDestroy &&
            controller->TryRunBackgroundBehavioursIfNeed())
            co_await NextFrame();
        Destroy(copy);
    }
    DebugMode::cutscenesList().Remove(name);
    if (setIsEnded)
    {
        // The copy goes at the frame's end, and its clean-up hands the scene's own figures back, which asks the map for
        // ambient scenes. The story holds until then: ended before, the map would hand one to every figure it knows
        // while the cutscene still had them stopped and hidden.
        co_await Until([copy] { return !copy; });
        SetIsEnded(true);
    }
    if (hideInterface && locationMap)
        locationMap->StartCoroutine(locationMap->AppearInterface());
}

Routine LuaController::RunCutscene(Cutscene cutscene, std::string map)
{
    const auto holder = std::make_shared<CoroutineResult<AssetRef<Template>>>();
    co_await LoadCutscenePrefabAsync(map, cutscene.path, holder);
    co_await RunCutscene(holder->Object, map, false, false);
}

Routine LuaController::LoadCutscenePrefabAsync(std::string map, std::string cutsceneName,
                                               std::shared_ptr<CoroutineResult<AssetRef<Template>>> holder)
{
    const auto bundles = AssetBundlesManager::instance();
    if (!bundles)
        co_return;
    const std::string bundle = map.empty() ? Bundles::Data::Other::prefabs() : Bundles::Data::Chapters::chapter_prefabs();
    co_await bundles->LoadResourceAsync<Template>(bundle, cutsceneName,
                                                  [holder](const AssetRef<Template>& loaded) { holder->Object = loaded; });
    if (!map.empty())
        currentMapName = map;
}

void LuaController::SetRunParameters(MissionNodePtr mission, StagesPlayBehaviour behaviour, std::optional<int> targetStageIndex)
{
    if (!mission)
        return;
    // The stage is recorded: its payment, and the level it left for, are settled by the same save.
    stageCutscenePlayed = false;
    if (GameState::GetPaidStageMission() == mission->GetID())
        GameState::SetPaidStage(-1, -1);
    switch (behaviour)
    {
    case StagesPlayBehaviour::PlayCurrentStage:
        mission->SetCurrentStage(mission->currentStage() + 1);
        MissionList::IncreaseStage(1);
        break;
    case StagesPlayBehaviour::PlayAllStages: {
        const int played = targetStageIndex ? std::min(*targetStageIndex + 1, mission->count()) : mission->count();
        mission->SetCurrentStage(played);
        MissionList::IncreaseStage(played);
        break;
    }
    case StagesPlayBehaviour::PlayUncompletedStages:
        if (!mission->completed())
        {
            // The counter moves by the stages this run marks as played.
            const int from = mission->currentStage();
            const int to = targetStageIndex ? std::min(*targetStageIndex + 1, mission->count()) : mission->count();
            MissionList::IncreaseStage(std::max(0, to - from));
            mission->SetCurrentStage(to);
        }
        break;
    case StagesPlayBehaviour::PlayCompletedStages:
        break;
    }
    if (mission->count() > 1)
    {
        GameState::saveData().missionsSaveData().idMissionInProgress = mission->GetID();
        if (mission->currentStage() < mission->count())
            return;
    }
    GameState::RunMission(mission, isNormalRun || IsFastRun() || OnlySetObects);
}

Routine LuaController::SettleInterruptedStory()
{
    // The crystals of a payment that a quit cut short in the air come back; the stage was never marked paid.
    GameState::RefundInterruptedPayment();
    co_await Until([] {
        const auto& map = Controllers::locationMap();
        return !map || map->isReady;
    });
    co_await Until([this] { return isEnded(); });
    // A stage that was paid for but cut short plays again, without a second payment.
    const int paidMission = GameState::GetPaidStageMission();
    if (paidMission != -1)
    {
        const auto mission = MissionList::FindMissionById(paidMission);
        if (mission && !mission->completed() && mission->currentStage() == GameState::GetPaidStage())
        {
            // Back from the level that the stage's cutscene left for: the stage goes on from there, and is recorded.
            stageCutscenePlayed = GameState::GetPaidStageLevel() != -1 && mission->hasCutscenes();
            if (mainCamera)
                mainCamera->Block();
            LaunchScript(mission, true);
            co_return;
        }
        GameState::SetPaidStage(-1, -1);
        GameState::SaveSync(true);
    }
    // A day's end that a quit cut short is shown again; the rewards it owed are paid once either way.
    if (const auto dayOver = StartDayOverIfNeed())
        co_await *dayOver;
    GameState::PayUnpaidDayIfNeed();
    // A chapter's window that a quit closed before its rewards were paid comes back, and pays them then.
    if (GameState::GetFinishedChapter() != -1)
    {
        co_await Until([] { return !WindowManager::existing() || !WindowManager::existing()->IsOpened(true); });
        co_await FinishChapterIfNeed();
    }
}

Routine LuaController::WaitScriptIsEndedCoroutine(MissionNodePtr /*mission*/)
{
    co_await Until([this] { return isEnded(); });
    if (const auto dayOver = StartDayOverIfNeed())
        co_await *dayOver;
    else if (const auto& map = Controllers::locationMap())
        co_await map->AppearInterface();
    const auto& map = Controllers::locationMap();
    if (mainCamera && !(map && map->isTraining))
        mainCamera->Unblock();
}

Routine LuaController::DownloadAvailableBundlesIfNeedAndReplaceMaps(bool callLoadOnMap)
{
    co_await DownloadBundlesIfNeedAndReplaceMaps(false, callLoadOnMap, nullptr);
}

RoutineHandle LuaController::LaunchStandaloneMission(MissionNodePtr mission, TypesOfSkip skip)
{
    return StartCoroutine(LaunchStandaloneMissionCoroutine(std::move(mission), skip));
}

Routine LuaController::LaunchStandaloneMissionCoroutine(MissionNodePtr mission, TypesOfSkip skip)
{
    if (!mission)
    {
        Logger::LogError("mission is null");
        co_return;
    }
    if (!mission->hasCutscenes())
    {
        Logger::LogError("mission doesn't have cutscenes");
        co_return;
    }
    if (!rewindSettings())
        SetRewindSettings(std::make_shared<RewindSettings>());
    if (skip == TypesOfSkip::Instantly)
        rewindSettings()->isInstantlyRewindActive = true;
    FreePeople(mainStreamId);
    if (const auto found = coroutineBuffer.find(mainStreamId); found != coroutineBuffer.end() && found->second)
        found->second.Stop();
    if (const auto found = secondCoroutineBuffer.find(mainStreamId); found != secondCoroutineBuffer.end() && found->second)
        found->second.Stop();
    blockedObjects.erase(mainStreamId);
    clickPoint.erase(mainStreamId);
    clickMapName.erase(mainStreamId);
    characterBuffer.erase(mainStreamId);
    const auto& map = Controllers::locationMap();
    if (map)
        map->StartCoroutine(map->DisappearButtonInterface(true, true));
    StopAllAsyncScript();
    if (map)
        map->StartCoroutine(map->DisappearInterface());
    co_await DoTimeline(true, mission, StagesPlayBehaviour::PlayAllStages, std::nullopt, true);
    rewindSettings()->isInstantlyRewindActive = false;
}

void LuaController::CompleteMissionAfterLaunch()
{
    StartCoroutine(AddMissionAfterLaunch());
}

Routine LuaController::AddMissionAfterLaunch()
{
    co_await Until([this] { return isEnded(); });
    GameState::CheckCompletedActiveMissions(true);
}

}
