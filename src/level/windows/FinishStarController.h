#pragma once

#include "core/Game.h"
#include "core/frame/IObserverModified.h"

namespace engine
{
class ParticleSystem;
}

namespace game
{

class LocationMapInterfaceController;
class MagicAppearController;

/// The crystal that a won level earns: it bounces into view, rocks among its lights, and flies into the counter.
class FinishStarController final : public Component, public IObserverModified<int>
{
public:
    static constexpr int framesBeforeUpdate = 0;

    static void Describe(Description<FinishStarController>& d);
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateByObservable(int key, float deltaTime) override;

    Routine Appear(float time);
    Routine Disappear(float time);
    /// The counter gains one as it lands.
    Routine DisappearAndCollect(float time, Ref<LocationMapInterfaceController> crystalTable);
    Routine DisappearAndCollect(float time, Vec3 target);

    void ForceFinishAppear();
    void ForceFinishCollect() { forceFinish = true; }

private:
    Routine AppearParticleSystem(float time, const Ref<ParticleSystem>& system);
    Routine DisappearParticleSystem(float time, Ref<ParticleSystem> system);
    void PutLightsOut(float time);
    Routine Fly(float time, Vec3 target, Vec2 startSize, Vec2 endSize);
    /// One phase of an animation, which a tap ends at once.
    Routine Phase(float time, std::function<void(float ratio)> show) const;
    void SetSizes(Vec2 star, Vec2 glow) const;
    void SetAngle(float degrees) const;

    Ref<Image> image;
    /// The glow that goes with it on its flight.
    Ref<Image> lightCrystal;
    Ref<MagicAppearController> crystalAppearEffect;

    // Round the standing crystal.
    Ref<ParticleSystem> starPaticle;
    Ref<ParticleSystem> plasmaParticle;
    Ref<ParticleSystem> lightParticle;
    Ref<ParticleSystem> lightLinesParticle;
    Ref<ParticleSystem> fog;
    Ref<ParticleSystem> fogDark;
    // On its flight, and as it lands.
    Ref<ParticleSystem> crystalMoveParticle;
    Ref<ParticleSystem> sphereMovePaticle;
    Ref<ParticleSystem> burstMoveParticle;

    float angle = 0.0f;
    float angleModifer = 0.05f;
    bool stopRotation = false;
    /// Holds until the flight begins, so that a tap reaches every routine that is running.
    bool forceFinish = false;
};

}
