#pragma once

#include "core/Game.h"
#include "engine/math/Random.h"

/// Appending and comparing are the standard library's own push_back and ==.
namespace game::CollectionsFunctions
{

template <class Collection>
bool IsIndexCorrect(const Collection& collection, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < collection.size();
}

template <class T>
std::optional<T> TryGetValue(const std::vector<T>& list, int index)
{
    return IsIndexCorrect(list, index) ? std::optional<T>(list[index]) : std::nullopt;
}

template <class T>
std::optional<T> TryGetRandom(const std::vector<T>& list, Random& generator = Random::Play())
{
    return list.empty() ? std::nullopt : std::optional<T>(list[generator.Index(list.size())]);
}

template <class Map>
std::optional<typename Map::mapped_type> ValueUnder(const Map& map, const typename Map::key_type& key)
{
    const auto entry = map.find(key);
    return entry == map.end() ? std::nullopt : std::optional(entry->second);
}

/// A shuffled copy. It draws from the play generator, so that a replay shuffles alike.
template <class T>
std::vector<T> Shuffle(std::vector<T> list, Random& generator = Random::Play())
{
    for (std::size_t count = list.size(); count > 1; --count)
        std::swap(list[generator.Index(count)], list[count - 1]);
    return list;
}

}
