#include "core/frame/GameController.h"

#include "boot/loading/NavigationController.h"
#include "core/frame/SingletonGoInstancer.h"

namespace game
{

Ref<GameController> GameController::instance()
{
    return SingletonGoInstancer<GameController>::Lasting(current, "Common/Prefabs/GameController");
}

void GameController::OnWake()
{
    UniqueAutoDestroyedSceneBehaviour::OnWake();
    if (current)
        return;
    current = this;
    KeepAcrossScenes(OwnerRef());
    Scenes::OnActiveChanged().Add(this, [] { NavigationController::isInSceneChanging = false; });
}

}

template class engine::Registered<game::GameController>;
