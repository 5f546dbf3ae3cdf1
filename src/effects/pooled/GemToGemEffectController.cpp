/*
 * Flies the picture of a collected gem to its target and keeps the target's counter raised
 * meanwhile. Init sets target and picture, then Activate raises the counter and starts Play, which
 * runs the crouch, the flight, the splash and the return to the pool in turn. Variants change the
 * sound, the splash and the place in the pool by overriding the virtual methods that Play calls.
 */
#include "effects/pooled/GemToGemEffectController.h"

#include "core/tween/CommonOperations.h"
#include "effects/pooled/EffectPool.h"
#include "engine/describe/Description.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "sound/SoundManager.h"

namespace game
{
namespace
{
constexpr Vec3 gemCrouch{1.15f, 0.85f, 1.0f};
constexpr float gemTakeOffSeconds = 0.1f;
constexpr float gemSecondsPerUnit = 0.125f;
constexpr float gemFlightNearness = 1.2f;
constexpr Vec2 fromAbove{0.0f, 1.0f};
constexpr float gemWobbleSeconds = 0.5f;
/// From this share of its way on, the gem is just in front of its target, which may cover it with parts of its own.
constexpr float shareAtTarget = 0.95f;
constexpr float depthBeforeTarget = 0.0001f;
}

void GemToGemEffectController::Describe(Description<GemToGemEffectController>& d)
{
    d.Field("particleSystemsToEnable", &GemToGemEffectController::particleSystemsToEnable);
    d.Field("secondsBeforeDestroy", &GemToGemEffectController::secondsBeforeDestroy);
}

GemToGemEffectController& GemToGemEffectController::Init(const Ref<IFlyingGemTarget>& newTarget, const AssetRef<Sprite>& picture)
{
    target = newTarget;
    ResetPicture();
    sprite->sprite = picture;
    Owner().SetLocalScale(Vec3(1.0f));
    return *this;
}

void GemToGemEffectController::Activate()
{
    // The counter goes up here and not in Play, so the target knows of the gem before the crouch
    // and the flight take their time.
    if (hasTarget())
        target->IncreaseCounter();
    StartCoroutine(Play());
}

void GemToGemEffectController::FastActivateForBot(const Ref<IFlyingGemTarget>& newTarget)
{
    target = newTarget;
    if (hasTarget())
    {
        // The same pair of calls as for a real flight, so the counter ends where it began. The
        // target is set here, so no Init is needed first.
        target->IncreaseCounter();
        target->DecreaseCounter();
    }
    AddToPool();
}

Routine GemToGemEffectController::Play()
{
    BeginCollecting();
    co_await Crouch(gemCrouch);
    // Reshaping, wobbling and travelling are started without waiting, so they overlap; the
    // coroutine then waits for the arrival flag alone.
    StartCoroutine(Reshape(Vec3(1.0f), 0.0f, gemTakeOffSeconds));
    EnableParticles(true);
    StartCoroutine(Vibrating(gemWobbleSeconds, 25.0f, 10.0f));
    const auto travel = StartCoroutine(Travel());
    co_await Until([this] { return isArriving; });

    EnableParticles(false);
    PlaySplash();
    PlaySound();
    // Splash and sound come at the arrival flag, but the counter waits until the flight, shrinking
    // and fading are all over.
    co_await travel;
    // Asked again because the target may have gone during the flight; then there is no counter
    // left to lower.
    if (hasTarget())
        target->DecreaseCounter();
    EndCollecting();
    // This wait comes after EndCollecting, so it lengthens the life of the object but not the
    // collecting.
    co_await Seconds(secondsBeforeDestroy);
    AddToPool();
}

Routine GemToGemEffectController::Travel()
{
    // The end point is read once, at take-off, so the path doesn't follow a target that moves
    // later. Without a target the gem flies to the origin.
    const BezierPath path = PathTo(hasTarget() ? target->GetPositionToCollect() : Vec3(0.0f), fromAbove, gemFlightNearness);
    // The speed is constant: a path of 8 units takes 1 second, and shrinking and fading start
    // after 0.875 seconds and fill the last 0.125.
    const float time = path.GetLength() * gemSecondsPerUnit;
    // It fades over the last unit of its way.
    const float fadeDelay = time - gemSecondsPerUnit;
    co_await CommonOperations::WaitCoroutines({StartCoroutine(Follow(path, time)),
                                               StartCoroutine(Shrink(gemSecondsPerUnit, fadeDelay)),
                                               StartCoroutine(Fade(0.0f, gemSecondsPerUnit, fadeDelay))});
}

float GemToGemEffectController::DepthAt(float ratio, float depthOfPath) const
{
    // Strictly between 0.95 and 1 the depth comes from the target: with the target at z = 2 the
    // gem is drawn at 1.9999. At exactly 0.95, and from 1 on, the path's own depth holds.
    if (ratio <= shareAtTarget || ratio >= 1.0f)
        return depthOfPath;
    return (hasTarget() ? target->GetPosition().z : 0.0f) - depthBeforeTarget;
}

void GemToGemEffectController::EnableParticles(bool enabled)
{
    for (const auto& system : particleSystemsToEnable)
        system->emission = enabled;
}

void GemToGemEffectController::PlaySplash()
{
    SplashOnTarget("PotionEffects", 0.001f);
}

void GemToGemEffectController::SplashOnTarget(const std::string& kind, float nearer) const
{
    // A smaller z is nearer to the viewer, hence the subtraction. The splash is an object of its
    // own and isn't tied to this one afterwards.
    if (hasTarget())
        EffectPool::Make(kind, "Splash", target->GetPosition() - Vec3(0.0f, 0.0f, nearer));
}

void GemToFlowerEffectController::Describe(Description<GemToFlowerEffectController>& d)
{
    d.Inherit<GemToGemEffectController>();
}

void GemToFlowerEffectController::AddToPool()
{
    EffectPool::Return("PredatoryFlower", "GemToFlower", OwnerRef());
}

void GemToFlowerEffectController::PlaySound()
{
    SoundManager::instance()->PlayClickFlower();
}

void GemToFlowerEffectController::PlaySplash()
{
    // About 0.00033, a third of the distance that the base class uses.
    SplashOnTarget("PredatoryFlower", 1.0f / 3000.0f);
}
}

template class engine::Registered<game::GemToGemEffectController>;
template class engine::Registered<game::GemToFlowerEffectController>;
