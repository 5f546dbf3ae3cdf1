/*
 * Ties each purchase setting to the key that describes it. A key has to match the one in the
 * settings data, so renaming it here means renaming it there too.
 */
#include "shop/IAPSettings.h"

#include "engine/describe/Description.h"

namespace game
{

void IAPSettings::Describe(Description<IAPSettings>& d)
{
    d.Field("checkServerConnectionBeforeShopOpen", &IAPSettings::checkServerConnectionBeforeShopOpen);
    d.Field("checkServerConnectionAfterShopOpen", &IAPSettings::checkServerConnectionAfterShopOpen);
    d.Field("checkServerConnectionAfterVaultOpen", &IAPSettings::checkServerConnectionAfterVaultOpen);
    d.Field("iapInitializationTimeout", &IAPSettings::iapInitializationTimeout);
    d.Field("daysFromLastPurchaseToNonPayer", &IAPSettings::daysFromLastPurchaseToNonPayer);
}

}

template class engine::Registered<game::IAPSettings>;
