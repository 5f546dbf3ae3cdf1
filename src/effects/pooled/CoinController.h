#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
class CoinBarController;

/// A coin that pops out of a special, and is counted when it has flown into the level's coin counter.
///
/// Its first child wobbles and carries the trail; its second is the burst of its arrival.
class CoinController final : public CustomSceneBehaviour
{
public:
    /// The tilt of its rise is "right", "left", or anything else for up.
    void Activate(Vec3 start, const Ref<CoinBarController>& bar, const std::string& tilt);
    /// False once the level is interrupted.
    static bool canBePlayed();

private:
    Routine Move(Vec3 middle);
    Routine LinearUp(Vec3 middle);
    Routine LinearFly();
    Routine Wobble();
    Routine Crush();

    Vec3 targetPosition{0.0f};
    Ref<CoinBarController> coinBar;
    bool isUpping = false;
    bool isFlying = false;
};
}
