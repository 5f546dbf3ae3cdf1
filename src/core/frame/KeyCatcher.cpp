/*
 * Polls the keyboard on each update and turns released keys into calls to the observers registered
 * under them. Observers are listed by key, and a key goes out of the dictionary with its last
 * observer, so the dictionary's keys are also the list of what to poll. Backspace is handled
 * first, since it has to work while debug mode is still off.
 */
#include "core/frame/KeyCatcher.h"

#include "core/frame/GameController.h"
#include "debug/DebugMode.h"
#include "engine/input/Input.h"

namespace game
{

Ref<KeyCatcher> KeyCatcher::instance()
{
    return GameController::instance()->Owner().GetOrAddComponent<KeyCatcher>();
}

void KeyCatcher::OnUpdate()
{
    // While a text field has the keyboard, its letters are no commands.
    if (Input::isTextWanted())
        return;
    if (Input::GetKeyUp(KeyCode::Backspace))
        StartCoroutine(DebugMode::TryToSwitch());
    if (!DebugMode::enabled())
        return;

    HandleLevelKeys();
    if (Input::GetKeyUp(KeyCode::F1))
        HandleToggleInterface(false);
    else if (Input::GetKeyUp(KeyCode::F2))
        HandleToggleInterface(true);
    // ObservedKeys returns a copy, so an observer may add or remove keys while it is being called.
    for (const KeyCode key : ObservedKeys())
        if (Input::GetKeyUp(key))
            NotifyObservers(key);
}

void KeyCatcher::AddObserver(IObserverModified<KeyCode>* observer, KeyCode key)
{
    auto& observers = dictionary[key];
    if (std::find(observers.begin(), observers.end(), observer) == observers.end())
        observers.emplace_back(observer);
}

void KeyCatcher::RemoveObserver(IObserverModified<KeyCode>* observer, KeyCode key)
{
    // For an unknown key, operator[] makes an empty list, which the check below takes out again.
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
    if (!dictionary.contains(key))
        return;
    // The copy keeps the loop valid when an observer registers or leaves during its call; one that
    // joins is first called at the next notification.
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
