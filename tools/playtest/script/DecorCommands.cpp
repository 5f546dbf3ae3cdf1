#include "playtest/script/Script.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "objects/changing/ChangingObjectScriptController.h"
#include "ui/system/WindowManager.h"

#include <ostream>

namespace playtest
{
namespace
{

using namespace engine;
using game::ChangingObjectScriptController;

Ref<ChangingObjectScriptController> FindSpot(const std::string& name)
{
    const auto object = FindObject(name);
    const auto spot = object ? object->GetComponent<ChangingObjectScriptController>() : nullptr;
    if (!spot)
        throw CommandFailed("no renovation spot is called " + name);
    return spot;
}

/// Puts the camera over the spot, so that a shot shows it in the middle.
void LookAtSpot(Script& script, Arguments& arguments)
{
    const auto spot = FindSpot(arguments.Word());
    const auto camera = Camera::main();
    if (!camera)
        throw CommandFailed("there is no camera");
    const Vec3 at = spot->cameraTarget ? spot->cameraTarget->Position() : spot->Owner().Position();
    camera->Owner().SetPosition(Vec3(at.x, at.y + 1.0f, camera->Owner().Position().z));
    script.Step();
}

/// Chooses a look as the menu's button would: a first choice plays the spot's change.
void RenovateSpot(Script& script, Arguments& arguments)
{
    const auto spot = FindSpot(arguments.Word());
    const std::string look = arguments.Word();
    const bool first = !spot->isActivated;
    spot->Preview(look, first, std::nullopt);
    spot->Select(look, first);
    script.Step();
}

/// Opens the variant menu for the spot, as a task of the story does for a ruined one and a long press for a renovated one.
void OpenMenu(Script& script, Arguments& arguments)
{
    const auto spot = FindSpot(arguments.Word());
    game::WindowManager::instance()->LaunchSelectAsync(spot, "", spot->isActivated, "", false);
    script.StepUntil([] { return static_cast<bool>(game::WindowManager::instance()->selectWindow); }, "the variant menu");
}

const Commands decorCommands{
    {"spot", "NAME", "puts the camera over a renovation spot", LookAtSpot},
    {"renovate", "NAME LOOK", "chooses a look for a renovation spot, with its change the first time", RenovateSpot},
    {"menu", "NAME", "opens the variant menu for a renovation spot", OpenMenu},
};

}
}
