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
    static void InitIfNeed();
    static const std::vector<std::unique_ptr<BaseMechanic>>& GetMechanics();
    /// The first mechanic that claims the name, or null.
    static const BaseMechanic* TryGetMechanicByName(const std::string& name);
    static void Destroy();
};
}
