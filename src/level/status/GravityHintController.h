#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{

class CellController;

/// The arrow that shows which way things fall out of one cell.
class GravityHintController final : public CustomSceneBehaviour
{
public:
    static void Describe(Description<GravityHintController>& d);

    void Init(const Ref<CellController>& ownCell) { cell = ownCell; }
    TrackedCoroutine Launch();
    /// Shakes the gem on that cell, unless it is one that cannot fall.
    static TrackedCoroutine ShakeGem(const Ref<CellController>& gemCell);

    Ref<CellController> cell;

private:
    Routine LaunchCoroutine();

    Ref<Animator> animator;
};

} // namespace game
