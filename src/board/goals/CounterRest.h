#pragma once

#include "core/Game.h"

namespace game
{
class CounterController;

/// A board's condition: it is met once the goal in slot `counterNum` misses no more than `rest`.
struct CounterRest
{
    int counterNum = 0;
    int rest = 0;
    Ref<CounterController> counter;
};
}
