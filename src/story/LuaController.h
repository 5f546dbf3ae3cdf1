#pragma once

#include "core/Game.h"
#include "core/geometry/UPoint.h"
#include "story/missions/NodeRefs.h"
#include "story/runner/Cutscene.h"
#include "story/runner/RewindSettings.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class PlayableDirector;
}

namespace game
{
template <class T>
struct CoroutineResult;
class CharacterBaseScriptController;
class CharacterDialog;
class CutsceneTransitionManager;
class Dialog;
class FinishDayController;
class LetterInfo;
class LoadingController;
class LocationMapCanvasController;
class LocationPauseController;
class MouseCameraController;
struct ActionScript;
struct CutsceneTransitionInfo;
struct LocationsRestoreStatus;
struct XmlScript;
enum class ScriptsPriority;

/// The story's runner on the map: it plays the stages of missions as cutscenes, keeps the queue of cutscenes that wait
/// for a quiet moment, replays the story for a rewind, runs the end of a day and of a chapter, and offers the story
/// commands that the cutscenes' tracks call.
///
/// Every running command sequence is a stream known by its id. Stream 0 is the main story: every cutscene and story
/// command runs on it. The characters a stream holds carry its priority until it is broken.
///
/// Its start, focus and destroy hooks come with their bodies: the start calls Init, a change of focus goes to the pause
/// controller, and the destruction breaks every stream.
class LuaController final : public Component
{
public:
    using StagesPlayBehaviour = game::StagesPlayBehaviour;

    /// The stream of the main story.
    static constexpr int mainStreamId = 0;
    /// The stream ids wrap round to 1 past it.
    static constexpr int maxStreamId = 100000;

    static void Describe(Description<LuaController>& d);
    void OnStart() override;
    void OnDestroy() override;
    /// Registers the runner and makes what is missing. It may run more than once and makes nothing twice.
    void Init();
    /// Starts a routine on the runner as a tracked one, named by its function, so that the testers' routines page lists
    /// it and can stop it. Every routine that the runner starts goes through here.
    RoutineHandle StartCoroutine(Routine routine);

    /// A fast or end-state rewind runs. False without a runner.
    static bool IsRewind();
    static std::shared_ptr<RewindSettings>& rewindSettings() { return currentRewindSettings; }
    static void SetRewindSettings(std::shared_ptr<RewindSettings> settings) { currentRewindSettings = std::move(settings); }
    bool IsFastRun() const { return isFastRun; }
    /// No story script runs.
    bool isEnded() const { return ended; }
    void SetIsEnded(bool value) { ended = value; }
    /// Captures the map into the save and writes it.
    static void SaveMap();
    /// Told as each stage that a run or a rewind plays is about to play (the mission, the stage's index), once what the
    /// stage before it left on the map has settled. The recorder of the baked changes listens.
    static inline std::function<void(const MissionNode&, int)> stageStarting;
    void BlockCamera();
    void UnblockCamera();
    /// With a parent, its child of that name; without, the scene object of that name anywhere; then its component.
    template <class T>
    static Ref<T> FindObject(const std::string& name, const Ref<RectTransform>& parent)
    {
        const auto object = FindSceneObject(name, parent);
        return object ? object->GetComponent<T>() : nullptr;
    }
    static Ref<SceneObject> FindSceneObject(const std::string& name, const Ref<RectTransform>& parent);

