#pragma once

#include "core/Game.h"

namespace game
{

/// The counters of hearts, coins and crystals above the map.
class TopUIButonsController final : public Component
{
public:
    void UpdateValues();
    void DisappearAll();
};

}
