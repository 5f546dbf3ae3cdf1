#pragma once

#include "core/Game.h"
#include "core/flags/CheckingTimer.h"
#include "core/frame/IObserverModified.h"
#include "core/geometry/PointInArray.h"
#include "level/tutorial/Remark.h"
#include "services/statistics/LocationStatistic.h"

namespace engine
{
class Collider2D;
}

namespace game
{
class CharacterBaseScriptController;
class InputPointerController;
class LoadingController;
struct LocationMapRemarkMeta;
class LocationMapTutorials;
class LockLocationLabelController;
class MenuSelect;
class MessageQuereController;
class PartMapController;
class PathNodePart;
class PlayerController;
struct ActionScript;
struct CharacterOrObject;
struct Effect;
enum class TypesOfEvents;
class LocationMapCanvasController;
class LocationMapInterfaceController;
class TopUIButonsController;
enum class LevelType;

/// Which of the map's inputs still answer the player.
enum class BlockInterface
{
    Free,
    Block,
    OnlyBook,
    OnlyTasks,
    OnlyPlayWindow,
    OnlySelectMenu,
    OnlySelects,
    OnlyApplySelect,
    OnlyChangeObjects
};

/// Which of the map's event-icon queues.
enum class EventIconPosition
{
    Left,
    Right,
    PlayButton
};

/// Runs the map's scene: builds it, takes it through its start, shows and hides its HUD, and leaves it for a level.
class LocationMapController final : public Component, public IObserverModified<int>
{
public:
    enum class AppearDisappearFunction
    {
        Appear,
        Disappear
    };

    /// The steps of the map's tutorials, as their analytics events name them.
    enum class TutorialType
    {
        TasksOpen,
        TaskSelect,
        SelectItem,
        ConfirmSelect,
        ChangeItem,
        PlayOpen,
        PlaySelect
    };

    static void Describe(Description<LocationMapController>& d);
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override { StartCoroutine(StartSequence()); }
    void OnDisable() override;
    /// The limited-time events' checks stop with the map that started them.
    void OnDestroy() override;
    void UpdateByObservable(int key, float deltaTime) override;

    bool canProcessUserInput() const;
    /// No window is open or on its way.
    static bool CheckOpenWindow();
    static void SetBlockInterface(BlockInterface status) { blockInterface = status; }
    /// Shows or hides every figure, and wakes or pauses them.
    void SetCharactersVisibilityAndPauseStatus(bool isEnabled, bool stopWait);

    /// The sprite loads of map objects that are in progress.
    static int countAsyncLoads() { return countAsyncLoad; }
    static void SetCountAsyncLoads(int count);

    void SaveMap();
    void SaveAsync();

    /// Opens the play window, or says why the level cannot be played. The short forms mean the story's levels.
    void LoadLevelWindow();
    void LoadLevelWindow(LevelType levelType, int level);
    RoutineHandle LoadLevel(int level);
    RoutineHandle LoadLevel(LevelType levelType, int level);
    /// Leaves for the testers' level picker.
    void LoadSelectMenu();

    void ClickButtonLoadLevelWindow();
    Routine AppearInterface();
    Routine DisappearInterface();
    Routine AppearButtonInterface(bool isTaskButton, bool isPlayButton);
    /// A button that is not to be hidden is shown.
    Routine DisappearButtonInterface(bool isTaskButton, bool isPlayButton);
    RoutineHandle AppearTableInterface();
    RoutineHandle DisappearTableInterface();
    /// Leaves only the coins.
    RoutineHandle DisappearTableBankOpenInterface();
    RoutineHandle SetAppearance(bool showHeartTable, bool showCoinTable, bool showCrystalTable, bool showSettingsButton,
                                bool showEventCurrencyTable, float time);

    Routine PlayTutorials(bool afterMission);
    /// After a mission's main script: the tutorials, the deferred map events, then new ambient scenes.
    Routine RunAfterMainScriptsCoroutine();
    void OnInitialized();
    static Ref<PlayerController> player();
    static void SetPlayer(const Ref<PlayerController>& newPlayer);
    /// The zone that bounds the camera; none when the map has none.
    Ref<Collider2D> GetCameraZone();
    static void SetCameraZone(const std::string& name);
    /// A copy of the location's template of that name; an empty object when the template is missing.
    Ref<SceneObject> AddSceneObject(const std::string& path, const std::string& name, bool showErrorMessage);
    Ref<SceneObject> INST(const AssetRef<Template>& prefab);
    void CheckSoundManager();
    void PrepositionPlayerAndCamera();
    /// Lets the editing tools build the map again.
    void ClearMapInEdit();

