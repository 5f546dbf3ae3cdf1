/*
 * Small, independent components for steering particle systems: they cut particles short inside
 * given areas, switch groups of systems together, or choose start colours. They share no state,
 * and take their settings from the fields they describe.
 */
#include "effects/pooled/particles/ParticleHelpers.h"

#include "engine/describe/Description.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"

namespace game
{
void ParticlesHider::Describe(Description<ParticlesHider>& d)
{
    d.Field("triggers", &ParticlesHider::triggers);
    d.Field("lifetimeThreshold", &ParticlesHider::lifetimeThreshold);
    d.Field("targetRemainingLifetime", &ParticlesHider::targetRemainingLifetime);
}

// Checks each particle against the areas after the frame's ordinary updates. With no triggers,
// nothing is hidden.
void ParticlesHider::OnLateUpdate()
{
    const auto system = GetComponent<ParticleSystem>();
    for (Particle& particle : system->particles)
    {
        const Vec3 position = system->WorldPositionOf(particle);
        // Each area is a unit square centred on its object's origin, in that object's local space,
        // so its transform sets the size and angle. Depth is ignored, and missing areas cover
        // nothing.
        const auto covers = [position](const Ref<SceneObject>& area) {
            return area && Rect{-0.5f, -0.5f, 1.0f, 1.0f}.Contains(Vec2(area->InverseTransformPoint(position)));
        };
        if (std::ranges::none_of(triggers, covers))
            continue;
        const bool isYoung = particle.startLifetime - particle.remainingLifetime < lifetimeThreshold;
        // With a threshold of 0.5 and a target of 0.2, a particle aged 0.2 vanishes at once, while
        // one aged 1 with 1 second left is cut to 0.2. The minimum keeps an older particle from
        // living longer than it would have.
        particle.remainingLifetime = isYoung ? 0.0f : std::min(targetRemainingLifetime, particle.remainingLifetime);
    }
}

void ParticlesParentController::Describe(Description<ParticlesParentController>& d)
{
    using Self = ParticlesParentController;
    d.Field("particleSystems", &Self::particleSystems);
    d.Operation("SetActive", &Self::SetActive);
    d.Operation("Play", &Self::Play);
    d.Operation("Stop", &Self::Stop);
    d.Operation("SetEmission", &Self::SetEmission);
}

// Switches the systems' whole objects, whereas SetEnabled plays or stops the systems and
// SetEmission changes only their emission flag. Empty entries in the list are skipped.
void ParticlesParentController::SetActive(bool active)
{
    for (const auto& system : particleSystems)
        if (system)
            system->Owner().SetActive(active);
}

void ParticlesParentController::SetEnabled(bool enabled)
{
    for (const auto& system : particleSystems)
        if (system)
            enabled ? system->Play() : system->Stop();
}

void ParticlesParentController::SetEmission(bool enabled)
{
    for (const auto& system : particleSystems)
        if (system)
            system->emission = enabled;
}

void ParticleSystemSetColors::Describe(Description<ParticleSystemSetColors>& d)
{
    using Self = ParticleSystemSetColors;
    d.Field("aColors", &Self::aColors);
    d.Field("bColors", &Self::bColors);
    d.Field("particles", &Self::particles);
    d.Operation("Init", &Self::Init);
}

void ParticleSystemSetColors::Init()
{
    if (!particles)
        return;
    // One draw picks the whole list, so the two colours come from the same pair and are never
    // mixed. Each list needs at least two entries.
    const auto& colors = Random::Looks().Range(0, 2) == 1 ? bColors : aColors;
    particles->startColor = {colors.at(0), colors.at(1)};
}

void LigthingEffectController::Describe(Description<LigthingEffectController>& d)
{
    using Self = LigthingEffectController;
    d.Field("particle", &Self::particle);
    d.Field("particles", &Self::particles);
    d.Field("pointDestination", &Self::pointDestination);
    d.Field("moveVector", &Self::moveVector);
}
}

// Explicit instantiation makes the compiler generate the registration template's members for these
// classes here, though nothing else in the code above refers to them.
template class engine::Registered<game::ParticlesHider>;
template class engine::Registered<game::ParticlesParentController>;
template class engine::Registered<game::ParticleSystemSetColors>;
template class engine::Registered<game::LigthingEffectController>;
