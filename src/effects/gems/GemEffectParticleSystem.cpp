/*
 * Plays a list of particle systems together and keeps their object alive until the last one is
 * over.
 */
#include "effects/gems/GemEffectParticleSystem.h"

#include "engine/describe/Description.h"
#include "engine/particles/ParticleSystem.h"

namespace game
{
void GemEffectParticleSystem::Describe(Description<GemEffectParticleSystem>& d)
{
    d.Field("particleSystemsList", &GemEffectParticleSystem::particleSystemsList);
}

void GemEffectParticleSystem::Start()
{
    if (std::exchange(hasStarted, true))
        return;
    for (const auto& system : particleSystemsList)
        system->Play();
    // Once detached, the burst is not destroyed along with its former parent.
    Owner().SetParent(nullptr);
    StartCoroutine(DestroyWhenOver());
}

Routine GemEffectParticleSystem::DestroyWhenOver()
{
    // Waiting in turn lasts as long as the longest system: 1 and 3 seconds take 3, not 4. A system
    // that is gone counts as over.
    for (const auto& system : particleSystemsList)
        co_await While([system] { return system && system->isPlaying(); });
    Destroy(OwnerRef());
}
}

template class engine::Registered<game::GemEffectParticleSystem>;
