#pragma once

#include "engine/platform/DateTime.h"
#include "state/records/BaseSaveData.h"

#include <string>
#include <vector>

namespace game
{

struct ProductPurchaseInfo
{
    int id = 0;
    engine::DateTime buyDateTime;
    /// The store's name for the payment; empty for a purchase granted before the save kept it.
    std::string transactionId;
};

struct VariantPurchaseInfo
{
    bool operator==(const VariantPurchaseInfo&) const = default;

    int objectId = 0;
    int variantId = 0;
};

/// The player's number on the game server, as the server's records carry it.
struct PlayerIdInfo
{
    int uid = 0;
};

/// What the player has bought.
class PlayerSaveData final : public BaseSaveData
{
public:
    const ProductPurchaseInfo& AddPurchasedProduct(int productId, bool isVisibleBigCard);
    const VariantPurchaseInfo& AddPurchasedVariant(int objectId, int variantId);
    bool IsVariantPurchased(int objectId, int variantId) const;

    std::vector<ProductPurchaseInfo> purchasedProducts;
    std::optional<int> lastPurchasedBigCard;
    std::optional<engine::DateTime> lastPurchaseDate;
    std::vector<VariantPurchaseInfo> purchasedVariants;
};

}
