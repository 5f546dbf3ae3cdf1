#pragma once

#include "mechanics/base/BaseMechanic.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{
/// The registry of level mechanics. Callers walk it in order and take the first answer.
class MechanicsInfo
{
public:
    using Maker = std::unique_ptr<BaseMechanic> (*)();

    static void InitIfNeed();
    static const std::vector<std::unique_ptr<BaseMechanic>>& GetMechanics();
    /// The first mechanic that claims the name, or null.
    static const BaseMechanic* TryGetMechanicByName(const std::string& name);
    static void Destroy();

    static void Register(Maker make);
};

/// Puts a mechanic into the registry: its source file ends with `template class RegisteredMechanic<BasketMechanic>;`.
template <class Mechanic>
class RegisteredMechanic
{
    static std::unique_ptr<BaseMechanic> Make() { return std::make_unique<Mechanic>(); }
    static inline const bool registered = (MechanicsInfo::Register(&Make), true);
};
}
