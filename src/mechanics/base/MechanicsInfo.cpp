/*
 * Gathers the makers of mechanics and builds the mechanics from them, in asking order, on the
 * first request. The built list is a cache: Register and Destroy empty it, while the registrations
 * stay, so the next request builds it anew.
 */
#include "mechanics/base/MechanicsInfo.h"

#include <algorithm>
#include <limits>

namespace game
{
namespace
{
struct Registration
{
    MechanicsInfo::Maker make;
    MechanicsInfo::Turn turn;
};

struct MechanicsRegistry
{
    std::vector<Registration> registrations;
    std::vector<std::unique_ptr<BaseMechanic>> mechanics;

    /// Made on first use, since mechanics register before `main`.
    static MechanicsRegistry& Get()
    {
        static MechanicsRegistry registry;
        return registry;
    }
};
}

void MechanicsInfo::Register(Maker make, Turn turn)
{
    MechanicsRegistry::Get().registrations.push_back({make, turn});
    // Lets a mechanic that registers late join at the next request. Pointers from earlier lookups
    // dangle after this.
    Destroy();
}

void MechanicsInfo::InitIfNeed()
{
    auto& [registrations, mechanics] = MechanicsRegistry::Get();
    if (!mechanics.empty())
        return;
    std::vector<std::pair<std::pair<int, std::string>, std::unique_ptr<BaseMechanic>>> made;
    for (const auto& [make, turn] : registrations)
    {
        auto mechanic = make();
        // Read in its own statement, because the call below moves the mechanic away and its
        // arguments have no fixed order of evaluation.
        std::string name = mechanic->MechanicNamebase();
        made.emplace_back(std::pair(turn.value_or(std::numeric_limits<int>::max()), std::move(name)), std::move(mechanic));
    }
    // Orders by turn, then by name: turn 1 precedes a mechanic without a turn, which holds the
    // largest int. Equal keys keep their order of registration.
    std::ranges::stable_sort(made, {}, [](const auto& entry) -> const auto& { return entry.first; });
    for (auto& entry : made)
        mechanics.push_back(std::move(entry.second));
}

const std::vector<std::unique_ptr<BaseMechanic>>& MechanicsInfo::GetMechanics()
{
    InitIfNeed();
    return MechanicsRegistry::Get().mechanics;
}

const BaseMechanic* MechanicsInfo::TryGetMechanicByName(const std::string& name)
{
    if (name.empty())
        return nullptr;
    for (const auto& mechanic : GetMechanics())
        if (mechanic->IsTargetNameBelongsToMechanic(name))
            return mechanic.get();
    return nullptr;
}

void MechanicsInfo::Destroy()
{
    MechanicsRegistry::Get().mechanics.clear();
}
}
