#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{

/// A burst of particles that leaves its parent, plays once and destroys itself.
class GemEffectParticleSystem final : public CustomSceneBehaviour
{
public:
    void Start();
};

} // namespace game
