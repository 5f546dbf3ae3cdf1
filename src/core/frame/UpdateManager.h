#pragma once

#include "core/Game.h"
#include "core/frame/IObserverModified.h"

namespace game
{

/// Spreads periodic work over frames: the observers of interval k are cut into k + 1 slices, and one slice runs each frame.
/// An observer is handed the game time since its last call.
class UpdateManager final : public Component, public IObservableModified<int>
{
public:
    static Ref<UpdateManager> instance();

    void OnUpdate() override;

    void AddObserver(IObserverModified<int>* observer, int framesToPass) override;
    void RemoveObserver(IObserverModified<int>* observer, int framesToPass) override;
    /// Calls the whole group at once.
    void NotifyObservers(int framesToPass) override;

    int ObserverCount(int framesToPass) const;

private:
    struct UpdateDictionaryItem
    {
        IObserverModified<int>* subscriber;
        /// Set for an observer that is a component, which may be freed with its scene without ever leaving.
        std::optional<Ref<Object>> component;
        float elapsedDeltaTimeFromLastCall = 0.0f;
    };
    using Group = std::vector<std::shared_ptr<UpdateDictionaryItem>>;

    static void Call(const Group& slice, int framesToPass);

    std::map<int, Group> dictionary;
};

}
