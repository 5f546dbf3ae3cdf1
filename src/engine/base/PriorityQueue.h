#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine
{

/// Values by priority, the lowest first; equal priorities keep the order in which they came. Values may be removed at any
/// time, also by whoever a walk over the queue is calling.
template <class T, class Priority = int>
class PriorityQueue
{
public:
    /// Goes after every value of the same or a lower priority.
    void Enqueue(T value, Priority priority)
    {
        const auto place = std::ranges::upper_bound(entries, priority, {}, &Entry::priority);
        entries.insert(place, {priority, nextTicket++, std::move(value)});
    }

    /// The first value; none when the queue is empty.
    const T* Head() const { return entries.empty() ? nullptr : &entries.front().value; }

    std::optional<T> Dequeue()
    {
        if (entries.empty())
            return std::nullopt;
        T value = std::move(entries.front().value);
        entries.erase(entries.begin());
        return value;
    }

    /// Removes the first entry of that value; false when it is not queued.
    bool Remove(const T& value)
    {
        const auto found = std::ranges::find(entries, value, &Entry::value);
        if (found == entries.end())
            return false;
        entries.erase(found);
        return true;
    }

    bool Contains(const T& value) const { return std::ranges::find(entries, value, &Entry::value) != entries.end(); }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    void Clear() { entries.clear(); }

    /// The values in their order, as they stand now.
    std::vector<T> Values() const
    {
        std::vector<T> values;
        values.reserve(entries.size());
        for (const Entry& entry : entries)
            values.push_back(entry.value);
        return values;
    }

    /// Calls `visit` with each value queued when the walk begins, in order. A value removed meanwhile is passed over, and
    /// one enqueued meanwhile waits for the next walk, so `visit` may change the queue as it likes.
    template <class Visit>
    void ForEach(Visit visit)
    {
        std::vector<std::uint64_t> tickets;
        tickets.reserve(entries.size());
        for (const Entry& entry : entries)
            tickets.push_back(entry.ticket);
        for (const std::uint64_t ticket : tickets)
        {
            const auto found = std::ranges::find(entries, ticket, &Entry::ticket);
            if (found == entries.end())
                continue;
            // A copy, since the visit may remove the entry and with it the value.
            T value = found->value;
            visit(value);
        }
    }

private:
    struct Entry
    {
        Priority priority;
        /// Tells apart entries of equal values, and gives their order of coming.
        std::uint64_t ticket;
        T value;
    };

    std::vector<Entry> entries;
    std::uint64_t nextTicket = 0;
};

}