    void HandleTouch();
    void HandleMouse();
    void OnPointerHolding(Vec3 inputPosition, Vec3 previousPosition);
    void OnPointerHoldingComplete(Vec3 inputPosition);
    void OnPointerUp(const Ref<SceneObject>& hit, Vec3 inputPosition, Vec3 previousPosition);
    Ref<SceneObject> GetHitElement2D(Vec3 screenPosition);
    /// The element under the point is a changing object that has been renovated.
    bool CheckChangedElement2D(Vec3 screenPosition);
    /// Walks the player's figure to the cell under the pointer.
    void MousePlayerMove();
    Ref<InputPointerController> InstantiateInputPointer();
    void ResetPointer();

    static Ref<SceneObject> AddCharacterFromBundle(const std::string& characterName);
    static Ref<SceneObject> LoadPlayer();
    /// The figure of that name when it is unique; empty otherwise.
    static Ref<CharacterBaseScriptController> CheckCharacterInList(const std::string& name);
    static Ref<CharacterBaseScriptController> AddCharacter(const CharacterOrObject& record);
    static Ref<CharacterBaseScriptController> AddCharacter(const std::string& name, const std::string& mapName,
                                                           const std::string& parentName, Vec2 position, PointInArray cell,
                                                           int rotation, float appearDuration, int id);
    static Ref<CharacterBaseScriptController> AddCharacter(const std::string& name, const std::string& mapName, int rotation,
                                                           float appearDuration, int id);
    static Ref<CharacterBaseScriptController> AddCharacter(const std::string& name, const std::string& mapName,
                                                           const std::string& parentName, int rotation, float appearDuration,
                                                           int id);
    static Ref<CharacterBaseScriptController> AddCharacter(const ActionScript& action);
    static void AddObject(const CharacterOrObject& record, const Ref<PartMapController>& partMap);
    static void AddEffect(const std::string& parent, const std::string& effectName, const std::string& folder,
                          const std::string& idle, bool async);
    void AddEffectAsync(const std::string& parent, const std::string& effectName, const std::string& folder,
                        const std::string& idle);
    static void DeleteEffect(const std::string& name, const std::string& effectName, bool force);
    /// Maps a saved day's or chapter's folder to the chapter bundle that holds its effects.
    static void ReplaceFolder(Effect& effect);
    RoutineHandle AppearOrDisappearCharacter(AppearDisappearFunction function, std::optional<float> customDuration);
    void PauseAnimation(bool stopWait);
    void UnPauseAnimation(bool stopWait);
    void BlockCharactersInMainScript();
    bool CheckInPoint(const std::string& mapName, const std::string& characterName, int x, int y);

    void InitLoadedTutorialsIfNeed();
    Routine TrainingSelectItem(Ref<MenuSelect> menu);
    bool canStartTutorial() const;
    Ref<SceneObject> InitializeHint(int tag);
    Ref<SceneObject> InitializeHint(const LocationMapRemarkMeta& meta);
    static void PositionHint(const Ref<RectTransform>& rect, Remark::Position position);
    Routine ShowingHintArea(Ref<CanvasGroup> group, bool isOpen);
    Ref<SceneObject> CreateBacking(const Ref<SceneObject>& parent);
    static Ref<SceneObject> CreateObject(const AssetRef<Template>& prefab, const Ref<SceneObject>& parent);
    static Routine DisappearImage(Ref<Image> image, float time);
    static Routine DisappearImage(std::vector<Ref<Image>> images, float time);
    static Routine DisappearSelection(Ref<SceneObject> selection, float time, bool onlyArrow);
    static Routine DisappearBacking(Ref<SceneObject> selection, Ref<SceneObject> backing, float time);

    /// The content's button, or a new one of that name under the parent.
    Ref<LocationMapInterfaceController> InitButton(const Ref<LocationMapInterfaceController>& button,
                                                   const std::string& buttonName, const Ref<SceneObject>& parent);
    Ref<TopUIButonsController> InitTopButtons(const Ref<SceneObject>& parent);
    void RunTaskWindow();
    /// Logs the error when the position has no queue.
    Ref<MessageQuereController> GetQuereByPosition(EventIconPosition position);
    void AddToQuere(TypesOfEvents event, EventIconPosition position);
    void RemoveFromQuere(TypesOfEvents event, EventIconPosition position);

