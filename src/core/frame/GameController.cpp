/*
 * Holds the one lasting GameController, made on demand from its prefab, and passes every change of
 * the active scene to a single replaceable callback.
 */
#include "core/frame/GameController.h"

#include "core/frame/SingletonGoInstancer.h"

namespace game
{
namespace
{
void (*sceneChangeAction)() = nullptr;
}

Ref<GameController> GameController::instance()
{
    return SingletonGoInstancer<GameController>::Lasting(current, "Common/Prefabs/GameController");
}

void GameController::OnWake()
{
    UniqueAutoDestroyedSceneBehaviour::OnWake();
    // The base call doesn't end this method for an extra instance, which must neither replace
    // current nor subscribe.
    if (current)
        return;
    current = this;
    KeepAcrossScenes(OwnerRef());
    Scenes::OnActiveChanged().Add(this, [] {
        if (sceneChangeAction)
            sceneChangeAction();
    });
}

void GameController::SetSceneChangeAction(void (*action)())
{
    sceneChangeAction = action;
}

}

template class engine::Registered<game::GameController>;
