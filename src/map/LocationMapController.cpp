/*
 * Builds the map's scene from the save, publishes its parts through Controllers, and saves the map
 * before leaving it for a level or the level picker. OnWake fills the shared references, raises
 * the loading screen and then calls LoadMap, which sets up the roots, the areas, the player and
 * the saved figures and effects in that order. Much of the state is static and outlives the scene,
 * so OnWake resets part of it. The same map may still stand when the scene wakes again, and
 * LoadMap then leaves it as it is.
 */
#include "map/LocationMapController.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "boot/loading/Controllers.h"
#include "boot/loading/LoadingController.h"
#include "boot/loading/NavigationController.h"
#include "boot/loading/SceneNames.h"
#include "boot/resources/LoadManager.h"
#include "boot/start/GameBuildConfig.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/base/Characters.h"
#include "characters/director/StageDirector.h"
#include "characters/player/PlayerController.h"
#include "core/frame/UpdateManager.h"
#include "engine/describe/Description.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "events/GameEventController.h"
#include "events/MessageQuereController.h"
#include "map/LocationMapCanvasController.h"
#include "map/MouseCameraController.h"
#include "map/areas/MapPartsController.h"
#include "map/areas/PartMapController.h"
#include "map/areas/TileMapData.h"
#include "maphud/LocationMapInterfaceController.h"
#include "maphud/TopUIButonsController.h"
#include "objects/CharacterOrObject.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/records/LocationsSetSaveData.h"
#include "state/records/SaveData.h"
#include "story/LuaController.h"
#include "ui/system/WindowManager.h"

