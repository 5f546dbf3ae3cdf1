#pragma once

#include "map/input/InputPointerController.h"

namespace game
{

/// The label over a closed area, shown after a tap on it.
class LockLocationLabelController final : public InputPointerController
{
public:
    static void Describe(Description<LockLocationLabelController>& d);

    Ref<CanvasGroup> group;
};

}