    // Streams.
    int NextId();
    /// Main for stream 0; Background for one without a priority of its own.
    ScriptsPriority GetPriority(int streamId) const;
    void BlockCharacter(int streamId, const Ref<CharacterBaseScriptController>& character, ScriptsPriority scriptPriority);
    void BlockCharacterInMainScript(int streamId, const Ref<CharacterBaseScriptController>& character);
    void MapBlockCharacter(const ActionScript& action, int streamId);
    /// "this" and an index stand for the stream's characters; any other name stays as it is.
    std::string GetCharacterIdInList(const std::string& idInListOrName, int streamId) const;
    bool CheckIsBuzy(int streamId, ScriptsPriority priority) const;
    bool CheckIsPath(int streamId) const;
    void FreePeople(int streamId);
    /// Does nothing for stream 0 unless it is finished.
    void BreakAsyncScript(int streamId, bool isFinish);
    void StopAllAsyncScript();
    void BreakAllAsyncScript();
    void BreakAllStreamWithThisCharacter(const Ref<CharacterBaseScriptController>& character, bool noDestroySayDialog);
    RoutineHandle AddSecondCoroutine(int streamId, Routine routine);
    bool CheckScriptPriority(const Ref<CharacterBaseScriptController>& character, ScriptsPriority priority) const;
    /// False when the character has that priority already; CharacterClick keeps its bubble. The streams that hold the
    /// character are broken, except those at the priority the request came with (the request's own).
    bool SetScriptPriority(const Ref<CharacterBaseScriptController>& character, ScriptsPriority priority,
                           std::optional<ScriptsPriority> requestedAt = std::nullopt);
    /// Some stream of that priority lists the character.
    bool HoldsAt(const Ref<CharacterBaseScriptController>& character, ScriptsPriority priority) const;
    int GetStreamIdByObject(const std::string& objectName) const;
    /// Where the stream's figure is to stand by the object it walks to, in order, and the object's area.
    void SetClickPoints(int streamId, std::deque<UPoint> points, const std::string& mapName)
    {
        clickPoint[streamId] = std::move(points);
        clickMapName[streamId] = mapName;
    }

    // Cutscenes that wait, and opening cutscenes.
    void AddDelayedCutscene(AssetRef<Template> cutscene);
    /// Holds isEnded false from start to end.
    Routine RunDelayedCutscenes(bool runAfterMainScripts, bool waitForWindows);
    void StartRunDelayedCutscenes(bool runAfterMainScripts, bool waitForWindows);
    /// The opening of a new game. Once it is over the game is no longer new, and is saved.
    Routine LaunchStartMission();
    void CheckOpenCutsceneInNextMission(MissionNodePtr mission);
    void AddAfterMissionCutscene(CutsceneTransitionInfo info);
    Routine RunOpeningCutsceneIfNeed(MissionNodePtr mission);
    Routine RunOpeningCutscenesInActiveMissionsIfNeed(std::shared_ptr<RewindSettings> settings, MissionNodePtr previousMission);
    Routine AppearBlackOut(std::string textTag, float blackoutAppearDuration, float textAppearDuration, int textSize);
    Routine DisappearBlackOut(float disappearDuration);

    // Rewind.
    /// None while a rewind runs. From the start of the story when there is no start mission.
    std::optional<RoutineHandle> RewindTo(MissionNodePtr startMission, MissionNodePtr endMission,
                                          std::shared_ptr<RewindSettings> settings,
                                          std::shared_ptr<LocationsRestoreStatus> restoreStatus);
    std::optional<RoutineHandle> RewindToStandalone(MissionNodePtr previousMission, MissionNodePtr missionToRun,
                                                    std::shared_ptr<RewindSettings> settings,
                                                    std::shared_ptr<LocationsRestoreStatus> restoreStatus);
    /// A Save rewind over missions that are not all baked becomes an Instantly one.
    static bool FallbackToInstantlyIfNeed(RewindSettings& settings, const std::vector<MissionNodePtr>& missions);
    /// Loads with the backups as the boot does; only when that fails too does it go on as a new game, keeping aside the
    /// files that failed.
    Routine ReloadFromSave(bool needToRewind, bool relaunchSavesFixes, bool newGame);
    void NewGame(bool changeScene);
    void ResetGame(bool changeScene);
    static void ResetEffects();
    static void ResetPlayer();
    static void ResetPartMaps();
    static void HardResetCharacterGroupControllers();
    static void ResetCharacters();
    static void ResetMap();

