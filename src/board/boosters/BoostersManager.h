#pragma once

#include "board/boosters/Boosters.h"

#include <vector>

namespace game
{

/// The player's stock of boosters, and those chosen for the next level.
class BoostersManager
{
public:
    static BoostersManager& instance();

    int GetBooster(Boosters type) const;
    int GetMortar() const;
    void SetBooster(Boosters type, int value, bool autoSave, bool updateListeners);
    void EarnBooster(Boosters type, int amount);
    void SetDefultBoosterCounts();
    void AddBooster(Boosters type, int value, bool autoSave, bool updateListeners);
    void SetActive(Boosters booster, bool activate);
    /// The chosen boosters, which are then no longer chosen.
    std::vector<Boosters> PopActivatedBoostersList();
};

} // namespace game
