/*
 * Draws a random item from a list in which each has an integer chance. Separate lists of items and
 * chances are first paired by Wrap, and SelectItem then sums the chances and lets a single draw
 * decide. The selector owns its list and hands out copies of the items.
 */
#pragma once

#include "core/Game.h"
#include "engine/math/Random.h"

namespace game
{

template <class T>
struct ChancedItem
{
    void SetItem(T value) { item = std::move(value); }
    void SetChance(int value) { chance = value; }

    T item{};
    int chance = 0;
};

/// Pairs items with chances; an item past the last chance has none.
template <class T>
struct ChancedItemsWrapper
{
    // The items set the length of the result, so chances beyond the last item are dropped.
    std::vector<ChancedItem<T>> Wrap() const
    {
        std::vector<ChancedItem<T>> wrapped;
        wrapped.reserve(items.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            wrapped.push_back({items[i], i < chances.size() ? chances[i] : 0});
        return wrapped;
    }

    std::vector<T> items;
    std::vector<int> chances;
};

/// Picks by weight, or evenly when nothing has any.
template <class T>
class ItemSelector
{
public:
    explicit ItemSelector(std::vector<ChancedItem<T>> chancedItems) : chancedItems(std::move(chancedItems)) {}
    ItemSelector(std::vector<T> items, std::vector<int> chances)
        : chancedItems(ChancedItemsWrapper<T>{std::move(items), std::move(chances)}.Wrap())
    {
    }

    int totalChance() const
    {
        int total = 0;
        for (const auto& entry : chancedItems)
            total += entry.chance;
        return total;
    }

    std::optional<T> SelectItem(Random& generator = Random::Play()) const
    {
        if (chancedItems.empty())
            return std::nullopt;
        if (int rest = totalChance(); rest > 0)
        {
            const int draw = generator.Range(0, rest);
            for (const auto& entry : chancedItems)
                if (rest -= entry.chance; draw >= rest)
                    return entry.item;
        }
        // Reached when the chances add up to nothing, where each entry is as likely as the next.
        return chancedItems[generator.Index(chancedItems.size())].item;
    }

private:
    std::vector<ChancedItem<T>> chancedItems;
};

}