    // The end of a day and of a chapter.
    /// None when no finished day is recorded.
    std::optional<RoutineHandle> StartDayOverIfNeed();
    Routine DayOver(int finishedDayNumber);
    Routine ShowFinishDayScreen(int finishedDayNumber);
    Routine FinishChapterIfNeed();
    Routine ShowFinishChapterWindow(int chapterToShowWindow);
    /// None when no new day has begun.
    std::optional<RoutineHandle> StartMakeTransitionToNextDayIfNeed(int finishedDayNumber);
    Routine MakeTransitionToNextDayIfNeed();
    /// The passage when no new day follows; a caption, when there is one, shows on its card in the dark.
    Routine ShowBlackout(std::string captionTag = "");
    void StartTestShowFinishDayScreen();
    void StartShowFinishChapterWindow(int chapterNumber);
    void ChangeDay(int day);

    // A mission's stages.
    /// The tap on a task card.
    void LaunchScript(MissionNodePtr mission, bool lastMission);
    RoutineHandle RunScript(MissionNodePtr mission, bool lastMission, StagesPlayBehaviour behaviour,
                            std::optional<int> targetStageIndex, bool autoRunOpeningCutscenes);
    Routine DoString(MissionNodePtr mission, bool lastMission, bool setRunParametrs, StagesPlayBehaviour behaviour,
                     std::optional<int> targetStageIndex, bool autoRunOpeningCutscenes);
    Routine DoTimeline(bool lastMission, MissionNodePtr mission, StagesPlayBehaviour behaviour,
                       std::optional<int> targetStageIndex, bool autoRunOpeningCutscenes);
    /// Under saveSkip no cutscene plays: each stage's baked end state is applied.
    Routine RunMissionCutscene(bool lastMission, MissionNodePtr mission, StagesPlayBehaviour behaviour,
                               std::optional<int> targetStageIndex, bool saveSkip);
    /// Plays a copy of the template on that area. A copy that has no director is destroyed at once.
    Routine RunCutscene(AssetRef<Template> cutscene, std::string map, bool setIsEnded, bool hideInterface);
    Routine RunCutscene(Cutscene cutscene, std::string map);
    Routine LoadCutscenePrefabAsync(std::string map, std::string cutsceneName,
                                    std::shared_ptr<CoroutineResult<AssetRef<Template>>> holder);
    /// Advances the stage and completes the mission.
    void SetRunParameters(MissionNodePtr mission, StagesPlayBehaviour behaviour, std::optional<int> targetStageIndex);
    /// Waits for the end of the run and finishes it for the player. It also runs for a mission without cutscenes.
    Routine WaitScriptIsEndedCoroutine(MissionNodePtr mission);
    Routine DownloadAvailableBundlesIfNeedAndReplaceMaps(bool callLoadOnMap);
    Routine DownloadBundlesIfNeedAndReplaceMaps(bool requiredOnly, bool callLoadOnMap,
                                                std::shared_ptr<CoroutineResult<bool>> downloadStarted);
    RoutineHandle LaunchStandaloneMission(MissionNodePtr mission, TypesOfSkip skip);
    void CompleteMissionAfterLaunch();
    /// A cutscene's Level clip starts a match-3 level. In the stage that the player paid for, the cutscene gives way to
    /// the level, what it leaves lands on the map, and the stage is recorded as the player comes back to the map (after a
    /// quit too); any other cutscene leaves for the level at once. Nothing while a rewind runs, or without a map.
    void StartLevel(int level);

    // Story commands of the tracks.
    Routine MapChangeObject(ActionScript action, bool showTutorial);
    /// Sets the changing object to its first variant without the window, and saves its area.
    void ChangeObjectInRewind(const ActionScript& action, bool isInMixer);
    void ChangeObjectInRewind(bool isInMixer, const std::string& objectName, const std::string& parameter);
    Routine MapSetObject(ActionScript action);
    /// Gives a spot (and the others named, comma-separated) the look that stands where its source's chosen look stands,
    /// and saves its area; false when either is missing.
    bool FollowLook(const std::string& targetName, const std::string& sourceName, const std::string& others);
    /// Waits until the letter has gone; in a fast run it closes at once.
    Routine MapLetter(AssetRef<LetterInfo> letterInfo);
    Routine AppearDialogs(AssetRef<Dialog> dialog, bool isLeft);
    Routine DisappearDialogs(ActionScript action, bool isLeft);
    Routine EnterName(ActionScript action);
    void AddEffect(const ActionScript& action, const MissionNode* mission, bool async);
    void DeleteEffect(const ActionScript& action, const MissionNode* mission);
    void CharacterDelete(const ActionScript& action, int streamId);
    void MapActivate(const ActionScript& action);
    void MapActivate(const std::string& mapName);
    /// Ends once the character has stood still for the cooldown, or at the time-out.
    Routine WaitInPoint_New(std::string currentMapName, Ref<CharacterBaseScriptController> character, int x, int y,
                            float delayToStartWait, float secondsLeftToTimeout, float cooldownTime);

