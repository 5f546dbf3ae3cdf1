#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
/// A shine that slides along a line bomb: its sprite is a narrow window that moves over a wider picture.
class ClipperStrip final : public CustomSceneBehaviour
{
public:
    /// The window's width, in the picture's pixels.
    static constexpr float boxWidth = 64.0f;

    static void Describe(Description<ClipperStrip>& d);
    void OnEnable() override { Normalize(); }
    void OnUpdate() override;

    /// From -1 at the picture's left end to 1 at its right end.
    void SetPosition(float value);
    void Normalize() { SetPosition(0.0f); }
    /// To the right end and back.
    TrackedCoroutine PlayMove(float time) { return StartCoroutine(MoveCoroutine(time)); }

    AssetRef<Sprite> texture;
    /// A clip may write it.
    float position = 0.0f;

private:
    Routine MoveCoroutine(float time);

    float lastPosition = 0.0f;
};
}
