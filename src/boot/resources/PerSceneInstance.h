#pragma once

#include "core/Game.h"

namespace game
{
/// A component of which each scene gets one, on first use. `Self::objectName` names its object.
template <class Self>
class PerSceneInstance : public Component
{
public:
    static Ref<Self> instance()
    {
        if (!registered)
            SceneObject::Create(Self::objectName)->template AddComponent<Self>();
        return registered;
    }

    void OnWake() override
    {
        if (registered)
            Destroy(OwnerRef());
        else
            registered = static_cast<Self*>(this);
    }

private:
    PerSceneInstance() = default;
    friend Self;

    static inline Ref<Self> registered;
};
}
