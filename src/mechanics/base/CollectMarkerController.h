#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace engine
{
class Animation;
}

namespace game
{
class CellController;

/// The arrow at the side of a cell through which collected objects leave the board.
class CollectMarkerController final : public CustomSceneBehaviour
{
public:
    static void Describe(Description<CollectMarkerController>& d);

    void Init(const Ref<CellController>& cell);
    void Play(bool enableSprite);
    /// Lets the present pass of its animation end.
    void Stop(bool disableSprite);
    void SetAlpha(float alpha);
    /// Fades from the present alpha.
    TrackedCoroutine Fading(float time, float targetAlpha, bool smooth);
    TrackedCoroutine Fading(float time, bool smooth) { return Fading(time, 0.0f, smooth); }

private:
    Routine HideWhenStill();

    Ref<Animation> animator;
    Ref<SpriteRenderer> sprite;
    TrackedCoroutine hiding;
};
}
