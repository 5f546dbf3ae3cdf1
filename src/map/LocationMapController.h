#pragma once

#include "core/Game.h"
#include "core/flags/CheckingTimer.h"
#include "core/frame/IObserverModified.h"
#include "services/statistics/LocationStatistic.h"

namespace game
{
class LoadingController;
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

/// Runs the map's scene: builds it, takes it through its start, shows and hides its HUD, and leaves it for a level.
class LocationMapController final : public Component, public IObserverModified<int>
{
public:
    static void Describe(Description<LocationMapController>& d);
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override { StartCoroutine(StartSequence()); }
    void OnDisable() override;
    void UpdateByObservable(int key, float deltaTime) override;

    bool canProcessUserInput() const;
    /// No window is open or on its way.
    static bool CheckOpenWindow();
    static void SetBlockInterface(BlockInterface status) { blockInterface = status; }
    /// Nobody lives on the map, so there is nobody to hide or to pause.
    void SetCharactersVisibilityAndPauseStatus(bool /*isEnabled*/, bool /*stopWait*/) {}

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
    void InitButtons();
    void ShowMainProgress(int progress) const;

    Routine StartSequence();
    Routine PrepareObjects();
    Routine BackgroundStartLoading();
    Routine RestoreMap(CheckingTimer coverTimer);
    Routine PlayStartCutsceneForNewGameIfNeed();

    static inline int countAsyncLoad = 0;
    /// A load has been counted since this scene was made.
    static inline bool isLoadedAsync = false;
};

}
