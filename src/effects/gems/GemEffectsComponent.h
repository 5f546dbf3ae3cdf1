#pragma once

#include "board/components/GemComponent.h"

namespace game
{
/// Gives an object that is assembled from components the animations of a plain gem.
class GemEffectsComponent final : public GemComponent
{
public:
    static void Describe(Description<GemEffectsComponent>& d);

    Routine FadingCoroutine(float time, float startAlpha, float targetAlpha, bool smooth, StatusHolder status) override;
    /// Takes its own time, whatever is asked.
    Routine BackToNormalForm(float time, StatusHolder status) override;
    Routine DropAppearance(bool changeScale, StatusHolder status) override;
    Routine GetFreedom(StatusHolder status) override;
    Answer<TrackedCoroutine> Changing(const Ref<CellController>& targetCell, bool isMain) override;
    Routine WobbleByDragonfly(Ref<GemController> dragonfly, float time, float offset, StatusHolder status) override;
    Routine Wobble(Ref<SceneObject> curTransform, float time, Vec2i direction, float offset, bool smooth,
                   StatusHolder status) override;
    Routine DoWave(Vec3 direction, bool isVibrated, float timeDurationOn, float timeDurationOff, StatusHolder status) override;

    /// The part that waves, the release and the return to rest move.
    Ref<SceneObject> transformForEffects;
    bool doWave = true;
    bool doWobbleByDragonfly = true;
};
}
