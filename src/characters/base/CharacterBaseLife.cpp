#include "boot/loading/Controllers.h"
#include "boot/resources/LoadManager.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/base/CharacterNeighbours.h"
#include "characters/base/EventArgument.h"
#include "characters/director/StageDirector.h"
#include "core/util/StringFunctions.h"
#include "engine/scene/SceneObject.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"
#include "state/GameState.h"

// A figure switched on and off, its area's light, the effects hung on it, and its going.

namespace game
{
namespace
{

/// Effects from the shared folder come from this bundle; any other folder names a bundle of its own with this suffix.
constexpr const char* sharedEffectsBundle = "prefabs";
constexpr const char* effectsBundleSuffix = "_prefabs";

std::string EffectsBundle(const std::string& folder)
{
    return folder.empty() || StringFunctions::ToLower(folder) == "other" ? sharedEffectsBundle : folder + effectsBundleSuffix;
}

}

void CharacterBaseScriptController::Enable()
{
    isActive = true;
    isPaused = false;
    mySceneObject->SetActive(true);
}

void CharacterBaseScriptController::Disable()
{
    isActive = false;
    isPaused = true;
    isAction = false;
    StopAllAction(false, true, "Idle");
    StopAllBehaviours();
    mySceneObject->SetActive(false);
}

Routine CharacterBaseScriptController::Appear(float /*time*/)
{
    co_await NextFrame();
}

void CharacterBaseScriptController::StartTrackedAppear(float time)
{
    appearingCoroutineInstance.Stop();
    appearingCoroutineInstance = {};
    const RoutineHandle started = StartCoroutine(AppearThenLetGo(time));
    // A fade with nothing to do is over at once and leaves no handle behind.
    if (started.IsRunning())
        appearingCoroutineInstance = started;
}

Routine CharacterBaseScriptController::AppearThenLetGo(float time)
{
    co_await Appear(time);
    appearingCoroutineInstance = {};
}

Routine CharacterBaseScriptController::Disappear(float /*time*/)
{
    co_await NextFrame();
}

Routine CharacterBaseScriptController::SetDark(float /*time*/, float /*darkValue*/)
{
    co_await NextFrame();
}

void CharacterBaseScriptController::UpdateDarkness()
{
    if (const auto darkness = GameState::GetFloatGlobalVariable(currentMapName + darknessSuffix))
    {
        // Set at once, the area's light is not undone by a fade into the last area's still under way.
        areaDarkening.Stop();
        SetDark(*darkness);
    }
}

void CharacterBaseScriptController::ChangeCurrentMapName(const std::string& mapName)
{
    currentMapName = mapName;
    UpdateDarkness();
    WakeInSight();
}

void CharacterBaseScriptController::WakeInSight()
{
    if (!pausedOutOfSight)
        return;
    const auto area = LocationMapController::GetPartMapToMove(currentMapName, true);
    if (area && area->inCameraVisible)
        unPause();
}

void CharacterBaseScriptController::AddEffect(const EventArguments& objects)
{
    const auto who = EventArgument::Text(objects, 0);
    const auto effect = EventArgument::Text(objects, 1);
    if (!who || !CompareName(*who) || !effect)
        return;
    const std::string bundle = EffectsBundle(EventArgument::Text(objects, 2).value_or(""));
    const auto source = CharacterNeighbours::LoadTemplate(bundle, *effect);
    if (source)
        Instantiate(source, myTransform ? myTransform : OwnerRef());
}

void CharacterBaseScriptController::DeleteEffect(const EventArguments& objects)
{
    const auto who = EventArgument::Text(objects, 0);
    const auto effect = EventArgument::Text(objects, 1);
    if (!who || !CompareName(*who) || !effect || !myTransform)
        return;
    const auto children = myTransform->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
    {
        if ((*child)->Name() != *effect && (*child)->Name() != *effect + "(Clone)")
            continue;
        CharacterNeighbours::RemoveEffect(*child);
    }
}

void CharacterBaseScriptController::DestoyObject(const EventArguments& nameObject)
{
    const auto who = EventArgument::Text(nameObject, 0);
    if (!who || !CompareName(*who))
        return;
    // A duration that is not a number is the sender's fault; the figure stays.
    if (const auto duration = EventArgument::Number(nameObject, 1))
        DestroyObject(*duration);
}

void CharacterBaseScriptController::DestroyObject(float disappearDuration)
{
    if (Controllers::stageDirector)
        Controllers::stageDirector->DelCharacter(Ref<CharacterBaseScriptController>(this));
    if (sayDialog)
        CharacterNeighbours::CloseBubble(sayDialog);
    StartCoroutine(DestroyCoroutine(disappearDuration));
}

Routine CharacterBaseScriptController::DestroyCoroutine(float time)
{
    co_await StartCoroutine(Disappear(time));
    Destroy(mySceneObject);
}

}
