#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
/// One goal in the level bar: its icon and the number still missing.
class CounterController final : public CustomSceneBehaviour
{
public:
    int rest() const { return std::max(0, max - count); }
    bool isDone() const { return rest() < 1; }

    Ref<SceneObject> monitoredObject;
    int count = 0;
    int max = 0;
};
}
