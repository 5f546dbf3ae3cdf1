/*
 * Moves gems on the spot: swaps, bumps, blast waves, wobbles and vibrations. Most effects run
 * through Animate or Register, and their finish handlers put back the flags and pose that the
 * bodies changed. Blast waves may overlap on one gem, so they share its wave count, and only the
 * last to leave puts the sprite to rest. The vibrations instead run until the watched gem loses a
 * life or, unless told to ignore it, is destroyed.
 */
#include "effects/gems/GemEffectsDatabase.h"

#include "board/cells/CellController.h"
#include "board/gems/GemController.h"
#include "core/geometry/Functions.h"
#include "core/services/Presentation.h"
#include "core/tween/CommonOperations.h"
#include "level/scene/SceneController.h"

namespace game
{
namespace
{
constexpr float swapSeconds = 0.2f;
constexpr float swapDepth = 0.1f;
constexpr float swapSwell = 0.13f;
constexpr float swapBrightness = 1.4f;

constexpr float bumpLegSeconds = 0.09f;
constexpr float bumpDistance = 0.12f;
constexpr float bumpSquash = 0.05f;

constexpr int mostWaves = 50;
constexpr int wavesPerDamping = 10;
constexpr float secondsAtCrest = 0.06f;
constexpr float secondsToRestAfterWave = 0.3f;
/// A wave lets a falling gem accelerate again with this share of its ebb left.
constexpr float ebbLeftAtRelease = 0.6f;

constexpr float dragonflyWobbleSeconds = 0.7f;
constexpr float dragonflyWobbleOffset = 0.4f;

constexpr float vibrationDegrees = 2.0f;
constexpr float vibrationRadiansPerSecond = 50.0f;
constexpr float vibrationSwell = 1.03f;
constexpr float pulseSeconds = 0.5f;
constexpr float pulseSwell = 1.05f;

Routine Bump(Ref<GemController> gem, Direction direction)
{
    const Vec2i step = DirectionOffset(direction);
    // Accepts only the four straight directions; diagonals and no direction end here without
    // moving the sprite.
    if (std::abs(step.x) + std::abs(step.y) != 1)
        co_return;
    const auto sprite = gem->spriteTransform;
    const std::vector times{bumpLegSeconds, bumpLegSeconds};
    // Squashes along the bump and widens across it: a step of (1, 0) gives (0.95, 1.05). Both legs
    // take 0.09 s, so the sprite is back at rest after 0.18 s.
    const std::vector scales{sprite->LocalScale(), Vec3(1.0f + (1.0f - 2.0f * glm::abs(Vec2(step))) * bumpSquash, 1.0f),
                             Vec3(1.0f)};
    const std::vector positions{sprite->LocalPosition(), Vec3(Vec2(step) * bumpDistance, 0.0f), Vec3(0.0f)};
    co_await CommonOperations::WaitCoroutines({gem->StartCoroutine(CommonOperations::Scaling(sprite, scales, times)),
                                               gem->StartCoroutine(CommonOperations::Moving(sprite, positions, times, true))});
}

/// One blast wave's share in an object's count of waves.
struct BlastWave
{
    Ref<GemController> gem;
    Ref<SceneObject> sprite;
    bool isCounted = false;

    // The sprite is tested first. Clearing isUnderLongWave from elsewhere, as PopFree does, ends
    // every wave's push on the gem.
    bool IsFelt() const { return sprite && gem->isUnderLongWave && !gem->animated() && !gem->isMove && !gem->destroyed(); }

    void Shift(Vec2 step, Vec2 growth) const
    {
        // Adds to the present pose instead of setting one, so overlapping waves sum up rather than
        // overwrite each other.
        sprite->SetLocalPosition(sprite->LocalPosition() + Vec3(step, 0.0f) * Functions::GetTune());
        sprite->SetLocalScale(sprite->LocalScale() + Vec3(growth, 0.0f) * Functions::GetTune());
    }

