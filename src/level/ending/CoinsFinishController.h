#pragma once

#include "core/Game.h"

namespace game
{

class LocationMapInterfaceController;
class SceneController;

/// A reward of coins: a big coin with the amount, which splits into a few small ones that fly to a counter of the HUD.
class CoinsFinishController : public Component
{
public:
    static void Describe(Description<CoinsFinishController>& d);
    void OnWake() override;

    /// Shows the coins that the level has gathered, or without a level `coinsText`.
    Routine Appear(float time, Ref<SceneController> scene, std::string coinsText);
    /// With `changeScale` the flying coins shed the panel's scale on their way.
    Routine StartCollect(float time, Ref<LocationMapInterfaceController> coinTable, int coinCount, bool changeScale);
    Routine Disappear(float time);
    void ForceFinishAppear() { forceEnd = true; }
    void ForceFinishCollect() { forceEnd = true; }

    /// The number that it shows.
    int amount() const;
    bool ignoreSecondCoin() const { return !imageSecondCoin; }

    Ref<RectTransform> rect;
    Ref<Image> image;
    Ref<Text> text;
    /// Optional; it takes the first coin's colour.
    Ref<Image> imageSecondCoin;

protected:
    /// An image with four children that release their particles when it lands: a trail, a light burst, a burst and a flare.
    Ref<SceneObject> coinPref;

private:
    Routine CollectCoin(Ref<SceneObject> coin, float time, bool changeScale, Ref<LocationMapInterfaceController> coinTable,
                        int coinValue);
    void BurstOnArrival(const SceneObject& coin);
    void CoinArrived();
    void SetAlpha(float alpha);
    std::function<bool()> Skipped() const;

    int arrivedCount = 0;
    bool forceEnd = false;
};

}