namespace game
{
namespace
{
// The key under which the map observes the UpdateManager; OnEnable and OnDisable must pass the
// same one.
constexpr int everyFrame = 0;
/// Where a new game puts the player: a cell of the street.
constexpr PointInArray newGameCell{-5, -23};
constexpr const char* playerTag = "Player";
constexpr int progressOnCreation = 50;
/// Where a new game puts the player: a cell of the street.
constexpr const char* charactersRootName = "Characters";
constexpr const char* cameraZoneTag = "CameraZone";
constexpr const char* cameraZoneVariable = "CameraZone";
/// Where the camera stood when the map was left.
constexpr const char* cameraXVariable = "CameraX";
constexpr const char* cameraYVariable = "CameraY";
/// The zone of the scene's content that bounds the camera while the story names no other.
constexpr const char* defaultCameraZone = "defaultCameraZone";
}

void LocationMapController::Describe(Description<LocationMapController>& d)
{
    d.Field("canvasButton", &LocationMapController::canvasButton);
    d.Field("canvas", &LocationMapController::canvas);
    d.Field("playButton", &LocationMapController::playButton);
    d.Field("taskButton", &LocationMapController::taskButton);
    d.Field("topUIButtons", &LocationMapController::topUIButtons);
    d.Field("messageQuere", &LocationMapController::messageQuere);
    d.Field("messageQuereLeft", &LocationMapController::messageQuereLeft);
    d.Field("messageQuerePlay", &LocationMapController::messageQuerePlay);
}

void LocationMapController::OnWake()
{
    Controllers::SetLocationMap(this);
    Controllers::mainCamera = Camera::main();
    Controllers::cameraController = FindComponent<MouseCameraController>();
    loader = GetComponent<LoadingController>();
    // Takes the time, hearts and crystals at the start of the visit; LoadLevel sends the statistic
    // when the visit ends in a level.
    statistic = LocationStatistic(Time::Now(), GameState::GetVariable(TypesOfVariable::Heart),
                                  GameState::GetVariable(TypesOfVariable::Crystal));
    InitButtons();
    // This flag and the input block are static, so values from an earlier visit would carry over
    // without the reset.
    isLoadedAsync = false;
    blockInterface = BlockInterface::Free;

    // The loading screen and its progress come before LoadMap, which builds the map within this
    // same call.
    loader->LoadingScreenStart();
    ShowMainProgress(progressOnCreation);
    LoadMap();
    if (!isOnlyLoadObjects)
        GameBuildConfig::instance()->LevelDesignerBuild = false;
}

void LocationMapController::LoadMap()
{
    // Without a loaded save there is nothing to build from, and with map parts already in the
    // scene a second build would double them.
    if (!GameState::saveIsLoaded || FindComponent<MapPartsController>(true))
        return;

    // The two roots are groups: each takes its place among the controllers as it wakes, and stays with the map while a
    // level is played.
    Controllers::Characters = FindObject(charactersRootName);
    if (!Controllers::Characters)
    {
        // A map whose figures need no root of their own has no template for it.
        const auto source =
            AssetBundlesManager::instance()->LoadResource<SceneObject>(Bundles::character("Player"), charactersRootName, false);
        const auto root = source ? Instantiate(source) : SceneObject::Create(charactersRootName);
        // FindObject looks for the root by this name at the next visit, so the copy has to bear
        // it.
        root->SetName(charactersRootName);
        // The figures' root carries their director, which the map's figures join as they are placed.
        root->GetOrAddComponent<StageDirector>();
        root->GetOrAddComponent<CharacterGroupController>();
    }

    Controllers::Map = FindObject(TileMapLoader::mapRootName);
    if (!Controllers::Map)
        TileMapLoader::LoadMap()->GetOrAddComponent<CharacterGroupController>();
    // Controllers::Map must be filled by now, either by the search above or by the new root's
    // group as it wakes. The areas are set up before any figure is placed on them.
    if (const auto parts = Controllers::Map->GetComponent<MapPartsController>())
        parts->InitMaps();

    const auto playerObject = FindObjectWithTag(playerTag);
    // A player that is already in the scene is kept, and one is loaded just when the tag finds
    // none.
    const auto placed = playerObject ? playerObject : LoadPlayer();
    SetPlayer(placed ? placed->GetComponent<PlayerController>() : nullptr);
    // Runs for a saved game too, with the same cell; the saved records are read after it.
    if (const auto& hero = Controllers::Player)
        hero->Init(newGameCell.x, newGameCell.y);

    if (!GameState::isNewGame())
    {
        const auto& locations = GameState::saveData().locationsSetSaveData();
        for (const CharacterOrObject& record : locations.characters)
            AddCharacter(record);
        // A copy, not a reference: ReplaceFolder changes the folder, and the save's own record
        // must keep the one it has.
        for (Effect effect : locations.effectsList)
        {
            ReplaceFolder(effect);
            // Effects of other types are not restored here. The last argument asks for a load that
            // is not asynchronous.
            if (effect.type == 0)
                AddEffect(effect.parent, effect.name, effect.folder, effect.idleAnimation, false);
        }
    }
    isLoad = true;
}

void LocationMapController::OnEnable()
{
    if (!Controllers::lua)
        Controllers::lua = GetComponent<LuaController>();
    // A pass that only loads objects does not start the story's scripts.
    if (!isOnlyLoadObjects && Controllers::lua)
        Controllers::lua->Init();
    NavigationController::isInMatch3 = false;
    UpdateManager::instance()->AddObserver(this, everyFrame);
}

void LocationMapController::OnDisable()
{
    UpdateManager::instance()->RemoveObserver(this, everyFrame);
}

void LocationMapController::OnDestroy()
{
    GameEventController::StopChecking();
}

bool LocationMapController::canProcessUserInput() const
{
    // Input passes while no script runs, or during one when the override is set.
    return Controllers::lua->isEnded() || ignoreIsEndedForInput;
}

bool LocationMapController::CheckOpenWindow()
{
    // Without a window manager the answer is false as well, so false does not prove that a window
    // is open.
    const auto& windows = WindowManager::existing();
    return windows && !windows->IsOpened(true);
}

void LocationMapController::SetCountAsyncLoads(int count)
{
    countAsyncLoad = count;
    // Set whatever the count is, and not cleared when it falls back to 0. After the counts 2, 1, 0
    // the flag still tells finished loads from loads that were not begun.
    isLoadedAsync = true;
}

Ref<PlayerController> LocationMapController::player()
{
    return Controllers::Player;
}

void LocationMapController::SetPlayer(const Ref<PlayerController>& newPlayer)
{
    Controllers::Player = newPlayer;
}

void LocationMapController::OnInitialized()
{
    Initialized();
}

void LocationMapController::SaveMap()
{
    // What stands on the map now goes into the save's records before they are written.
    GameState::SaveLocationData();
    // Must follow SaveLocationData, or the write would hold the records from before.
    GameState::SaveAsync();
}

void LocationMapController::SaveAsync()
{
    // Unlike SaveMap, does not itself collect what stands on the map first.
    StartCoroutine(GameState::SaveCoroutine(true));
}

void LocationMapController::LoadLevelWindow()
{
    LoadLevelWindow(LevelType::Narrative, PlayingData::instance().currentLevel());
}

void LocationMapController::LoadLevelWindow(LevelType levelType, int level)
{
    // Counted before the checks, so a refused attempt is in the statistic too.
    statistic.AddOpenPlay();
    const auto windows = WindowManager::instance();
    // The checks go in order: a player with no hearts and no story levels left is told about the
    // levels. Other level types skip the first check. A level below 1 opens as 1, so -1 and 0 both
    // show level 1.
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
    // The navigation state is static, so the level's type and number are still there once this
    // scene has gone.
    NavigationController::lastLevelType = levelType;
    NavigationController::lastLevel = level;
    NavigationController::ResetLevelStatus();
    SaveMap();
    statistic.SendStatistic(Time::Now());
    return loader->Loading(levelType, level, "", "", false, true);
}

void LocationMapController::LoadSelectMenu()
{
    // Saves as LoadLevel does, but sends no statistic and leaves the last level as it was.
    SaveMap();
    loader->Loading(LevelType::None, -1, SceneNames::levelPicker, "", false, true);
}

Ref<Collider2D> LocationMapController::GetCameraZone()
{
    std::string wanted = GameState::GetStringGlobalVariable(cameraZoneVariable);
    if (wanted.empty())
        wanted = defaultCameraZone;
    Ref<SceneObject> chosen;
    // From the last found to the first, so that of several of the wanted name the first found wins.
    const auto zones = FindObjectsWithTag(cameraZoneTag);
    // Zones of other names are destroyed on the way. With "Yard" and "Street" in the scene and
    // "Yard" wanted, "Street" is gone afterwards, so a later call cannot switch to it. When no
    // name matches, all the tagged zones go and the answer is empty.
    for (auto it = zones.rbegin(); it != zones.rend(); ++it)
        if ((*it)->Name() == wanted)
            chosen = *it;
        else
            Destroy(*it);
    return chosen ? chosen->GetComponent<Collider2D>() : nullptr;
}

void LocationMapController::SetCameraZone(const std::string& name)
{
    // Stores the name and moves nothing; the next GetCameraZone reads it. An empty name brings
    // back the default zone.
    GameState::SetStringGlobalVariable(cameraZoneVariable, name);
}

Ref<SceneObject> LocationMapController::AddSceneObject(const std::string& /*path*/, const std::string& name,
                                                       bool showErrorMessage)
{
    const auto source =
        AssetBundlesManager::instance()->LoadResource<SceneObject>(Bundles::Location::all(), name, showErrorMessage);
    // The empty object still bears the name that was asked for.
    return source ? Instantiate(source) : SceneObject::Create(name);
}

Ref<SceneObject> LocationMapController::INST(const AssetRef<Template>& prefab)
{
    return prefab && prefab->root ? Instantiate(prefab->root, OwnerRef()) : nullptr;
}

void LocationMapController::CheckSoundManager()
{
    SoundManager::instance()->SetDefaultParametres();
}

void LocationMapController::PrepositionPlayerAndCamera()
{
    const auto& hero = Controllers::Player;
    if (!hero)
        return;
    // Back on the map, the view is where the player left it: the camera has put itself there.
    const bool viewKept = !GameState::isNewGame() && GameState::GetFloatGlobalVariable(cameraXVariable) &&
                          GameState::GetFloatGlobalVariable(cameraYVariable);
    // A new game does not get this far, whatever the variables hold, so its camera goes to the
    // figure.
    if (viewKept)
        return;
    // The map's camera goes to the figure within its zone; a bare camera goes straight there.
    if (const auto& cameraController = Controllers::cameraController)
        cameraController->SetCameraPositionToPlayer();
    else if (const auto& camera = Controllers::mainCamera)
    {
        const Vec3 at = hero->Owner().Position();
        // Takes x and y from the figure but keeps the camera's own fixed depth.
        camera->Owner().SetPosition({at.x, at.y, MouseCameraController::cameraZ});
    }
}

void LocationMapController::ClearMapInEdit()
{
    isLoad = false;
    // All the searches end before the first object is destroyed, so none of them runs on a
    // half-cleared scene.
    std::vector<Ref<SceneObject>> doomed;
    for (const auto& parts : FindComponents<MapPartsController>(true))
        doomed.push_back(parts->OwnerRef());
    for (const auto& group : FindComponents<CharacterGroupController>(true))
        doomed.push_back(group->OwnerRef());
    for (const auto& hero : FindComponents<PlayerController>(true))
        doomed.push_back(hero->OwnerRef());
    for (const auto& object : doomed)
        DestroyImmediate(object);
    // The registry is static and would otherwise keep entries for areas that are gone. With the
    // map's parts destroyed too, LoadMap no longer returns early and can build again.
    partMaps.clear();
}

}

template class engine::Registered<game::LocationMapController>;
