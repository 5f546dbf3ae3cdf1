/*
 * Records what changed between two states of the save as lists of added, updated and deleted keys,
 * and plays such lists back onto another state. Each typed bag of variables is compared on its own
 * with DictionaryDiff, and a bag without changes is stored as null rather than as an empty list.
 * Global variables are also filtered, so that the game's own bookkeeping neither counts as a
 * change nor gets replayed. Changes to single map elements are gathered per map in
 * LocationSaveDataChangesItem.
 */
#include "state/changes/ChangeRecords.h"

#include "state/records/DictionarySaveData.h"

#include <algorithm>
#include <array>

namespace game
{
namespace
{
/// Kept by the game for itself, and never part of what a cutscene changes.
constexpr std::array<std::string_view, 8> unusedKeywords{"currentLevel",
                                                         "attemptsLastLevel",
                                                         "duration",
                                                         "MapInLastScript",
                                                         "SpecialOfferComplete",
                                                         "SpecialOfferStart",
                                                         "SpecialOfferLastShowLevel",
                                                         "SpecialOfferDateStarted"};
}

// Matches whole keys, whatever the bag's value type. The body stands in this file, so the value
// types CreateDiff uses are instantiated here; a caller elsewhere with another type would need the
// definition or an explicit instantiation.
template <class Value>
DictionaryDiffList<std::string, Value> DictionarySaveDataChangesItem::DeleteUnusedKeywords(
    const DictionaryDiffList<std::string, Value>& dict)
{
    if (!dict || dict->empty())
        return std::nullopt;
    // The caller's list is const, so the keys are removed from a copy.
    auto kept = *dict;
    std::erase_if(kept, [](const auto& item) { return std::ranges::find(unusedKeywords, item.key) != unusedKeywords.end(); });
    if (kept.empty())
        return std::nullopt;
    return kept;
}

// If only "duration" went from 40 to 55, GetDiff lists one update, the filter removes it, and the
// result is null when nullIfNoDiff is set. Otherwise the result is an item whose five lists are
// all null.
std::optional<DictionarySaveDataChangesItem> DictionarySaveDataChangesItem::CreateDiff(const DictionarySaveData& referenceDict,
                                                                                       const DictionarySaveData& newDict,
                                                                                       bool nullIfNoDiff)
{
    // The reference comes first: a key missing from the second bag is a deletion, one missing from
    // the first an addition. Swapping them would record the change backwards.
    const auto filtered = [](const auto& reference, const auto& fresh) {
        return DeleteUnusedKeywords(DictionaryDiff::GetDiff(reference, fresh, true));
    };
    DictionarySaveDataChangesItem changes{
        .globalVariables = filtered(referenceDict.globalVaribles, newDict.globalVaribles),
        .globalIntVariables = filtered(referenceDict.globalIntVaribles, newDict.globalIntVaribles),
        .globalStringVariables = filtered(referenceDict.globalStringVaribles, newDict.globalStringVaribles),
        .globalFloatVariables = filtered(referenceDict.globalFloatVaribles, newDict.globalFloatVaribles),
        .globalDateVariables = filtered(referenceDict.globalDateVaribles, newDict.globalDateVaribles)};
    // Testing for null is enough, because the filter never returns an empty list.
    if (nullIfNoDiff && !changes.globalVariables && !changes.globalIntVariables && !changes.globalStringVariables &&
        !changes.globalFloatVariables && !changes.globalDateVariables)
        return std::nullopt;
    return changes;
}

// Null lists are normal here and are skipped without an error, hence the false. Items carry final
// values, not increments, so applying the same change twice gives the same result. Keys the change
// doesn't name keep their values.
void DictionarySaveDataChangesItem::ApplyDiff(DictionarySaveData& targetDict) const
{
    DictionaryDiff::ApplyDiff(globalVariables, targetDict.globalVaribles, false);
    DictionaryDiff::ApplyDiff(globalFloatVariables, targetDict.globalFloatVaribles, false);
    DictionaryDiff::ApplyDiff(globalIntVariables, targetDict.globalIntVaribles, false);
    DictionaryDiff::ApplyDiff(globalStringVariables, targetDict.globalStringVaribles, false);
    DictionaryDiff::ApplyDiff(globalDateVariables, targetDict.globalDateVaribles, false);
}

// Gives the same lists as CreateDiff against an element with empty bags: every key is an addition,
// and an empty bag becomes null.
CharacterOrObjectChangesItem CharacterOrObjectChangesItem::CreateFull(const CharacterOrObject& characterOrObject)
{
    return {.name = characterOrObject.name,
            .mapName = characterOrObject.mapName,
            .id = characterOrObject.id,
            .globalVariables = DictionaryDiff::ToDiff(characterOrObject.globalVaribles, true),
            .globalIntVariables = DictionaryDiff::ToDiff(characterOrObject.globalIntVaribles, true),
            .globalStringVariables = DictionaryDiff::ToDiff(characterOrObject.globalStringVaribles, true),
            .globalFloatVariables = DictionaryDiff::ToDiff(characterOrObject.globalFloatVaribles, true)};
}

// Name, map and id are copied from the new record without being compared, so they identify the
// change but don't count as one.
std::optional<CharacterOrObjectChangesItem> CharacterOrObjectChangesItem::CreateDiff(const CharacterOrObject& referenceObj,
                                                                                     const CharacterOrObject& newObj,
                                                                                     bool nullIfNoDiff)
{
    CharacterOrObjectChangesItem changes{
        .name = newObj.name,
        .mapName = newObj.mapName,
        .id = newObj.id,
        .globalVariables = DictionaryDiff::GetDiff(referenceObj.globalVaribles, newObj.globalVaribles, true),
        .globalIntVariables = DictionaryDiff::GetDiff(referenceObj.globalIntVaribles, newObj.globalIntVaribles, true),
        .globalStringVariables = DictionaryDiff::GetDiff(referenceObj.globalStringVaribles, newObj.globalStringVaribles, true),
        .globalFloatVariables = DictionaryDiff::GetDiff(referenceObj.globalFloatVaribles, newObj.globalFloatVaribles, true)};
    if (nullIfNoDiff && !changes.globalVariables && !changes.globalIntVariables && !changes.globalStringVariables &&
        !changes.globalFloatVariables)
        return std::nullopt;
    return changes;
}

// Sets the map even when every list is null. The change's name and id are not used, so picking the
// right target is up to the caller.
void CharacterOrObjectChangesItem::ApplyDiff(CharacterOrObject& targetObj, bool leaveSkinIfExists) const
{
    targetObj.mapName = mapName;
    // The look is held back for this element only: the same change applied to an element without a look still gives
    // it one.
    auto strings = globalStringVariables;
    // Nothing is held back when the element's texture name is empty, so a first look always gets
    // through.
    if (leaveSkinIfExists && strings && !targetObj.Get(CharacterOrObject::textureName).empty())
    {
        const auto look =
            std::ranges::find_if(*strings, [](const auto& item) { return item.key == CharacterOrObject::textureName.text; });
        // DictionaryDiff::ApplyDiff passes over items of kind None. An element with look "a" that
        // meets an update to "b" therefore keeps "a", while a deletion is left alone and still
        // removes it.
        if (look != strings->end() && look->diffType != DictionaryDiffType::Deleted)
            look->diffType = DictionaryDiffType::None;
    }
    DictionaryDiff::ApplyDiff(globalVariables, targetObj.globalVaribles, false);
    DictionaryDiff::ApplyDiff(globalFloatVariables, targetObj.globalFloatVaribles, false);
    DictionaryDiff::ApplyDiff(globalIntVariables, targetObj.globalIntVaribles, false);
    // The local copy is applied, not the member, or the look held back above would be written
    // after all.
    DictionaryDiff::ApplyDiff(strings, targetObj.globalStringVaribles, false);
}

// The list stays null until the first item arrives. Items keep their order of arrival, and repeats
// are not merged.
void LocationSaveDataChangesItem::AddItem(CharacterOrObjectChangesItem item)
{
    if (!sceneObjectsList)
        sceneObjectsList.emplace();
    sceneObjectsList->push_back(std::move(item));
}

}
