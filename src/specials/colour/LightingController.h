#pragma once

#include "core/flags/CheckingTimer.h"
#include "core/frame/CustomSceneBehaviour.h"
#include "core/frame/IObserverModified.h"

namespace engine
{
class ParticleSystem;
class TrailRenderer;
}

namespace game
{
class GemColourChargeEffectController;
class GemController;
class ParticleController;

/// One beam of a colour bomb. It is only a picture: it zigzags to its target, sets it glowing and trembling, and fades.
/// A beam serves for one flight.
class LightingController final : public CustomSceneBehaviour, public IObserverModified<int>
{
public:
    static void Describe(Description<LightingController>& d);
    void OnEnable() override;
    void OnDisable() override;
    void UpdateByObservable(int key, float deltaTime) override;

    /// Launches it, to live `timeToWait` seconds after its arrival. Without a live target it removes itself.
    void SetParametres(Vec3 position, const Ref<GemController>& target, float timeToWait, bool isNonVibrated);
    void SetParametres(Vec3 position, Vec3 targetPosition, float timeToWait, bool isNonVibrated);

    /// Told of the glow that it leaves on its target.
    std::function<void(const Ref<GemColourChargeEffectController>&)> onGlow;

private:
    Routine Move(Vec3 startPosition);
    Routine Crush();
    void ChargeTarget();
    void CreateListOfColors();

    Ref<TrailRenderer> core;
    /// The puff at its start, which stays behind.
    Ref<ParticleController> particles;
    /// The dust along its way.
    Ref<ParticleSystem> fog;
    /// Units per nominal frame.
    float speed = 0.8f;

    Ref<GemController> targetGem;
    int targetLife = 0;
    Vec3 targetPosition{0.0f};
    float timeToWait = 0.0f;
    bool isNonVibrated = false;
    bool isActive = false;
    /// The head blends from the first to the second, the tail from the third to the fourth.
    std::array<Color, 4> colors{};
    CheckingTimer timer{0.02f};
};
}
