#pragma once

#include "engine/platform/DateTime.h"
#include "objects/CharacterOrObject.h"
#include "state/changes/DictionaryDiff.h"

#include <optional>
#include <string>
#include <vector>

namespace game
{
class DictionarySaveData;

/// What a cutscene changed in the global variables.
struct DictionarySaveDataChangesItem
{
    /// Null when nothing but the bookkeeping keys changed and null was asked for.
    static std::optional<DictionarySaveDataChangesItem> CreateDiff(const DictionarySaveData& referenceDict,
                                                                   const DictionarySaveData& newDict, bool nullIfNoDiff);
    void ApplyDiff(DictionarySaveData& targetDict) const;
    /// Drops the keys that the game keeps for itself (the level under way, play time, offers); null when none is left.
    template <class Value>
    static DictionaryDiffList<std::string, Value> DeleteUnusedKeywords(const DictionaryDiffList<std::string, Value>& dict);

    DictionaryDiffList<std::string, bool> globalVariables;
    DictionaryDiffList<std::string, int> globalIntVariables;
    DictionaryDiffList<std::string, std::string> globalStringVariables;
    DictionaryDiffList<std::string, float> globalFloatVariables;
    DictionaryDiffList<std::string, engine::DateTime> globalDateVariables;
};

/// What a cutscene changed in the saved record of one element of the map.
struct CharacterOrObjectChangesItem
{
    bool operator==(const CharacterOrObjectChangesItem&) const = default;

    /// The whole record as additions.
    static CharacterOrObjectChangesItem CreateFull(const CharacterOrObject& characterOrObject);
    /// Named after the new record; null when the bags are equal and null was asked for.
    static std::optional<CharacterOrObjectChangesItem> CreateDiff(const CharacterOrObject& referenceObj,
                                                                  const CharacterOrObject& newObj, bool nullIfNoDiff);
    /// leaveSkinIfExists: an element that has a look keeps it, whatever look the change brings; a removal still applies.
    void ApplyDiff(CharacterOrObject& targetObj, bool leaveSkinIfExists) const;

    std::optional<std::string> name;
    std::optional<std::string> mapName;
    int id = 0;
    DictionaryDiffList<std::string, bool> globalVariables;
    DictionaryDiffList<std::string, int> globalIntVariables;
    DictionaryDiffList<std::string, std::string> globalStringVariables;
    DictionaryDiffList<std::string, float> globalFloatVariables;
};

/// What a cutscene changed among the objects of one map.
struct LocationSaveDataChangesItem
{
    void AddItem(CharacterOrObjectChangesItem item);

    std::string name;
    bool firstRUN = false;
    std::optional<std::vector<CharacterOrObjectChangesItem>> sceneObjectsList;
};

}
