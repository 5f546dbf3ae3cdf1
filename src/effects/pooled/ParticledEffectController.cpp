/*
 * Runs a group of particle systems through repeated lives. Enabling starts a life, a timer or a
 * call to Disactivate stops the emission, and after a delay long enough for the last particles
 * Finish pools or destroys the object. The systems' original emission settings are noted at the
 * first enabling and restored at each start, because every stop switches them off. The variant
 * with a trail does the same for the trail's colours.
 */
#include "effects/pooled/ParticledEffectController.h"

#include "effects/pooled/EffectPool.h"
#include "effects/pooled/Trails.h"
#include "engine/describe/Description.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"

namespace game
{
namespace
{
constexpr float secondsPastLastParticle = 0.1f;
}

void ParticledEffectController::Describe(Description<ParticledEffectController>& d)
{
    using Self = ParticledEffectController;
    d.Field("kind", &Self::kind);
    d.Field("name", &Self::name);
    d.Field("usePool", &Self::usePool);
    d.Field("byTime", &Self::byTime);
    d.Field("needActivate", &Self::needActivate);
    d.Field("waitingTime", &Self::waitingTime);
    d.Field("holdStaticArea", &Self::holdStaticArea);
}

void ParticledEffectController::OnEnable()
{
    // The settings must be noted before Start or any stop changes them, hence once, at the first
    // enabling. Later enablings start a new life for pooled objects alone.
    const bool isFirstTime = !std::exchange(hasStarted, true);
    if (isFirstTime)
        for (const auto& system : Owner().GetComponentsInChildren<ParticleSystem>())
            emitters.push_back({system, system->emission});
    if (isFirstTime || usePool)
        Start();
}

void ParticledEffectController::OnDisable()
{
    // Deactivation from outside doesn't pass through Finish, so the hold on the board is given up
    // here too.
    staticHolder.SetHoldStaticArea(false);
}

void ParticledEffectController::Start()
{
    staticHolder.SetHoldStaticArea(holdStaticArea);
    float longestLife = 0.0f;
    for (const auto& [system, emitsAtStart] : emitters)
    {
        // Its last use ended by switching the emission off.
        system->emission = emitsAtStart;
        // Lifetimes of at most 0.8 and 1.5 seconds give a timeWait of 1.6, counted from the moment
        // emission stops.
        longestLife = std::max(longestLife, system->startLifetime.max);
    }
    timeWait = longestLife + secondsPastLastParticle;
    if (!needActivate)
        timerCoroutine = StartCoroutine(StartTimer());
}

Routine ParticledEffectController::StartTimer()
{
    // Without byTime the timer ends at once, and the effect runs until someone calls Disactivate.
    if (!byTime)
        co_return;
    co_await Seconds(waitingTime);
    // By way of Pause this also stops the timer's own coroutine, so it should remain the last
    // step.
    Disactivate();
}

void ParticledEffectController::Activate()
{
    SetEmission(true);
    // A timer still running is dropped, so waitingTime counts anew from this call.
    StopCoroutine(timerCoroutine);
    timerCoroutine = StartCoroutine(StartTimer());
}

void ParticledEffectController::Pause()
{
    SetEmission(false);
    StopCoroutine(timerCoroutine);
}

void ParticledEffectController::Disactivate()
{
    Pause();
    DeferredDestroy(timeWait);
}

void ParticledEffectController::DeferredDestroy(float seconds)
{
    // Crush is virtual, so the variant with a trail adds its fading here.
    StartCoroutine(Crush(seconds));
}

Routine ParticledEffectController::Crush(float seconds)
{
    co_await Seconds(seconds);
    Finish();
}

void ParticledEffectController::Finish()
{
    staticHolder.SetHoldStaticArea(false);
    if (usePool)
        AddToPool();
    else
        Destroy(OwnerRef());
}

void ParticledEffectController::AddToPool()
{
    EffectPool::Return(kind, name, OwnerRef());
}

void ParticledEffectController::SetEmission(bool enabled)
{
    // Searches anew at each call, so systems attached after the first enabling are switched as
    // well, though Start doesn't restore them.
    for (const auto& system : Owner().GetComponentsInChildren<ParticleSystem>())
        system->emission = enabled;
}

void ParticledEffectControllerWithTrail::Describe(Description<ParticledEffectControllerWithTrail>& d)
{
    d.Inherit<ParticledEffectController>();
}

void ParticledEffectControllerWithTrail::OnWake()
{
    trail = GetComponentInChildren<TrailRenderer>();
    if (!trail)
        return;
    // Fading changes the trail's colours, so the originals are kept for Start to put back when the
    // object is used again.
    startColor = trail->startColor;
    endColor = trail->endColor;
}

void ParticledEffectControllerWithTrail::Start()
{
    if (trail)
    {
        trail->startColor = startColor;
        trail->endColor = endColor;
    }
    ParticledEffectController::Start();
}

Routine ParticledEffectControllerWithTrail::Crush(float seconds)
{
    StartCoroutine(Trails::FadeOut(trail, seconds));
    // This override isn't a coroutine itself: it starts the fade at once and hands back the base
    // class's wait. Both take the same number of seconds, so the trail is gone when Finish comes.
    return ParticledEffectController::Crush(seconds);
}
}

template class engine::Registered<game::ParticledEffectController>;
template class engine::Registered<game::ParticledEffectControllerWithTrail>;
