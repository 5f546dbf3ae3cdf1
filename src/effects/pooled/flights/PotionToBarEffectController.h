#pragma once

#include "effects/pooled/flights/CurvedFlight.h"

namespace game
{
/// The picture of a finished potion, flying into its goal counter, which counts it on arrival.
class PotionToBarEffectController final : public CurvedFlight
{
public:
    static void Describe(Description<PotionToBarEffectController>& d);

    /// Sets off for the counter of that name.
    void Init(const std::string& name);
    void Init(const std::string& name, const AssetRef<Sprite>& picture);
    void DisableParticles();

private:
    Routine Play();
    Routine Bounce();
    Routine Travel(BezierPath path);

    Ref<ParticleSystem> particles;
    Ref<ParticleSystem> trail;
    std::string myName;
};
}
