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
    /// Slides each of the five in or out, in place of any change that is running.
    RoutineHandle SetAppearance(bool showHeartTable, bool showCoinTable, bool showCrystalTable, bool showSettingsButton,
                                bool showEventCurrencyTable, float time, bool disableCoinTableMoving);
};

}
