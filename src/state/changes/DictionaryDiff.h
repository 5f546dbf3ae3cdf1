#pragma once

#include "core/log/Logger.h"
#include "engine/base/EnumNames.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <optional>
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

namespace detail
{
/// A value as the change list prints it: flags as True and False, dates by the calendar.
template <class Value>
std::string DiffValueText(const Value& value)
{
    if constexpr (std::is_same_v<Value, bool>)
        return value ? "True" : "False";
    else if constexpr (requires { value.ToString(); })
        return value.ToString();
    else
        return fmt::format("{}", value);
}
}

/// One changed key of a dictionary, with its new value (the value type's default for a deletion).
template <class Key, class Value>
struct DictionaryDiffItem
{
    bool operator==(const DictionaryDiffItem&) const = default;

    /// "key => value (Kind)", and "key (Deleted)" for a deletion.
    std::string ToString() const
    {
        const std::string keyText = detail::DiffValueText(key);
        if (diffType == DictionaryDiffType::Deleted)
            return fmt::format("{} ({})", keyText, engine::EnumName(diffType));
        return fmt::format("{} => {} ({})", keyText, detail::DiffValueText(value), engine::EnumName(diffType));
    }

    DictionaryDiffType diffType = DictionaryDiffType::None;
    Key key{};
    Value value{};
};

/// A difference between two dictionaries; nothing at all is told apart from a difference without items.
template <class Key, class Value>
using DictionaryDiffList = std::optional<std::vector<DictionaryDiffItem<Key, Value>>>;

/// Differences of dictionaries: what turns one into another, and how to apply that.
namespace DictionaryDiff
{

/// Deletions and updates in the reference's order, then additions in the new dictionary's order. An equality test
/// may replace the values' own.
template <class Key, class Value>
DictionaryDiffList<Key, Value> GetDiff(const std::map<Key, Value>& referenceDict, const std::map<Key, Value>& newDict,
                                       bool nullIfNoDiff, const std::function<bool(const Value&, const Value&)>& comparer = {})
{
    std::vector<DictionaryDiffItem<Key, Value>> items;
    for (const auto& [key, value] : referenceDict)
    {
        const auto found = newDict.find(key);
        if (found == newDict.end())
            items.push_back({DictionaryDiffType::Deleted, key, Value{}});
        else if (!(comparer ? comparer(value, found->second) : value == found->second))
            items.push_back({DictionaryDiffType::Updated, key, found->second});
    }
    for (const auto& [key, value] : newDict)
        if (!referenceDict.contains(key))
            items.push_back({DictionaryDiffType::Added, key, value});
    if (nullIfNoDiff && items.empty())
        return std::nullopt;
    return items;
}

template <class Key, class Value>
void ApplyDiff(const DictionaryDiffList<Key, Value>& diffItems, std::map<Key, Value>* dictForApply, bool logErrorIfNull)
{
    if (!diffItems || !dictForApply)
    {
        if (logErrorIfNull)
            Logger::LogError(!diffItems ? "diffItems is null" : "dictForApply is null");
        return;
    }
    for (const auto& item : *diffItems)
        if (item.diffType == DictionaryDiffType::Added || item.diffType == DictionaryDiffType::Updated)
            (*dictForApply)[item.key] = item.value;
        else if (item.diffType == DictionaryDiffType::Deleted)
            dictForApply->erase(item.key);
}

template <class Key, class Value>
void ApplyDiff(const DictionaryDiffList<Key, Value>& diffItems, std::map<Key, Value>& dictForApply, bool logErrorIfNull)
{
    ApplyDiff(diffItems, &dictForApply, logErrorIfNull);
}

/// The whole dictionary as additions.
template <class Key, class Value>
DictionaryDiffList<Key, Value> ToDiff(const std::map<Key, Value>& dict, bool nullIfEmpty)
{
    if (nullIfEmpty && dict.empty())
        return std::nullopt;
    std::vector<DictionaryDiffItem<Key, Value>> items;
    for (const auto& [key, value] : dict)
        items.push_back({DictionaryDiffType::Added, key, value});
    return items;
}

}

}
