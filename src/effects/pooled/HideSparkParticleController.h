#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
/// A spark of three shards and a burst of particles.
class HideSparkParticleController final : public CustomSceneBehaviour
{
public:
    void Init(const std::string& colorName, bool longAnimation, bool muchParticles);
    void Init(Color color, bool longAnimation, bool muchParticles);
};
}
