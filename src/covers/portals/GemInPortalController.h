#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{

class CellController;
class GemController;
class PortalController;

/// The likeness of an object that sinks into a portal while the object itself comes out of the other end.
class GemInPortalController : public CustomSceneBehaviour
{
public:
    void Init(const Ref<GemController>& gem, const Ref<PortalController>& portal, const Ref<CellController>& cell,
              const Ref<CellController>& watchedCell);
    void Launch();
    void StopAndDelete();
};

}