    /// True when no wave is left, and the sprite is to be put to rest.
    bool Leave()
    {
        if (!gem)
            return false;
        // The exchange makes a second call harmless to the count: one wave is never subtracted
        // twice, and one that was never counted isn't subtracted at all.
        if (std::exchange(isCounted, false))
            --gem->waves;
        if (gem->waves > 0 || !sprite || gem->destroyed())
            return false;
        gem->waves = 0;
        gem->isUnderWave = gem->isUnderLongWave = false;
        return true;
    }
};

Routine PushAndEbb(std::shared_ptr<BlastWave> wave, Vec2 direction, float pushSeconds, float ebbSeconds)
{
    const auto gem = wave->gem;
    gem->isUnderWave = gem->isUnderLongWave = wave->isCounted = true;
    // Integer division: up to 19 waves leave the damping at 1, 20 make it 2, and the limit of 50
    // in DoWave makes it 5. This wave is already included in the count.
    const auto damping = static_cast<float>(std::max(1, ++gem->waves / wavesPerDamping));
    const bool isSideways = std::abs(direction.x) > std::abs(direction.y);
    const float squash = (isSideways ? 0.4f : 0.5f) / damping;
    const Vec2 push = direction * (isSideways ? 0.00064f : 0.0008f) * (gem->isGripped ? 0.5f : 1.0f) / damping;
    // With a damping of 1, the ebb undoes the push: 0.2 s of push and 0.4 s of ebb move back at
    // half the speed. Higher damping weakens the ebb further, and the final return to rest covers
    // what remains. Zero ebb time would divide by zero, hence the separate case.
    const Vec2 ebb = ebbSeconds > 0.0f ? push * pushSeconds / ebbSeconds / damping : Vec2(0.0f);

    for (float left = pushSeconds; left >= 0.0f && wave->IsFelt();)
    {
        // Brakes the gem's speed while the wave pushes.
        gem->AddSpeed(-0.5f * GemController::defaultAcceleration * Functions::GetTune());
        wave->Shift(push, -glm::abs(push) * squash);
        left -= Time::Delta();
        co_await NextFrame();
    }
    co_await Seconds(secondsAtCrest);
    for (float left = ebbSeconds; left >= 0.0f && wave->IsFelt();)
    {
        // Applies only to waves that pushed upwards. With an ebb of 0.5 s the flag drops once less
        // than 0.3 s is left, while isUnderLongWave stays set, so the sprite goes on ebbing.
        if (ebb.y > 0.0f && left < ebbLeftAtRelease * ebbSeconds)
            gem->isUnderWave = false;
        wave->Shift(-ebb, glm::abs(ebb) * squash);
        left -= Time::Delta();
        co_await NextFrame();
    }
    // False while other waves remain, as a return to rest would fight with their shifts.
    if (wave->Leave())
        co_await gem->BackToNormalForm(secondsToRestAfterWave);
}

Routine LeanAwayFrom(Ref<GemController> gem, Ref<GemController> dragonfly, float time, float offset)
{
    if (dragonfly)
        co_await gem->Wobble(gem->spriteTransform, time == 0.0f ? dragonflyWobbleSeconds : time,
                             gem->coordinates() - dragonfly->coordinates(), offset == 0.0f ? dragonflyWobbleOffset : offset,
                             false);
}

Routine RockWhile(Ref<SceneObject> object, std::function<bool()> goesOn)
{
    // Swings 2 degrees to either side of the angle found at the start, about 8 times a second. The
    // last angle is left in place; the finish handler of VibrateCoroutine restores the normal one.
    const float rest = object ? object->LocalEuler().z : 0.0f;
    for (float time = 0.0f; object && goesOn(); time += Time::Delta())
    {
        object->SetLocalEuler({0.0f, 0.0f, rest + vibrationDegrees * std::sin(vibrationRadiansPerSecond * time)});
        co_await NextFrame();
    }
}

/// Holds until the object is hit.
std::function<bool()> IsUnharmed(const Ref<GemController>& gem, bool ignoreDestroyed)
{
    // The lives are copied when the predicate is made, so any later change ends the effect. The
    // gem must exist both then and at every call.
    return [gem, ignoreDestroyed, lives = gem->lives] { return gem->lives == lives && (ignoreDestroyed || !gem->destroyed()); };
}
}

TrackedCoroutine GemEffectsDatabase::Changing(const Gem& gem, const Ref<CellController>& targetCell, bool isMain)
{
    SceneController::MarkBoardMoving();
    const auto root = gem->OwnerRef();
    const Vec2 target(targetCell->Owner().Position());
    if (Presentation::silent())
    {
        // A silent swap happens at once, keeps the depth and returns an empty handle, as there is
        // nothing to wait for.
        root->SetPosition({target, root->Position().z});
        return {};
    }

    // The main gem goes 0.1 nearer and swells to 1.13, while its partner goes 0.1 further back and
    // shrinks to 0.87, so the two don't cross at the same depth.
    const float nearness = isMain ? 1.0f : -1.0f;
    const Vec3 start = root->Position() - Vec3(0.0f, 0.0f, nearness * swapDepth);
    const auto sprite = gem->spriteTransform;
    const Color normal = Functions::normalColor;
    return gem->StartCoroutine(CommonOperations::WaitCoroutines(
        {gem->StartCoroutine(CommonOperations::Moving(root, start, Vec3(target, start.z), swapSeconds)),
         gem->StartCoroutine(SclaingInOut(root, swapSeconds, 1.0f, 1.0f + nearness * swapSwell, 0.5f, false)),
         gem->StartCoroutine(CommonOperations::Scaling(sprite, sprite->LocalScale(), Vec3(1.0f), swapSeconds)),
         gem->StartCoroutine(gem->Flashing(swapSeconds, normal, normal * swapBrightness, 0.5f, false))}));
}

Routine GemEffectsDatabase::Burst(Gem gem, Direction direction)
{
    if (!gem->animated() && !Presentation::silent())
        co_await Animate(gem, Bump(gem, direction));
}

Routine GemEffectsDatabase::DoWave(Gem gem, Ref<SceneObject> spriteTransform, Vec3 direction, bool /*isVibrated*/,
                                   float timeDurationOn, float timeDurationOff)
{
    // The null test must come before the tests that read the gem. The limit on waves also bounds
    // the damping in PushAndEbb.
    if (Presentation::silent() || !gem || gem->change() || gem->destroyed() || gem->animated() || gem->isMove ||
        gem->waves >= mostWaves)
        co_return;
    const auto wave = std::make_shared<BlastWave>(gem, spriteTransform);
    const auto finish = [wave] {
        // Leave comes first because the count must be corrected even on an inactive object, and
        // its false for a missing gem keeps the rest from being evaluated. After an ordinary end
        // it can be true again, which just snaps the sprite to rest.
        if (wave->Leave() && wave->gem->Owner().ActiveInHierarchy())
            wave->gem->StartCoroutine(wave->gem->BackToNormalForm(0.0f));
    };
    co_await Animate(gem, PushAndEbb(wave, Vec2(direction), timeDurationOn, timeDurationOff),
                     {.canRunWithOtherAnimations = true, .finish = finish, .timeout = timeDurationOn + timeDurationOff + 1.0f});
}

Routine GemEffectsDatabase::WobbleByDragonfly(Gem gem, Gem dragonfly, float time, float offset)
{
    if (gem && !gem->animated())
        co_await Animate(gem, LeanAwayFrom(gem, dragonfly, time, offset));
}

Routine GemEffectsDatabase::VibrateCoroutine(Gem gem, Gem gemControllerForFlagsChecking, Ref<SceneObject> transformToVibrate,
                                             bool ignoreDestroyed, bool checkForExists)
{
    const auto goesOn = [=, isUnharmed = IsUnharmed(gemControllerForFlagsChecking, ignoreDestroyed)] {
        // With checkForExists off, the loss of the gem doesn't stop the rocking; the watched gem
        // still decides.
        return (gem || !checkForExists) && isUnharmed();
    };
    const auto finish = [gem, transformToVibrate] {
        if (!gem)
            return;
        if (transformToVibrate)
            transformToVibrate->SetLocalRotation(gem->GetNormalRotation());
        gem->vibrationAnimation = nullptr;
    };
    const auto animation =
        Register(gem, RockWhile(transformToVibrate, goesOn), {.canRunWithOtherAnimations = true, .finish = finish});
    // Stored before Play, because the finish handler clears this field: were the animation to end
    // during Play, a later assignment would bring the old handle back.
    gem->vibrationAnimation = animation;
    animation->Play();
    co_await animation;
}

Routine GemEffectsDatabase::VibrateCoroutine(const Gem& gem, bool ignoreDestroyed, bool checkForExists)
{
    return VibrateCoroutine(gem, gem, gem->spriteTransform, ignoreDestroyed, checkForExists);
}

Routine GemEffectsDatabase::VibrateWithScaleCoroutine(Gem gem, Gem gemControllerForFlagsChecking,
                                                      Ref<SceneObject> transformToVibrate, bool ignoreDestroyed,
                                                      bool checkForExists)
{
    // The original scale is kept and restored rather than divided back, and only if the gem still
    // exists after the wait.
    const Vec3 scale = gem->Owner().LocalScale();
    gem->Owner().SetLocalScale(scale * vibrationSwell);
    co_await VibrateCoroutine(gem, gemControllerForFlagsChecking, transformToVibrate, ignoreDestroyed, checkForExists);
    if (gem)
        gem->Owner().SetLocalScale(scale);
}

Routine GemEffectsDatabase::VibrateWithScaleCoroutine(const Gem& gem, Ref<SceneObject> transformToVibrate, bool ignoreDestroyed,
                                                      bool checkForExists)
{
    return VibrateWithScaleCoroutine(gem, gem, std::move(transformToVibrate), ignoreDestroyed, checkForExists);
}

Routine GemEffectsDatabase::VibrateWithScaleCoroutine(const Gem& gem, bool ignoreDestroyed, bool checkForExists)
{
    return VibrateWithScaleCoroutine(gem, gem, gem->spriteTransform, ignoreDestroyed, checkForExists);
}

Routine GemEffectsDatabase::ScalingCoroutine(Gem gem, bool ignoreDestroyed)
{
    const auto sprite = gem->spriteTransform;
    const auto isUnharmed = IsUnharmed(gem, ignoreDestroyed);
    bool isPulse = true;
    for (float elapsed = 0.0f; sprite && isUnharmed();)
    {
        // Goes from 1 to 1.05 and back within 0.5 s: the scale is 1.025 at 0.125 s and peaks at
        // 0.25 s.
        if (isPulse)
            sprite->SetLocalScale(Vec3(Lerp(pulseSwell, 1.0f, std::abs(2.0f * elapsed / pulseSeconds - 1.0f))));
        elapsed += Time::Delta();
        if (elapsed > pulseSeconds)
        {
            elapsed = 0.0f;
            // Every second half-second is a pause in which the scale isn't written.
            isPulse = !isPulse;
        }
        co_await NextFrame();
    }
    if (sprite)
        sprite->SetLocalScale(Vec3(1.0f));
}
}
