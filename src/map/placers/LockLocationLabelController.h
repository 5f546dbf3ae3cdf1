#pragma once

#include "map/input/InputPointerController.h"

namespace game
{

/// The label over a closed area, shown after a tap on it.
class LockLocationLabelController final : public InputPointerController
{
public:
    static void Describe(Description<LockLocationLabelController>& d);
    void OnStart() override;

    Ref<CanvasGroup> group;

private:
    /// Fades in over half the time and out over the whole, rising all the while, and goes.
    Routine Show(float time);
};

}