    // The area registry and its queries. An unknown area answers (0, 0), the zero vector, false or an empty list.
    static bool CheckPartMap(const std::string& mapName);
    static Ref<PartMapController> GetPartMapToMove(const std::string& mapName, bool ignoreIsLoad);
    static Ref<PartMapController> GetPartMapOrDefault(const std::string& mapName);
    static Ref<PartMapController> GetDefaultPartMap();
    /// The share of the areas closed at the start that stand open now, their fog gone: 0 in a new game (and with no area
    /// registered), 1 once the story has opened them all (and when every area was open to begin with).
    static float ShareOfAreasOpened();
    static std::vector<PathNodePart*> PathWaveFinder(const std::string& mapName, PointInArray from, PointInArray to,
                                                     bool isFlying, bool scale);
    static void TakePlace(const std::string& mapName, int x, int y);
    static void SetNotPath(const std::string& mapName, int x, int y, bool partPoint);
    static void SetPath(const std::string& mapName, int x, int y, bool partPoint);
    static bool CheckPlace(const std::string& mapName, int x, int y);
    static int CheckPeople(const std::string& mapName, int x, int y);
    static int CheckPlaceCount(const std::string& mapName, int x, int y);
    static Vec3 GetPosition(const std::string& mapName, PointInArray cell);
    static Vec3 GetPosition(const Ref<PartMapController>& partMap, PointInArray cell);
    static Vec3 GetPositionForPart(const Ref<PartMapController>& partMap, PointInArray fineCell);
    static PointInArray GetPointInArray(const std::string& mapName, Vec3 position, bool checkAvailable);
    static PointInArray GetPointInArray(const Ref<PartMapController>& partMap, Vec3 position, bool checkAvailable,
                                        bool getPartPoint);
    static PointInArray GetPointInArrayAround(const std::string& mapName, Vec3 position, bool checkAvailable);
    static Vec3 GetPointInXY(const std::string& mapName, PointInArray cell);
    static PointInArray GetOutMapPosition(const std::string& mapName, const std::string& targetMapName);
    static float GetTarnslateZ(const std::string& mapName);
    static bool TryFindMap(const Ref<CharacterBaseScriptController>& character, std::string& mapName, bool checkAvailable);
    static bool TryFindMap(const Ref<CharacterBaseScriptController>& character, Vec2 position, std::string& mapName,
                           bool checkAvailable);
    static bool TryFindMap(Vec2 position, std::string& mapName, bool checkAvailable);
    static Vec3 getMaxXY();
    static Vec3 getMinXY();

    static inline bool forceDisableTutorial = false;
    static inline bool forceDisableStartCutscene = false;
    /// The map's areas by the names of their objects.
    static inline std::map<std::string, Ref<PartMapController>> partMaps;
    static inline const char* defaultPartMapName = "01_Area";
    static constexpr float engineTileWidth = 1.28f;
    static constexpr float engineTileHeight = 0.64f;
    static constexpr int partsPerCellSide = 3;
    static constexpr float enginePartTileWidth = engineTileWidth / partsPerCellSide;
    static constexpr float enginePartTileHeight = engineTileHeight / partsPerCellSide;
    static constexpr float tilewidth = 256.0f;
    static constexpr float tileheight = 128.0f;
    static constexpr float charactersAppearSeconds = 0.25f;
    static constexpr float charactersDisappearSeconds = 0.35f;
    static constexpr float hudSeconds = 0.2f;

    Ref<LocationMapInterfaceController> taskButton;
    Ref<MessageQuereController> messageQuere;
    Ref<MessageQuereController> messageQuereLeft;
    Ref<MessageQuereController> messageQuerePlay;
    AssetRef<LocationMapTutorials> loadedTutorials;
    AssetRef<Template> trainingBackingPrefab;
    AssetRef<Template> trainingCanvas;

    /// How long the press has rested on a changeable object.
    float tapTime = 0.0f;
    bool wasTapped = false;
    bool touchUI = false;
    Vec2 lastTouchCoordinate{0.0f};
    Vec3 lastClickCoordinate{0.0f};
    Ref<InputPointerController> inputPointer;
    Ref<LockLocationLabelController> lockLocationLabel;

    static inline bool isLoad = false;
    /// Set by the boot: the map's first start only builds its objects, and goes on to the title.
    static inline bool isOnlyLoadObjects = false;
    static inline BlockInterface blockInterface = BlockInterface::Free;
    /// Lets input through while a script of the story runs.
    static inline bool ignoreIsEndedForInput = false;

    LocationStatistic statistic{0.0f, 0, 0};
    /// The map is built and restored.
    bool isReady = false;
    Signal<> Initialized;
    /// A tutorial of the map is running.
    bool isTraining = false;

    Ref<LoadingController> loader;
    Ref<LocationMapCanvasController> canvasButton;
    Ref<LocationMapCanvasController> canvas;
    Ref<LocationMapInterfaceController> playButton;
    Ref<TopUIButonsController> topUIButtons;

private:
    void LoadMap();
    /// Puts the manor's people in their places the first time a game opens the map.
    void PlaceCast();
    void InitButtons();
    void ShowMainProgress(int progress) const;
    /// A HUD button takes a tap while it shows, one finger touches, no story runs and the map lets that input through.
    bool LetsButtonThrough(const Ref<LocationMapInterfaceController>& button, BlockInterface only) const;

    Routine StartSequence();
    Routine PrepareObjects();
    Routine BackgroundStartLoading();
    Routine RestoreMap(CheckingTimer coverTimer);
    Routine PlayStartCutsceneForNewGameIfNeed();
    Routine AppearOrDisappearAll(AppearDisappearFunction function, std::optional<float> customDuration);

    static inline int countAsyncLoad = 0;
    /// A load has been counted since this scene was made.
    static inline bool isLoadedAsync = false;
};

}
