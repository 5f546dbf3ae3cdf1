/*
 * Holds the bodies of the save's parts that change or search their records. Changes to purchases
 * and missions call SetChanged here, so callers need not; lookups leave the records as they are
 * and answer for unknown ids too.
 */
#include "state/records/SaveData.h"

#include "core/services/TimeController.h"
#include "core/util/CollectionsFunctions.h"

namespace game
{

// The old build must be copied before gameVersion is overwritten. Setting A, then B, then B again
// gives a previous build of A each time: the first call has nothing older to remember, and the
// repeat changes nothing.
void SaveData::SetVersion(const GameVersion& newVersion)
{
    if (!gameVersion || !previousGameVersion)
        previousGameVersion = newVersion;
    else if (!newVersion.CompareWith(gameVersion, true))
        previousGameVersion = gameVersion;
    gameVersion = newVersion;
}

const ProductPurchaseInfo& PlayerSaveData::AddPurchasedProduct(int productId, bool isVisibleBigCard)
{
    if (isVisibleBigCard)
        lastPurchasedBigCard = productId;
    lastPurchaseDate = TimeController::UtcNow();
    SetChanged();
    // The transaction id stays empty here. The returned reference holds only until the vector next
    // grows.
    return purchasedProducts.emplace_back(ProductPurchaseInfo{productId, *lastPurchaseDate});
}

// Does not look for an earlier record, so a repeated purchase is listed twice.
const VariantPurchaseInfo& PlayerSaveData::AddPurchasedVariant(int objectId, int variantId)
{
    SetChanged();
    return purchasedVariants.emplace_back(VariantPurchaseInfo{objectId, variantId});
}

bool PlayerSaveData::IsVariantPurchased(int objectId, int variantId) const
{
    return std::ranges::count(purchasedVariants, VariantPurchaseInfo{objectId, variantId}) > 0;
}

bool MissionsSaveData::IsMissionCompleted(int id) const
{
    // An unknown mission reads as a default record, not completed and at stage 0, and is not added
    // to the map.
    return CollectionsFunctions::ValueUnder(completedMissionsIdsList, id).value_or(MissionSaveData()).Completed;
}

int MissionsSaveData::GetCurrentStage(int id) const
{
    return CollectionsFunctions::ValueUnder(completedMissionsIdsList, id).value_or(MissionSaveData()).Stage;
}

// Finds the mission's record or makes one, so SetCurrentStage(7, 2) followed by AddCompleted(7)
// leaves a single record with stage 2 and the completed flag.
MissionSaveData& MissionsSaveData::Changing(int id)
{
    SetChanged();
    return completedMissionsIdsList.try_emplace(id, MissionSaveData{id}).first->second;
}

// Marks the part changed even when there was no such mission; the result tells the difference.
bool MissionsSaveData::Remove(int id)
{
    SetChanged();
    return completedMissionsIdsList.erase(id) > 0;
}

// Counts the stages of unfinished missions too: records at stages 3 and 1 give 4.
int MissionsSaveData::GetCompletedStagesCount() const
{
    int stages = 0;
    for (const auto& [id, mission] : completedMissionsIdsList)
        stages += mission.Stage;
    return stages;
}

LocationSaveData* LocationsSetSaveData::Find(const std::string& mapName)
{
    const auto found = std::ranges::find(locationSaveDataList, mapName, &LocationSaveData::name);
    return found == locationSaveDataList.end() ? nullptr : &*found;
}

}
