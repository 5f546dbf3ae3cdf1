#pragma once

#include "level/status/StaticAreaHolder.h"

namespace game
{
/// Keeps the board from counting as at rest while it lives, as a local of a routine that may be stopped.
class ScopedStaticHold
{
public:
    explicit ScopedStaticHold(bool enabled) : holder(enabled) { holder.SetHoldStaticArea(true); }
    ~ScopedStaticHold() { holder.SetHoldStaticArea(false); }
    ScopedStaticHold(const ScopedStaticHold&) = delete;
    ScopedStaticHold& operator=(const ScopedStaticHold&) = delete;

private:
    StaticAreaHolder holder;
};
}
