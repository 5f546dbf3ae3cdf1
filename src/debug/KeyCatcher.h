#pragma once

#include "core/Game.h"
#include "core/frame/IObserverModified.h"
#include "engine/input/KeyCode.h"

namespace game
{

/// The testers' hot keys, and observers of key releases. But for the debug switch itself, all of it needs the debug mode.
class KeyCatcher final : public Component, public IObservableModified<KeyCode>
{
public:
    static Ref<KeyCatcher> instance();
    /// Shows or hides the whole interface, for screenshots.
    static void HandleToggleInterface(bool visible);

    void OnUpdate() override;

    /// The observer is a component.
    void AddObserver(IObserverModified<KeyCode>* observer, KeyCode key) override;
    void RemoveObserver(IObserverModified<KeyCode>* observer, KeyCode key) override;
    void RemoveObserver(IObserverModified<KeyCode>* observer);
    void NotifyObservers(KeyCode key) override;
    void NotifyObservers();

private:
    static void HandleLevelKeys();
    std::vector<KeyCode> ObservedKeys() const;

    std::map<KeyCode, std::vector<Ref<IObserverModified<KeyCode>>>> dictionary;
};

}
