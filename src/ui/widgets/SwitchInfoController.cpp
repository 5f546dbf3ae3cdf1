/*
 * Answers the hold by creating the TextInfoCanvas prefab and, if the switch sits under a
 * WindowController, making that window disappear.
 */
#include "ui/widgets/SwitchInfoController.h"

#include "engine/assets/Assets.h"
#include "ui/system/WindowController.h"

namespace game
{

void SwitchInfoController::Tap()
{
    Instantiate(Assets::Find<SceneObject>("resources/Common/Prefabs/TextInfoCanvas"));
    if (const auto window = GetComponentInParent<WindowController>())
        window->Disappear(true);
}

}

template class engine::Registered<game::SwitchInfoController>;
