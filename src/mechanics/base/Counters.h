#pragma once

#include <memory>

namespace game
{
/// Counts the hits on blockers and their ends.
class BlockersCounter
{
public:
    void AddDamage(unsigned count);
    void AddCrush(unsigned count);
};

/// The tally of what has happened on the board in this level, by which the bot weighs its moves.
class Counters
{
public:
    static std::shared_ptr<Counters> instance();
    static void SetInstance(std::shared_ptr<Counters> counters);
    static void Reset();

    BlockersCounter& blockers();
};
}
