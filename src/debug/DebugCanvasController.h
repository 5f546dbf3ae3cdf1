#pragma once

#include "core/frame/UniqueAutoDestroyedSceneBehaviour.h"

namespace game
{

/// The testers' overlay, which floats above every scene while the debug mode is on.
class DebugCanvasController final : public UniqueAutoDestroyedSceneBehaviour
{
public:
    static Ref<DebugCanvasController> instance();
    static bool isInstantiated() { return static_cast<bool>(_instance); }
    /// Makes the overlay or destroys it.
    static void SetEnabled(bool status);

private:
    bool conditionForDestroying() const override { return IsThisImplementationExtra(_instance); }

    static inline Ref<DebugCanvasController> _instance;
};

}
