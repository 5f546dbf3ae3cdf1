#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
class AnimatedEffectController;
class CellController;
class StrippedGemDestroyer;

/// Several line blasts that start together, shortly after an effect of their own.
class LineBlastGroup : public CustomSceneBehaviour
{
public:
    static void Describe(Description<LineBlastGroup>& d);

    /// The routine ends when all the blasts have let their cells go.
    TrackedCoroutine Launch(const Ref<CellController>& startCell, bool isFogCarrier);
    /// Every effect has played out too.
    bool finished() const { return isFinished; }

protected:
    virtual float timeAfterStartAnimation() const = 0;
    /// Where the blast of that index starts, seen from the group's cell.
    virtual Vec2i startOffset(std::size_t /*index*/) const { return Vec2i(0); }

private:
    Routine DestroyGems(Ref<CellController> startCell, bool isFogCarrier);
    Routine AutoDestruct();

    bool autoDestroy = false;
    Ref<AnimatedEffectController> effectController;
    std::vector<Ref<StrippedGemDestroyer>> gemDestroyers;

    TrackedCoroutine animationCoroutine;
    bool isFinished = false;
};
}
