/*
 * Keeps at most one portal of each type for a cell and finds its partner through the portal's own
 * link.
 */
#include "covers/portals/PortalCellController.h"

#include "covers/portals/PortalController.h"

namespace game
{

std::vector<Ref<PortalController>> PortalCellController::portals() const
{
    std::vector<Ref<PortalController>> present;
    for (const auto& candidate : {inputPortal, outputPortal})
        if (candidate)
            present.push_back(candidate);
    return present;
}

Ref<PortalController> PortalCellController::pairPortalByType(PortalType type) const
{
    return hasByType(type) ? portal(type)->pairPortal : nullptr;
}

// A later portal of the same type replaces the earlier one, and null changes nothing.
void PortalCellController::AddPortal(const Ref<PortalController>& portal)
{
    if (portal)
        (portal->type == PortalType::In ? inputPortal : outputPortal) = portal;
}

}
