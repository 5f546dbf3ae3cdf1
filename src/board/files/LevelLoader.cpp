/*
 * Turns the navigation's choice into a running level when the scene wakes. The level is read
 * first, and a result without boards leads back to the map before anything is built. Otherwise the
 * background and the interface are made, the data goes to the scene controller, the boards and the
 * interface's bar, and the scene's initialization starts last. The scene controller may be swapped
 * for a tutorial one on the way, so later steps have to go through the field and not through an
 * earlier copy.
 */
#include "board/files/LevelLoader.h"

#include "board/boards/BackgroundController.h"
#include "board/boards/BoardsManager.h"
#include "board/field/BoardController.h"
#include "board/files/BoardTileMap.h"
#include "board/files/TileMapLevelLoader.h"
#include "board/generation/GenerationController.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/loading/LoadingController.h"
#include "boot/loading/NavigationController.h"
#include "boot/loading/SceneNames.h"
#include "core/log/Logger.h"
#include "debug/replay/TurnsRecord.h"
#include "engine/describe/Description.h"
#include "level/hud/InterfaceController.h"
#include "level/hud/LevelPanelController.h"
#include "level/tutorial/TutorialSceneController.h"

namespace game
{

namespace
{

template <class T>
Ref<T> MakeLevelPart(const std::string& name, const Ref<SceneObject>& parent)
{
    const auto source = AssetBundlesManager::instance()->LoadResource<T>(Bundles::Match3::level_prefabs(), name);
    return source ? Instantiate(source, parent) : nullptr;
}

}

Ref<BackgroundController> LevelConstructor::AddBackground()
{
    const auto scene = FindComponent<SceneController>();
    const auto background = MakeLevelPart<BackgroundController>(BackgroundController::PrefabName(), scene->OwnerRef());
    if (background)
        background->Owner().SetName("Background");
    return background;
}

Ref<InterfaceController> LevelConstructor::AddInterface()
{
    return MakeLevelPart<InterfaceController>("Interface", nullptr);
}

Ref<BoardController> LevelConstructor::AddBoard()
{
    const auto manager = FindComponent<BoardsManager>();
    const auto board = MakeLevelPart<BoardController>("Board", manager->OwnerRef());
    manager->AddBoard(board);
    return board;
}

void LevelLoader::Describe(Description<LevelLoader>& d)
{
    d.Field("level", &LevelLoader::level);
    d.Field("levelType", &LevelLoader::levelType);
    d.Field("sceneController", &LevelLoader::sceneController);
    d.Field("levelConstructor", &LevelLoader::levelConstructor);
}

void LevelLoader::OnWake()
{
    // A controller set in the scene's description wins; the search is only for a scene that names
    // none.
    if (!sceneController)
        sceneController = FindComponent<SceneController>();
    if (!sceneController)
    {
        Logger::LogError("Can't load level because of SceneController");
        return;
    }

    const auto tileMap = ReadLevel();
    // Has to come before `Apply`, which looks at the first board without asking whether there is
    // one.
    if (tileMap->listBoards.empty())
    {
        StartCoroutine(ReturnToMap());
        return;
    }
    levelConstructor->AddBackground();
    Apply(tileMap, levelConstructor->AddInterface());
    // Started only after `Apply`, which may have destroyed the controller found above and put
    // another in the field.
    StartCoroutine(sceneController->Initialization());
}

std::shared_ptr<TileMapLevelLoader> LevelLoader::ReadLevel()
{
    using Navigation = NavigationController;
    // `None` and a negative number mean that the navigation makes no choice, and the scene's own
    // values stay. Level 0 is a choice like any other.
    if (Navigation::targetLevelType != LevelType::None)
        levelType = Navigation::targetLevelType;
    if (Navigation::targetLevel >= 0)
        level = Navigation::targetLevel;

    // The builder picks by type, so the type must be settled by now.
    auto tileMap = TileMapLevelLoaderBuilder::Get(levelType);
    // The first source that applies wins: a recorded game, then a numbered level, then a path,
    // then the level played last. With type `None`, level 5 and an empty path, it is the last
    // level, because a number without a type is not enough.
    if (Navigation::turnsRecordToReplay)
        tileMap->LoadLevelFromText(Navigation::turnsRecordToReplay->LevelXmlRoot);
    else if (levelType != LevelType::None && level >= 0)
        tileMap->LoadLevel(levelType, level);
    else if (Navigation::targetLevelPath.empty())
        tileMap->LoadLevelExternal(Navigation::lastLevelType, Navigation::lastLevel);
    else
        tileMap->LoadLevelExternal(Navigation::targetLevelPath);
    return tileMap;
}

void LevelLoader::Apply(const std::shared_ptr<TileMapLevelLoader>& tileMap, const Ref<InterfaceController>& interfaceController)
{
    // The first board alone decides whether this is a tutorial; markers on later boards don't
    // change the controller.
    if (!tileMap->listBoards.front()->tutorialMarkers.empty())
    {
        // The owner is taken while the old controller still exists, for it is reached through it.
        const auto host = sceneController->OwnerRef();
        DestroyImmediate(sceneController);
        sceneController = host->AddComponent<TutorialSceneController>();
    }
    // Data and instance are set after the swap, so that both belong to the controller that stays.
    sceneController->SetLevelTileMap(tileMap);
    SceneController::SetInstance(sceneController);

    for (const auto& boardTileMap : tileMap->listBoards)
        levelConstructor->AddBoard()->LoadLevelFromTmxData(*boardTileMap);
    // Without an interface or its bar the level still starts, only without its limits and goals
    // shown.
    if (const auto bar = interfaceController ? interfaceController->bar() : nullptr)
    {
        bar->SetLimitationData(tileMap->levelLimitations);
        bar->SetScoringData(tileMap->levelTargets);
    }
    if (sceneController->generationController)
        sceneController->generationController->SetGenerationParametres(tileMap->generationChances);
}

Routine LevelLoader::ReturnToMap()
{
    const auto loader = sceneController->GetComponent<LoadingController>();
    loader->LoadingScreenStart();
    NavigationController::SetStatusAfterMatchQuit(MatchQuit::None);
    // The scene change that led here has to end first.
    co_await NextFrame();
    loader->Loading(LevelType::None, -1, SceneNames::map, "", false, false);
}

}

template class engine::Registered<game::LevelConstructor>;
template class engine::Registered<game::LevelLoader>;
