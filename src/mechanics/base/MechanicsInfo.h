#pragma once

#include "mechanics/base/BaseMechanic.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game
{
/// The registry of level mechanics. Callers walk it in order and take the first answer.
class MechanicsInfo
{
public:
    using Maker = std::unique_ptr<BaseMechanic> (*)();
    /// A mechanic's place among those asked about a name that several might claim; those without one come after, by name.
    using Turn = std::optional<int>;

    static void InitIfNeed();
    static const std::vector<std::unique_ptr<BaseMechanic>>& GetMechanics();
    /// The first mechanic that claims the name, or null.
    static const BaseMechanic* TryGetMechanicByName(const std::string& name);
    static void Destroy();

    static void Register(Maker make, Turn turn = std::nullopt);
};

/// Puts a mechanic into the registry: its source file ends with `template class RegisteredMechanic<BasketMechanic>;`. A
/// mechanic that declares `static constexpr int askingTurn` is asked in that turn.
template <class Mechanic>
class RegisteredMechanic
{
    static std::unique_ptr<BaseMechanic> Make() { return std::make_unique<Mechanic>(); }

    static constexpr MechanicsInfo::Turn TurnOf()
    {
        if constexpr (requires { Mechanic::askingTurn; })
            return Mechanic::askingTurn;
        return std::nullopt;
    }

    static inline const bool registered = (MechanicsInfo::Register(&Make, TurnOf()), true);
};
}
