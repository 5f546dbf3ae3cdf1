#pragma once

#include "core/Game.h"
#include "engine/animation/AnimationCurve.h"

namespace game
{

/// Curves for the three axes of a vector, or `x` alone for all of them.
struct CurvesData
{
    enum class ApplyMode
    {
        Add,
        Multiply
    };

    static void Describe(Description<CurvesData>& d);

    /// An axis whose curve has no keys is left as it is.
    Vec3 ApplyToVector3(Vec3 vec, float time, ApplyMode applyMode) const;

    bool separateAxes = false;
    AnimationCurve x, y, z;
};

/// A wobble that fits any object: factors for its scale and offsets for its position.
class TransformCurvesContainer final : public SettingsAsset
{
public:
    static void Describe(Description<TransformCurvesContainer>& d);

    float GetDuration() const;
    static float GetDuration(const CurvesData& curvesData);

    CurvesData scale;
    CurvesData position;
};

/// Plays a wobble round its object's rest pose, and then puts the object back.
class CurvesAnimationPlayer final : public Component
{
public:
    void OnEnable() override { TakeRestPose(); }
    void OnLateUpdate() override;

    void Play(AssetRef<TransformCurvesContainer> animation);

private:
    void TakeRestPose();

    AssetRef<TransformCurvesContainer> anim;
    Vec3 startPosition{0};
    Vec3 startScale{1};
    float duration = 0;
    float currentTime = 0;
    bool isRunning = false;
};

}
