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
    void Init(const Ref<GemController>& gem, const Ref<PortalController>& entrance, const Ref<CellController>& exitCell,
              const Ref<CellController>& myCell);
    void Launch();
    /// Releases the cell and the portal, once however often it is called.
    void StopAndDelete();

    /// For an object whose appearance is a growth without a fade.
    bool alphaDependsOnScale = false;

private:
    Routine Follow();
    void Mirror() const;
    void CopySprite() const;
    void SetColor(Color color) const;

    Ref<GemController> watchedGem;
    Ref<PortalController> portal;
    Ref<CellController> watchedCell;
    Vec3 startPosition;
    Vec3 targetPosition;
    float watchedDistance = 0.0f;
    /// The object falls in sideways and out downward, so its squash turns.
    bool reverseScaling = false;
    bool isPassing = false;
    bool blockedCell = false;
    TrackedCoroutine coroutine;
};

}
