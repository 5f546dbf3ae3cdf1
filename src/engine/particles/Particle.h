#pragma once

#include "engine/animation/AnimationCurve.h"

#include <cstdint>
#include <optional>

namespace engine
{

/// One live particle. Its position and velocity are in its system's simulation space.
struct Particle
{
    Vec3 position{0};
    Vec3 velocity{0};
    /// Its colour and width before the curves over its life are applied.
    Color color;
    float size = 1;
    /// Degrees, and degrees a second.
    float rotation = 0;
    float spin = 0;
    float startLifetime = 1;
    float remainingLifetime = 1;
    /// From 0 to 1, drawn at birth: it picks the sprite, the force and the path through the noise.
    float seed = 0;

    /// From 0 at birth to 1 at death.
    float progress() const { return startLifetime > 0 ? Clamp01(1 - remainingLifetime / startLifetime) : 1; }

    /// Where and how it was drawn last, for a system that holds it there while it moves less than a pixel.
    struct Drawn
    {
        Vec3 position{0};
        Vec2 size{0};
        float radians = 0;
        Color tint;
        int frame = 0;
        std::uint64_t step = 0;
    };
    std::optional<Drawn> drawn;
};

/// A number drawn anew for each particle. Written as 2 or [1, 3].
struct ParticleRange
{
    ParticleRange(float value = 0) : min(value), max(value) {}
    ParticleRange(float min, float max) : min(min), max(max) {}
    static ParticleRange Read(const Data& data);

    float At(float ratio) const { return LerpUnclamped(min, max, ratio); }
    float Draw() const;
    ParticleRange operator*(float factor) const { return {min * factor, max * factor}; }

    float min;
    float max;
};

/// A colour drawn anew for each particle. Written as "#ffe080", ["#ffe080", "#ff5cbc"] for any blend along the list,
/// {"oneOf": [...]}, or {"gradient": ...}, read at a point drawn for each particle.
struct ParticleColor
{
    ParticleColor(Color color = Color::White()) : colors{color} {}
    ParticleColor(Color from, Color to) : colors{from, to} {}
    explicit ParticleColor(Gradient gradient) : colors{gradient.Evaluate(0)}, gradient(std::move(gradient)) {}
    static ParticleColor Read(const Data& data);

    /// The first of its colours.
    Color color() const { return colors.front(); }
    Color Draw() const;

    std::vector<Color> colors;
    bool blends = true;
    /// When set, it stands in for the colours.
    std::optional<Gradient> gradient;
};

/// So many particles at one moment of the system's cycle. Written as [time, count] or [time, [least, most]].
struct ParticleBurst
{
    static ParticleBurst Read(const Data& data);

    float time = 0;
    ParticleRange count;
};

}
