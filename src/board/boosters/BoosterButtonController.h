#pragma once

#include "core/Game.h"

namespace game
{

/// A booster's button, with the count of those in stock.
class BoosterButtonController : public Component
{
public:
    void UpdateStatus();
};

}
