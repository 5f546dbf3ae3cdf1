#pragma once

#include "core/Game.h"

namespace game
{
/// Cuts short the particles of its object's system that enter one of its areas.
class ParticlesHider final : public Component
{
public:
    static void Describe(Description<ParticlesHider>& d);
    void OnLateUpdate() override;

private:
    /// Each is the square of one unit round the object, as that is placed, turned and scaled.
    std::vector<Ref<SceneObject>> triggers;
    /// Younger particles die at once; older ones live `targetRemainingLifetime` more at most.
    float lifetimeThreshold = 1.0f;
    float targetRemainingLifetime = 1.0f;
};

/// Switches several particle systems together.
class ParticlesParentController final : public Component
{
public:
    static void Describe(Description<ParticlesParentController>& d);

    void SetActive(bool active);
    /// Plays or stops the systems; the component's own switch is `Component::SetEnabled`.
    void SetEnabled(bool enabled);
    void Play() { SetEnabled(true); }
    void Stop() { SetEnabled(false); }
    void SetEmission(bool enabled);

private:
    std::vector<Ref<ParticleSystem>> particleSystems;
};

/// Gives a particle system one of two pairs of colours, by chance.
class ParticleSystemSetColors final : public Component
{
public:
    static void Describe(Description<ParticleSystemSetColors>& d);
    void Init();

private:
    std::vector<Color> aColors;
    std::vector<Color> bColors;
    Ref<ParticleSystem> particles;
};

/// Names the parts of a bolt of lightning. It does nothing by itself.
class LigthingEffectController final : public Component
{
public:
    static void Describe(Description<LigthingEffectController>& d);

    Ref<ParticleSystem> particle;
    std::vector<Ref<ParticleSystem>> particles;
    Vec3 pointDestination{0.0f};
    Vec3 moveVector{0.0f};
};
}