    // The legacy script.
    Routine DoString(std::shared_ptr<XmlScript> xmlScript, bool lastMission, MissionNodePtr mission, bool prestart);
    Routine FindAndRunFunction(ActionScript action, MissionNodePtr mission, int streamId);
    Routine MainLib(ActionScript action, int currentStreamId);
    Routine MapLib(ActionScript action, int currentStreamId);
    Routine CharacterLib(ActionScript action, int currentStreamId);
    Routine PlayerLib(ActionScript action, int currentStreamId);
    Routine EffectsLib(ActionScript action, MissionNodePtr mission, int currentStreamId);
    Routine SetLib(ActionScript action, MissionNodePtr mission, int currentStreamId);
    Routine MapMoveCameraTo(ActionScript action);
    Routine MapMoveCameraToAndZoom(ActionScript action);
    Routine MapMoveCameraToPoint(ActionScript action);
    Routine MapMoveCameraToPointAndZoom(ActionScript action);
    Routine MapZoomCamera(ActionScript action);
    /// Back to where the camera stood before the last scripted move.
    Routine MapBackCamera(ActionScript action);
    Routine MapSetFollowCamera(ActionScript action);
    Routine PlayAnimation(ActionScript action);
    /// Does not wait for its end.
    Routine ShakeCamera(ActionScript action);
    /// Adds the figure, or takes the one on the map, and holds it for the stream.
    void MapAdd(const ActionScript& action, int streamId);
    Routine MapAddAsync(ActionScript action, int streamId);
    /// The fog of an area dissolves outward from a figure.
    void DispelFogCircle(const ActionScript& action);
    /// Gives a scene object a clip of the build's resources.
    void AddAnimation(const ActionScript& action);
    /// Runs as the stream's second routine, so that breaking the stream stops it.
    Routine AwaitSecondCoroutine(int streamId, Routine routine);
    Routine MapWait(ActionScript action, int currentStreamId);
    /// Stands still while the story is paused.
    Routine Wait(float countdownValue, int currentStreamId);
    Routine WaitInPoint(std::string currentMapName, std::string name, int x, int y, int currentStreamId);
    void CharacterMoveXY(const ActionScript& action, int currentStreamId);
    Routine CharacterMoveToObject(ActionScript action, int currentStreamId);
    Routine PlayerMoveToObject(ActionScript action, int currentStreamId);
    /// Walks to the points that the awaited object queued.
    Routine PlayerMoveToClick(ActionScript action, int currentStreamId);
    Routine PlayerMoveAndBack(ActionScript action, int currentStreamId);
    Routine CharacterWaitOnStart(ActionScript action);
    /// Darkens the player to "<area>_color" when the area changed.
    Routine PlayerWaitOnStart(ActionScript action);
    Routine WaitCharacterOnPoint(ActionScript action, int currentStreamId);
    Routine WaitPlayerOnPoint(ActionScript action, int currentStreamId);

    Ref<PlayableDirector> currentInstantiatedCutscene() const { return instantiatedCutscene; }
    void SetCurrentInstantiatedCutscene(Ref<PlayableDirector> director) { instantiatedCutscene = std::move(director); }
    bool saveAfterDelayedCutscenes() const { return saveAfterDelayed; }
    void SetSaveAfterDelayedCutscenes(bool value) { saveAfterDelayed = value; }

