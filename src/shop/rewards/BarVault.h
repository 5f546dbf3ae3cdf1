/*
 * Declares the vault bar, which is filled by one call and then plays itself through the routines
 * it overrides from the end bar.
 */
#pragma once

#include "ui/system/BarController.h"

namespace engine
{
class Animation;
}

namespace game
{
class VaultCapitalBubbleController;

/// The banner after a won level that pours four times its coins into the vault.
class BarVaultController final : public EndBarController
{
public:
    static void Describe(Description<BarVaultController>& d);

    void LaunchCoinsCollecting(int levelCoins);

    Ref<Image> image;
    Ref<VaultCapitalBubbleController> bubbleCapital;
    Ref<Text> receivedCoins;
    Ref<engine::Animation> coins;
    // Used only when there are exactly three: ordinary, can be devastated, full.
    std::vector<AssetRef<Sprite>> pictures;
    bool isFull = false;

private:
    Routine AppearBar() override;
    Routine DisappearBar() override;
    Routine WaitingBeforeDisappearance() override;
    Routine CollectCoinsToVault();
    Routine AppearBubble();
    Routine DecreasingCounter(float time);

    // The multiplied sum, from which the counter runs down.
    int received = 0;
};
}
