#include "core/frame/LevelState.h"

#include "engine/math/Random.h"

namespace game
{
namespace
{
/// Made by the first entry, so it outlives every entry declared at namespace or class scope.
std::vector<LevelStateEntry*>& Entries()
{
    static std::vector<LevelStateEntry*> entries;
    return entries;
}

// The two dice streams are the level's: what a copy of it draws leaves the real one's draws as they were.
LevelStateOf<Random> playDice{Random::Play()};
LevelStateOf<Random> looksDice{Random::Looks()};
}

LevelStateEntry::LevelStateEntry(std::source_location declared) : declared(declared)
{
    Entries().push_back(this);
}

LevelStateEntry::~LevelStateEntry()
{
    std::erase(Entries(), this);
}

std::string LevelStateEntry::Where() const
{
    return std::string(declared.file_name()) + ":" + std::to_string(declared.line());
}

LevelStateSnapshot::LevelStateSnapshot()
{
    for (const auto entry : Entries())
        kept.emplace_back(entry, entry->Keep());
}

void LevelStateSnapshot::Restore() const
{
    for (const auto& [entry, value] : kept)
        value->Restore();
}

std::vector<std::string> LevelStateSnapshot::Changed() const
{
    std::vector<std::string> changed;
    for (const auto& [entry, value] : kept)
        if (value->Changed())
            changed.push_back(entry->Where());
    return changed;
}

}
