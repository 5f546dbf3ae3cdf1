#pragma once

#include "core/Game.h"
#include "cutscenes/tracks/CameraLockBehaviour.h"
#include "cutscenes/tracks/ClipFlags.h"
#include "engine/timeline/Mixer.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{
/// Moves, zooms and shakes the map camera; clips blend.
class CameraTrack final : public Track
{
public:
    static void Describe(Description<CameraTrack>& d);
    TrackTarget Target() const override { return TrackTarget::Nothing(); }
    bool MayBeUnbound() const override { return true; }
};

/// Where the camera stands. Neighbouring clips blend.
class CameraClip final : public Clip
{
public:
    /// The map camera stands before the map.
    static constexpr float cameraDepth = -10.0f;
    static constexpr float defaultZoom = 50.0f;

    static void Describe(Description<CameraClip>& d);

    /// In world units.
    Vec3 position{0.0f, 0.0f, cameraDepth};
    /// Ten times the orthographic size.
    float zoom = defaultZoom;
    float shakeFrequency = 0.0f;
    float shakeValue = 0.0f;
    /// Takes or gives back the camera's block.
    CameraLockBehaviour lockBehaviour = CameraLockBehaviour::None;
    float rotationShakeFrequency = 0.0f;
    /// In degrees.
    float rotationShakeValue = 0.0f;
};

/// Blends the camera between its clips and where it stood at the first evaluation. It gives back exactly the blocks that it took.
class CameraMixerBehaviour final : public Mixer
{
public:
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;
    void OnDestroy(const MixerContext& context) override;

private:
    float defaultZoom = 0.0f;
    Vec3 defaultPosition = Vec3(0.0f);
    bool firstFrameHappened = false;
    int blocksTaken = 0;
};

}
