/*
 * Runs one play of an effect and then puts its object away. Launch resets what was running, joins
 * the update scheduler and starts a chain of coroutines: play, a short wait, then Finish, which
 * pools or destroys the object. A scheduler callback can also finish it when its timer runs out.
 * Disabling the object stops the chain and changes its life id, by which others notice that the
 * effect is no longer theirs.
 */
#include "effects/pooled/AnimatedEffectController.h"

#include "core/frame/UpdateManager.h"
#include "effects/pooled/EffectPool.h"
#include "engine/animation/Animation.h"
#include "engine/describe/Description.h"
#include "engine/particles/ParticleSystem.h"

namespace game
{
namespace
{
constexpr int framesAfterPlay = 2;
}

void AnimatedEffectController::Describe(Description<AnimatedEffectController>& d)
{
    using Self = AnimatedEffectController;
    d.Field("kind", &Self::kind);
    d.Field("name", &Self::name);
    d.Field("usePool", &Self::usePool);
    d.Field("autoStart", &Self::autoStart);
    d.Field("autoDestroy", &Self::autoDestroy);
    d.Field("destroyTimer", &Self::destroyTimer);
    d.Field("scale", &Self::scale);
    d.Field("rotate", &Self::rotate);
}

void AnimatedEffectController::OnEnable()
{
    // The limit counts from enabling, not from Launch. It is checked only once Launch has joined
    // the scheduler.
    timer.SetTargetTimer(destroyTimer);
    timer.Start();
    if (autoStart)
        Launch();
}

void AnimatedEffectController::OnDisable()
{
    ++timesPutAway;
    DefaultState();
    LeaveScheduler();
}

void AnimatedEffectController::UpdateByObservable(int /*key*/, float /*deltaTime*/)
{
    if (isActive() && isTimerSet() && timer.Check())
        Finish();
}

TrackedCoroutine AnimatedEffectController::Launch()
{
    if (!isActive())
        return {};
    Owner().SetLocalScale(scale);
    animationComponent = GetComponent<Animation>();
    // Stops the clip through animationComponent, so that has to be fetched first.
    DefaultState();
    // A relaunch while still joined must not add a second observer.
    if (!scheduler)
    {
        scheduler = UpdateManager::instance();
        scheduler->AddObserver(this, framesToPass);
    }
    return launchCoroutine = StartCoroutine(LaunchCoroutine());
}

Routine AnimatedEffectController::LaunchCoroutine()
{
    _isPlaying = true;
    playCoroutine = StartCoroutine(PlayCoroutine());
    co_await playCoroutine;
    _isPlaying = false;
    // Not awaited, so whoever waits for the launch goes on when the play ends, without the extra
    // frames.
    waitCororutine = StartCoroutine(WaitAndDestroy());
}

Routine AnimatedEffectController::PlayCoroutine()
{
    if (animationComponent)
    {
        animationComponent->Play();
        co_await While([this] { return animationComponent->IsPlaying(); });
    }
    else if (const auto system = GetComponent<ParticleSystem>())
    {
        system->Play();
        co_await While([system] { return system->isPlaying(); });
    }
}

Routine AnimatedEffectController::WaitAndDestroy()
{
    co_await Frames(framesAfterPlay);
    StopWaitingAndDestroy();
}

Routine AnimatedEffectController::playing()
{
    // The life id catches an effect that was put away and launched again between two checks;
    // isPlaying alone would be true for the new play.
    co_await While([this, life = lifeId()] { return isPlaying() && lifeId() == life; });
}

void AnimatedEffectController::StopWaitingAndDestroy()
{
    StopCoroutine(std::exchange(waitCororutine, {}));
    // Without autoDestroy the effect stays where it is, and only the wait is dropped.
    if (autoDestroy)
        Finish();
}

void AnimatedEffectController::Finish()
{
    if (!isActive())
        return;
    _isPlaying = false;
    if (usePool)
        AddToPool();
    else
        Destroy(OwnerRef());
}

void AnimatedEffectController::AddToPool()
{
    if (IsAlive())
        EffectPool::Return(kind, name, OwnerRef());
    LeaveScheduler();
}

void AnimatedEffectController::SetScale(float x, float y, float z)
{
    scale = {x, y, z};
    Owner().SetLocalScale(scale);
}

void AnimatedEffectController::DefaultState()
{
    _isPlaying = false;
    if (animationComponent)
        animationComponent->Stop();
    StopMyCoroutines();
}

void AnimatedEffectController::StopMyCoroutines()
{
    for (TrackedCoroutine* routine : {&playCoroutine, &waitCororutine, &launchCoroutine})
        StopCoroutine(std::exchange(*routine, {}));
}

void AnimatedEffectController::LeaveScheduler()
{
    // Clearing the pointer first makes a second call harmless, as when both OnDisable and
    // AddToPool come here.
    if (const auto joined = std::exchange(scheduler, nullptr))
        joined->RemoveObserver(this, framesToPass);
}
}

template class engine::Registered<game::AnimatedEffectController>;
