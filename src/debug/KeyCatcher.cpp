/*
 * Turns key releases into testers' commands and passes them on to observers registered per key.
 * Each update handles the debug switch first, then, if the debug mode is enabled, the level keys,
 * the interface toggle and the observers. The dictionary keeps only keys that have observers, and
 * the notifying loops run over copies, so an observer can register or leave while it is being
 * told.
 */
#include "debug/KeyCatcher.h"

#include "boot/loading/Controllers.h"
#include "boot/loading/NavigationController.h"
#include "core/frame/GameController.h"
#include "debug/DebugCanvasController.h"
#include "debug/DebugMode.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "level/ending/SkipLevelEndCanvasController.h"
#include "level/hud/InterfaceController.h"
#include "level/scene/SceneController.h"
#include "map/LocationMapCanvasController.h"
#include "map/LocationMapController.h"

namespace game
{

Ref<KeyCatcher> KeyCatcher::instance()
{
    // The first call attaches the component to the game controller's object, so the controller has
    // to exist by then.
    return GameController::instance()->Owner().GetOrAddComponent<KeyCatcher>();
}

void KeyCatcher::OnUpdate()
{
    // While a text field has the keyboard, its letters are no commands.
    if (Input::isTextWanted())
        return;
    // This comes before the enabled() check, since otherwise the key could not turn the mode on.
    if (Input::GetKeyUp(KeyCode::Backspace))
        StartCoroutine(DebugMode::TryToSwitch());
    if (!DebugMode::enabled())
        return;

    HandleLevelKeys();
    if (Input::GetKeyUp(KeyCode::F1))
        HandleToggleInterface(false);
    else if (Input::GetKeyUp(KeyCode::F2))
        HandleToggleInterface(true);
    for (const KeyCode key : ObservedKeys())
        if (Input::GetKeyUp(key))
            NotifyObservers(key);
}

void KeyCatcher::HandleLevelKeys()
{
    const auto& level = SceneController::instance();
    if (!level)
        return;
    // At most one command runs per update: if R and N are released together, only the restart
    // happens.
    if (Input::GetKeyUp(KeyCode::R))
        level->Restart();
    else if (Input::GetKeyUp(KeyCode::N))
        level->NextLevel();
    else if (Input::GetKeyUp(KeyCode::P))
        level->PreviousLevel();
}

void KeyCatcher::HandleToggleInterface(bool visible)
{
    NavigationController::forceHideInterface = !visible;
    if (const auto& map = Controllers::locationMap())
        for (const auto& root : {map->canvas, map->canvasButton})
            if (root)
                for (const auto& canvas : root->Owner().GetComponentsInChildren<Canvas>(true))
                    canvas->SetEnabled(visible);

    if (const auto& level = SceneController::instance(); level && level->UIface)
    {
        level->UIface->Visible(visible);
        // The overlay is made transparent instead of being switched off, so its object stays as
        // active as it was.
        if (const auto skipOverlay = FindComponent<SkipLevelEndCanvasController>())
            skipOverlay->Owner().GetOrAddComponent<CanvasGroup>()->alpha = visible ? 1.0f : 0.0f;
    }
    DebugCanvasController::SetEnabled(visible);
}

void KeyCatcher::AddObserver(IObserverModified<KeyCode>* observer, KeyCode key)
{
    auto& observers = dictionary[key];
    // Registering twice for one key has no further effect, so an observer is told once per
    // release.
    if (std::find(observers.begin(), observers.end(), observer) == observers.end())
        observers.emplace_back(observer);
}

void KeyCatcher::RemoveObserver(IObserverModified<KeyCode>* observer, KeyCode key)
{
    // Indexing creates an empty entry for an unknown key, which the check below erases again.
    std::erase(dictionary[key], observer);
    if (dictionary[key].empty())
        dictionary.erase(key);
}

void KeyCatcher::RemoveObserver(IObserverModified<KeyCode>* observer)
{
    for (const KeyCode key : ObservedKeys())
        RemoveObserver(observer, key);
}

void KeyCatcher::NotifyObservers(KeyCode key)
{
    // A key from the caller's snapshot may have lost its last observer earlier in the same pass.
    if (!dictionary.contains(key))
        return;
    for (const auto& observer : std::vector(dictionary[key]))
        if (observer)
            observer->UpdateByObservable(key, Time::Delta());
}

void KeyCatcher::NotifyObservers()
{
    for (const KeyCode key : ObservedKeys())
        NotifyObservers(key);
}

std::vector<KeyCode> KeyCatcher::ObservedKeys() const
{
    std::vector<KeyCode> keys;
    keys.reserve(dictionary.size());
    for (const auto& entry : dictionary)
        keys.push_back(entry.first);
    return keys;
}

}

template class engine::Registered<game::KeyCatcher>;
