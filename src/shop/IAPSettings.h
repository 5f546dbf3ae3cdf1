#pragma once

#include "core/Game.h"

namespace game
{

/// The settings of store purchases.
class IAPSettings final : public SettingsAsset
{
public:
    static void Describe(Description<IAPSettings>& d);

    /// Test the game server before the shop opens.
    bool checkServerConnectionBeforeShopOpen = false;
    /// Test it once the shop is open, and before each purchase from it.
    bool checkServerConnectionAfterShopOpen = true;
    bool checkServerConnectionAfterVaultOpen = true;
    /// How long the shop waits for the store to start, in seconds.
    float iapInitializationTimeout = 8.0f;
    /// A player whose last purchase is this many days old or older counts as one who doesn't pay.
    int daysFromLastPurchaseToNonPayer = 30;
};

}
