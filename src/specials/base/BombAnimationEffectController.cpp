/*
 * Replays a set of particle systems at random intervals and can turn them into a looping flame and
 * back. OnStart gives each system a timer, and the per-frame update, received only while the
 * component is enabled, polls the timers and plays what has come due. The flame overwrites
 * settings on the systems themselves, so StartFlame keeps an undo for each, which StopFlame runs.
 */
#include "specials/base/BombAnimationEffectController.h"

#include "core/frame/UpdateManager.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"

namespace game
{
namespace
{
constexpr int everyFrame = 0;
constexpr int flameBurst = 20;
/// The timers of any further systems replay this one.
constexpr std::size_t lastReplayedSystem = 2;
}

void BombAnimationEffectController::Describe(Description<BombAnimationEffectController>& d)
{
    d.Field("particles", &BombAnimationEffectController::particles);
    d.Field("minTime", &BombAnimationEffectController::minTime);
    d.Field("maxTime", &BombAnimationEffectController::maxTime);
    d.Operation("SetActive", &BombAnimationEffectController::SetActive);
    d.Operation("PlayAllParticles", &BombAnimationEffectController::PlayAllParticles);
}

void BombAnimationEffectController::OnEnable()
{
    UpdateManager::instance()->AddObserver(this, everyFrame);
}

void BombAnimationEffectController::OnDisable()
{
    UpdateManager::instance()->RemoveObserver(this, everyFrame);
}

void BombAnimationEffectController::OnStart()
{
    for (const auto& system : particles)
    {
        RestartTimer(times.emplace_back());
        system->Owner().SetActive(true);
    }
}

void BombAnimationEffectController::UpdateByObservable(int /*key*/, float /*deltaTime*/)
{
    // Timer i plays system min(i, 2): with five systems, timers 2, 3 and 4 all play system 2.
    for (std::size_t i = 0; isActive && i < times.size(); ++i)
        if (times[i].Check())
        {
            RestartTimer(times[i]);
            particles[std::min(i, lastReplayedSystem)]->Play();
        }
}

void BombAnimationEffectController::RestartTimer(CheckingTimer& timer) const
{
    timer.SetTargetTimer(Random::Looks().Range(minTime, maxTime));
    timer.Start();
}

void BombAnimationEffectController::PlayAllParticles()
{
    for (const auto& system : particles)
        system->Play();
}

void BombAnimationEffectController::StartFlame()
{
    // Without this, a second start would save the flame's own loop and bursts as the values to go
    // back to.
    StopFlame();
    for (const auto& system : particles)
    {
        // The special is reused, and must not come back ablaze.
        flameUndoers.emplace_back([system, loop = system->loop, bursts = system->bursts] {
            system->loop = loop;
            system->bursts = bursts;
        });
        system->loop = true;
        for (auto& burst : system->bursts)
            burst.count = flameBurst;
        system->Play();
    }
}

void BombAnimationEffectController::StopFlame()
{
    for (const auto& system : particles)
        system->Stop();
    // The list is emptied as it is taken, so a further stop has nothing to undo.
    for (const auto& undo : std::exchange(flameUndoers, {}))
        undo();
}
}

template class engine::Registered<game::BombAnimationEffectController>;
