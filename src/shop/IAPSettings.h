#pragma once

#include "core/Game.h"

namespace game
{

/// The settings of store purchases.
class IAPSettings final : public SettingsAsset
{
public:
    int daysFromLastPurchaseToNonPayer = 30;
};

}
