#pragma once

#include "core/Game.h"

namespace game
{
/// The trail behind a gem that is swapped or pulled into a blast.
class WindController final : public Component
{
public:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { SetBlowing(false); }

    /// Bends the particles by the part of this movement that runs across its main direction.
    void SetForcre(Vec3 moveVector);

    /// Written by the gem that carries it.
    bool active = false;

private:
    void SetBlowing(bool enabled);

    Ref<TrailRenderer> trail;
    Ref<ParticleSystem> particle;
    bool isMoved = false;
    Vec3 lastPosition{0.0f};
};
}
