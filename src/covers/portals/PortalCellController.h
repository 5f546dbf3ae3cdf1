#pragma once

#include "core/Game.h"

namespace game
{

class PortalController;

enum class PortalType
{
    In,
    Out
};

/// The portals of one cell: objects leave it through the input portal and arrive through the output portal.
class PortalCellController
{
public:
    bool hasInput() const { return static_cast<bool>(inputPortal); }
    bool hasOutput() const { return static_cast<bool>(outputPortal); }
    bool hasByType(PortalType type) const { return static_cast<bool>(portal(type)); }
    bool portaled() const { return hasInput() || hasOutput(); }
    const Ref<PortalController>& portal(PortalType type) const { return type == PortalType::In ? inputPortal : outputPortal; }
    /// Those that exist, input first.
    std::vector<Ref<PortalController>> portals() const;
    Ref<PortalController> pairPortalByType(PortalType type) const;
    Ref<PortalController> pairPortalInput() const { return pairPortalByType(PortalType::In); }
    Ref<PortalController> pairPortalOutput() const { return pairPortalByType(PortalType::Out); }
    void AddPortal(const Ref<PortalController>& portal);

    Ref<PortalController> inputPortal;
    Ref<PortalController> outputPortal;
};

}
