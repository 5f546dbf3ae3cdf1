#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{

/// A burst of particles that leaves its parent, plays once and destroys itself.
class GemEffectParticleSystem final : public CustomSceneBehaviour
{
public:
    static void Describe(Description<GemEffectParticleSystem>& d);
    void OnStart() override { Start(); }

    /// Only the first call acts.
    void Start();

private:
    Routine DestroyWhenOver();

    std::vector<Ref<ParticleSystem>> particleSystemsList;
    bool hasStarted = false;
};

} // namespace game
