#pragma once

#include "engine/Forward.h"
#include "engine/platform/DateTime.h"
#include "state/records/BaseSaveData.h"

#include <string>
#include <vector>

namespace game
{
class ChangingObjectScriptController;
class ChangingVariant;
class ChangingVariants;
enum class GameEvent;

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
    // A spot's look: the spot's id, and the look's (0 for ordinary ones, the event's for an event's decor).
    /// Nothing, and an error, without a spot or a look.
    const VariantPurchaseInfo* AddPurchasedVariant(const ChangingObjectScriptController* obj, const ChangingVariant* variant);
    /// A purchase for object 0 stands for every spot.
    bool IsVariantPurchased(const ChangingObjectScriptController& controller, int variantId) const;
    /// Whether one of the catalogues has a look of that event that was bought for its spot.
    bool IsSomethingPurchased(GameEvent gameEvent, const std::vector<AssetRef<ChangingVariants>>& items) const;

    std::vector<ProductPurchaseInfo> purchasedProducts;
    std::optional<int> lastPurchasedBigCard;
    std::optional<engine::DateTime> lastPurchaseDate;
    std::vector<VariantPurchaseInfo> purchasedVariants;
};

}
