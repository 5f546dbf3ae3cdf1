#pragma once

#include "core/Game.h"
#include "cutscenes/tracks/ClipFlags.h"
#include "engine/timeline/Mixer.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{
class PartMapController;

/// Dispels or forms the fog of the bound area over the clip's length; a dispel may light the area as well.
class FogTrack final : public Track
{
public:
    static void Describe(Description<FogTrack>& d);
    TrackTarget Target() const override;
};

/// How the fog changes.
class FogClip final : public Clip
{
public:
    enum class Action
    {
        Dispel,
        Form
    };

    static void Describe(Description<FogClip>& d);

    Action action = Action::Dispel;
    /// Only within `radius` of `center`.
    bool dispelInRadius = false;
    /// In world units.
    float radius = 0.0f;
    Vec2 center = Vec2(0.0f);
    /// In a circle growing from `center`.
    bool circle = false;
    /// Divides the circle's speed.
    int circleSpeed = 1;
    /// Without the dissolve.
    bool instantly = false;
    /// A dispel lifts the area's darkness too, fading it to full light as the fog parts.
    bool withDarkness = false;
};

/// Starts each clip's change once.
class FogMixerBehaviour final : public Mixer
{
public:
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;
    void OnDestroy(const MixerContext& context) override;

private:
    ClipFlags clips;
};

}
