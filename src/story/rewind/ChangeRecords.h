#pragma once

#include "core/Game.h"

#include <string>
#include <vector>

namespace game
{

enum class DictionaryDiffType
{
    None,
    Added,
    Updated,
    Deleted
};

/// One change of one key: Added and Updated set it, Deleted removes it, None is passed over.
template <class Key, class Value>
struct DictionaryDiffItem
{
    DictionaryDiffType diffType = DictionaryDiffType::None;
    Key key{};
    Value value{};
};

template <class Value>
using TextKeyDiffs = std::vector<DictionaryDiffItem<std::string, Value>>;

/// What changes in one saved record of the map.
struct CharacterOrObjectChangesItem
{
    std::string name;
    /// Always written into the record.
    std::string mapName;
    int id = 0;
    TextKeyDiffs<bool> globalVariables;
    TextKeyDiffs<int> globalIntVariables;
    TextKeyDiffs<std::string> globalStringVariables;
    TextKeyDiffs<float> globalFloatVariables;
};

/// What changes in one area's saved record.
struct LocationSaveDataChangesItem
{
    std::string name;
    /// For a record that has to be made.
    bool firstRUN = false;
    std::vector<CharacterOrObjectChangesItem> sceneObjectsList;
};

/// What changes in the save's global variables. Dates are kept as their ISO 8601 text.
struct DictionarySaveDataChangesItem
{
    TextKeyDiffs<bool> globalVariables;
    TextKeyDiffs<int> globalIntVariables;
    TextKeyDiffs<std::string> globalStringVariables;
    TextKeyDiffs<float> globalFloatVariables;
    TextKeyDiffs<std::string> globalDateVariables;
};

}
