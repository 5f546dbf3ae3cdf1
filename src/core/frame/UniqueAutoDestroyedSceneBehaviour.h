#pragma once

#include "core/Game.h"

namespace game
{

/// The base of managers that exist once: a second one destroys its own object when it wakes.
class UniqueAutoDestroyedSceneBehaviour : public Component
{
public:
    void OnWake() override
    {
        if (conditionForDestroying())
            Destroy(OwnerRef());
    }

protected:
    virtual bool conditionForDestroying() const = 0;

    template <class T>
    bool IsThisImplementationExtra(const Ref<T>& staticInstance) const
    {
        return staticInstance && staticInstance != this;
    }
};

}
