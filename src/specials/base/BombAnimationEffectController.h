#pragma once

#include "core/flags/CheckingTimer.h"
#include "core/frame/IObserverModified.h"

namespace game
{
/// Keeps a special's sparkles alive: each particle system replays at random intervals of its own.
class BombAnimationEffectController : public Component, public IObserverModified<int>
{
public:
    static void Describe(Description<BombAnimationEffectController>& d);
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void UpdateByObservable(int key, float deltaTime) override;

    /// Turns the sparkles into a dense, steady flame.
    void StartFlame();
    void StopFlame();
    void SetActive(bool enabled) { isActive = enabled; }
    void PlayAllParticles();

    bool isActive = true;

private:
    void RestartTimer(CheckingTimer& timer) const;

    std::vector<Ref<ParticleSystem>> particles;
    float minTime = 1.0f;
    float maxTime = 10.0f;
    std::vector<CheckingTimer> times;
    /// Each undoes what the flame has changed in one system.
    std::vector<std::function<void()>> flameUndoers;
};
}
