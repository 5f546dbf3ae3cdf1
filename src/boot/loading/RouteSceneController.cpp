/*
 * Sends the player on from an intermediate scene to the target stored in NavigationController, and
 * opens the level picker from a coroutine. OnWake has to run before OnStart, as it finds the
 * loader that OnStart uses.
 */
#include "boot/loading/RouteSceneController.h"

#include "boot/loading/LoadingController.h"
#include "boot/loading/NavigationController.h"
#include "boot/loading/SceneNames.h"
#include "boot/screens/MainLoadingScreen.h"
#include "engine/describe/Description.h"
#include "engine/scene/Scene.h"

namespace game
{
void RouteSceneController::OnWake()
{
    loader = GetComponent<LoadingController>();
    loader->LoadingScreenStart();
    loader->SetLoadingProgress(MainLoadingScreen::sceneLoadedProgress);
}

void RouteSceneController::OnStart()
{
    using Target = NavigationController;
    // A level path wins over a scene name, and either wins over type and number.
    if (!Target::targetLevelPath.empty())
        loader->Loading(LevelType::None, -1, "", Target::targetLevelPath, true, false);
    else if (!Target::targetSceneName.empty())
        loader->Loading(LevelType::None, -1, Target::targetSceneName, "", true, false);
    else
        loader->Loading(Target::targetLevelType, Target::targetLevel, "", "", true, false);
}

Routine LoadingScene::LoadPicker()
{
    const auto load = Scenes::LoadAsync(SceneNames::levelPicker);
    load->allowActivation = false;
    // Testing isDone as well ends the wait even if no progress of 0.5 or more was reported.
    co_await Until([load] { return load->isDone || load->progress >= 0.5f; });
    load->allowActivation = true;
    co_await load;
}
}

template class engine::Registered<game::RouteSceneController>;
template class engine::Registered<game::LoadingScene>;
