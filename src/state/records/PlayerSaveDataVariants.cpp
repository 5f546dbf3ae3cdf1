// The purchase records of the map's decor, by spot and look.

#include "core/log/Logger.h"
#include "objects/changing/ChangingObjectScriptController.h"
#include "objects/variants/ChangingVariants.h"
#include "state/records/PlayerSaveData.h"

#include <algorithm>

namespace game
{

// Turns the two objects into their ids and leaves the storing and the changed mark to the overload
// that takes numbers. The pointer leads into purchasedVariants, so a later purchase may invalidate
// it.
const VariantPurchaseInfo* PlayerSaveData::AddPurchasedVariant(const ChangingObjectScriptController* obj,
                                                               const ChangingVariant* variant)
{
    if (!obj)
    {
        Logger::LogError("obj is null");
        return nullptr;
    }
    if (!variant)
    {
        Logger::LogError("variant is null");
        return nullptr;
    }
    return &AddPurchasedVariant(obj->id, variant->GetVariantId());
}

bool PlayerSaveData::IsVariantPurchased(const ChangingObjectScriptController& controller, int variantId) const
{
    // Both tests must hold for the same record; the spot itself decides through CompareId whether
    // the record's object id fits it.
    return std::ranges::any_of(purchasedVariants, [&](const VariantPurchaseInfo& purchase) {
        return controller.CompareId(purchase.objectId) && purchase.variantId == variantId;
    });
}

bool PlayerSaveData::IsSomethingPurchased(GameEvent gameEvent, const std::vector<AssetRef<ChangingVariants>>& items) const
{
    for (const auto& item : items)
    {
        const ChangingVariant* variant = nullptr;
        // The order matters: an empty reference is skipped first, and the look is read only after
        // TryGetEventVariant has succeeded. The purchase check compares object ids exactly,
        // without CompareId.
        if (item && item->TryGetEventVariant(gameEvent, variant) && IsVariantPurchased(item->ObjectId, variant->GetVariantId()))
            return true;
    }
    return false;
}

}
