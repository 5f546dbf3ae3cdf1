#pragma once

#include "effects/pooled/ParticleController.h"

namespace game
{

/// Splinters in a gem's colour, which the system on its first child sprays along a row or a column.
class CrackingController final : public ParticleController
{
public:
    static void Describe(Description<CrackingController>& d);
    static Color GetParticleColor(const std::string& color);

    /// The type is "Horizontal", or anything else for a column.
    void Activate(const std::string& color, const std::string& newType);

private:
    Routine WaitAndSetForce();
    /// Aims each splinter away from the centre: `along` the spray and `across` it, per unit of its distance.
    void SetVectors(float along, float across);
    void SetForce(float ratio);

    std::string type;
    Ref<ParticleSystem> childSystem;
    std::vector<Vec3> particleVectors;
    float timeToWait1 = 0.03f;
    float timeToWait2 = 0.1f;
    float timeToWait3 = 0.15f;
};

}
