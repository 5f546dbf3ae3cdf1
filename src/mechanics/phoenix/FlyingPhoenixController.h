#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace engine
{
class Animation;
}

namespace game
{
class CellController;
class PhoenixController;

/// The bird that rises from a hatched egg. It keeps the level paused until its feathers have landed.
class FlyingPhoenixController final : public CustomSceneBehaviour
{
public:
    static void Describe(Description<FlyingPhoenixController>& d);

    void Init(const Ref<PhoenixController>& egg);

private:
    Routine Actions();
    /// Ends when the last one has landed.
    Routine GenerateFeathers();

    Ref<Animation> animationController;
    Ref<PhoenixController> phoenix;
};

/// Comes down on a cell, and leaves a red gem in the place of what stood there.
class FeatherController final : public CustomSceneBehaviour
{
public:
    static void Describe(Description<FeatherController>& d);

    /// Gives the routine of its landing.
    TrackedCoroutine Init(const Ref<CellController>& targetCell);

private:
    Routine Flying(Ref<CellController> targetCell);

    Ref<SpriteRenderer> spriteRenderer;
    Ref<Animation> animationController;
};
}
