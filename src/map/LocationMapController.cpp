#include "map/LocationMapController.h"

#include "boot/loading/Controllers.h"
#include "boot/loading/LoadingController.h"
#include "boot/loading/NavigationController.h"
#include "boot/loading/SceneNames.h"
#include "boot/resources/LoadManager.h"
#include "boot/start/GameBuildConfig.h"
#include "core/frame/UpdateManager.h"
#include "engine/describe/Description.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "map/LocationMapCanvasController.h"
#include "map/MouseCameraController.h"
#include "maphud/LocationMapInterfaceController.h"
#include "maphud/TopUIButonsController.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "story/LuaController.h"
#include "ui/system/ViewController.h"
#include "ui/system/WindowManager.h"

namespace game
{
namespace
{
constexpr int everyFrame = 0;
constexpr int progressOnCreation = 50;
}

void LocationMapController::Describe(Description<LocationMapController>& d)
{
    d.Field("canvasButton", &LocationMapController::canvasButton);
    d.Field("canvas", &LocationMapController::canvas);
    d.Field("playButton", &LocationMapController::playButton);
    d.Field("topUIButtons", &LocationMapController::topUIButtons);
}

void LocationMapController::OnWake()
{
    Controllers::SetLocationMap(this);
    Controllers::mainCamera = Camera::main();
    Controllers::cameraController = FindComponent<MouseCameraController>();
    loader = GetComponent<LoadingController>();
    statistic = LocationStatistic(Time::Now(), GameState::GetVariable(TypesOfVariable::Heart),
                                  GameState::GetVariable(TypesOfVariable::Crystal));
    InitButtons();
    isLoadedAsync = false;
    blockInterface = BlockInterface::Free;

    loader->LoadingScreenStart();
    ShowMainProgress(progressOnCreation);
    LoadMap();
    if (!isOnlyLoadObjects)
        GameBuildConfig::instance()->LevelDesignerBuild = false;
}

void LocationMapController::LoadMap()
{
    if (!GameState::saveIsLoaded)
        return;
    Controllers::Map = FindObject("Map");
    if (!Controllers::Map)
    {
        const auto source =
            LoadManager::instance()->LoadResource<SceneObject>(LoadSettings::Bundle("Map", Bundles::Location::map()));
        Controllers::Map = source ? Instantiate(source) : SceneObject::Create("");
        Controllers::Map->SetName("Maps");
    }
    isLoad = true;
}

void LocationMapController::OnEnable()
{
    if (!Controllers::lua)
        Controllers::lua = GetComponent<LuaController>();
    NavigationController::isInMatch3 = false;
    UpdateManager::instance()->AddObserver(this, everyFrame);
}

void LocationMapController::OnDisable()
{
    UpdateManager::instance()->RemoveObserver(this, everyFrame);
}

void LocationMapController::UpdateByObservable(int key, float)
{
    if (key != everyFrame || !isReady || !canProcessUserInput() || !CheckOpenWindow())
        return;
    // The play window has closed by the time the cover fades in, and a dialog must not open beneath that.
    // A view that is shown is not listed as open, and the Escape that dismisses it must not also ask to quit.
    if (Input::GetKeyUp(KeyCode::Escape) && Controllers::lua->isEnded() && !isTraining && !LoadingController::loading() &&
        !FindComponent<ViewController>())
        WindowManager::instance()->LaunchQuitGame();
}

bool LocationMapController::canProcessUserInput() const
{
    return Controllers::lua->isEnded() || ignoreIsEndedForInput;
}

bool LocationMapController::CheckOpenWindow()
{
    const auto& windows = WindowManager::existing();
    return windows && !windows->IsOpened(true);
}

void LocationMapController::SetCountAsyncLoads(int count)
{
    countAsyncLoad = count;
    isLoadedAsync = true;
}

void LocationMapController::SaveMap()
{
    GameState::SaveAsync();
}

void LocationMapController::SaveAsync()
{
    StartCoroutine(GameState::SaveCoroutine(true));
}

void LocationMapController::LoadLevelWindow()
{
    LoadLevelWindow(LevelType::Narrative, PlayingData::instance().currentLevel());
}

void LocationMapController::LoadLevelWindow(LevelType levelType, int level)
{
    statistic.AddOpenPlay();
    const auto windows = WindowManager::instance();
    if (levelType == LevelType::Narrative && PlayingData::instance().noMoreLevels())
        windows->LaunchDialogSimple(DialogSimpleButtons::Ok, "@noMoreLevelsTitle", "@noMoreLevelsInfo");
    else if (GameState::GetVariable(TypesOfVariable::Heart) < 1)
        windows->LaunchNoLives();
    else
        windows->LaunchPlayWindow(levelType, std::max(1, level));
}

RoutineHandle LocationMapController::LoadLevel(int level)
{
    return LoadLevel(LevelType::Narrative, level);
}

RoutineHandle LocationMapController::LoadLevel(LevelType levelType, int level)
{
    NavigationController::lastLevelType = levelType;
    NavigationController::lastLevel = level;
    NavigationController::ResetLevelStatus();
    SaveMap();
    statistic.SendStatistic(Time::Now());
    return loader->Loading(levelType, level, "", "", false, true);
}

void LocationMapController::LoadSelectMenu()
{
    SaveMap();
    loader->Loading(LevelType::None, -1, SceneNames::levelPicker, "", false, true);
}

}

template class engine::Registered<game::LocationMapController>;