    /// The area the running script acts on, for area events such as "<area>Select".
    std::string currentMapName;
    /// The button canvas: letterbox, black-out, variant menu.
    Ref<LocationMapCanvasController> canvasButton;
    /// The main canvas: the day-finished view, letters.
    Ref<LocationMapCanvasController> canvas;
    Ref<CharacterDialog> characterDialog;
    Ref<MouseCameraController> mainCamera;
    Ref<LoadingController> loader;
    bool isNormalRun = false;
    /// A rewind that sets end states only.
    bool OnlySetObects = false;
    /// Content only; while set the timed waits of scripts stand still.
    bool isPaused = false;
    bool isActive = false;
    bool isInWaitingForBundlesDownloading = false;
    std::shared_ptr<XmlScript> afterMainScript;
    /// Played after the stages of every mission; usually none.
    std::optional<Cutscene> afterMainCutScene;
    /// Made by Init when missing.
    std::shared_ptr<LocationPauseController> pauseController;
    std::shared_ptr<CutsceneTransitionManager> cutsceneTransitionManager;

private:
    /// Breaks every stream but the main one that lists the character, except those of the spared priority.
    void BreakOtherStreamsWith(const Ref<CharacterBaseScriptController>& character, bool noDestroySayDialog,
                               std::optional<ScriptsPriority> sparedPriority);
    Routine LaunchStandaloneMissionCoroutine(MissionNodePtr mission, TypesOfSkip skip);
    Routine AddMissionAfterLaunch();
    Routine RewindToCoroutine(MissionNodePtr startMission, MissionNodePtr endMission, std::shared_ptr<RewindSettings> settings,
                              std::shared_ptr<LocationsRestoreStatus> restoreStatus);
    Routine RewindToStandaloneCoroutine(MissionNodePtr previousMission, MissionNodePtr missionToRun,
                                        std::shared_ptr<RewindSettings> settings,
                                        std::shared_ptr<LocationsRestoreStatus> restoreStatus);
    /// Sets the time scale and the runner's flags by the speed.
    Routine RewindToStart(std::shared_ptr<RewindSettings> settings);
    Routine RewindToProcessMission(std::shared_ptr<RewindSettings> settings,
                                   std::shared_ptr<LocationsRestoreStatus> restoreStatus, MissionNodePtr runMission,
                                   MissionNodePtr previousMission, bool firstMission, bool lastMission, bool completedStatus);
    Routine RewindToFinish(std::shared_ptr<RewindSettings> settings, std::shared_ptr<LocationsRestoreStatus> restoreStatus,
                           MissionNodePtr previousMission);
    /// At the start of the map: plays a stage that was paid for but cut short by a quit, and pays a finished day whose
    /// rewards a quit kept back.
    Routine SettleInterruptedStory();
    /// The stage's cutscene has gone: the map, with the stage's mark of its level, is saved and the level is loaded.
    Routine LeaveForLevelOfStage(int level);

    static inline std::shared_ptr<RewindSettings> currentRewindSettings;

    bool ended = true;
    bool isFastRun = false;
    bool saveAfterDelayed = false;
    Ref<PlayableDirector> instantiatedCutscene;
    /// The stage that the player paid for, while its cutscene plays.
    MissionNodePtr playersStage;
    /// The level that the player's stage asked for, and the copy of its cutscene, which gives way to it.
    std::optional<int> stageLevel;
    Ref<PlayableDirector> stageLevelCutscene;
    /// Back from the level of the paid stage: its run goes on without its cutscene, which played up to the level.
    bool stageCutscenePlayed = false;
    /// The day the story stood in as the running rewind began.
    int dayBeforeRewind = -1;
    std::deque<AssetRef<Template>> delayedCutscenes;
    // The six tables of a stream live and go together.
    std::map<int, std::vector<Ref<CharacterBaseScriptController>>> characterBuffer;
    std::map<int, RoutineHandle> coroutineBuffer;
    std::map<int, RoutineHandle> secondCoroutineBuffer;
    /// The object each stream has claimed as its walking target.
    std::map<int, std::string> blockedObjects;
    /// Present but empty while the stream waits for the object's points.
    std::map<int, std::deque<UPoint>> clickPoint;
    std::map<int, std::string> clickMapName;
    std::map<int, ScriptsPriority> priority;
    int streamId = 1;
    Subscription focusSubscription;
};

}
