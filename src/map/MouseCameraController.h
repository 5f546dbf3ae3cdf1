#pragma once

#include "core/Game.h"

#include <algorithm>

namespace game
{

/// The map's camera. It stands still, and only counts those who want it to.
class MouseCameraController final : public Component
{
public:
    void Block() { ++blocks; }
    void Unblock() { blocks = std::max(0, blocks - 1); }
    bool isBlocked() const { return blocks > 0; }

private:
    int blocks = 0;
};

}
