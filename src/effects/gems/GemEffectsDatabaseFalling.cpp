/*
 * Shapes a gem's sprite through a fall: it stretches and leans with speed, bounces on landing, and
 * is brought back to its resting form. Offsets, squash and tilt go on the sprite, while the gem's
 * own object carries the real position and, during appearance, the growing scale. The rest pose is
 * zero offset, unit scale and the angle of GetNormalRotation, and the bounce and both return
 * routines aim for it. The isStopping flag keeps DropShrink from writing to the sprite while a
 * bounce owns it.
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
constexpr float stretchAtFullSpeed = 0.1f;
constexpr float leanDegreesAtFullSpeed = 10.0f;
constexpr std::array<float, 3> bounceSeconds{0.12f, 0.12f, 0.06f};
constexpr float secondsToRestBeforeCrush = 0.05f;

/// Whether something else has taken over the object's sprite.
bool IsUnsettled(const GemController& gem)
{
    return gem.isMove || gem.change() || gem.destroyed();
}

/// The scale that is longer by `amount` along the direction and narrower across it.
Vec3 StretchedAlong(Vec3 direction, float amount)
{
    // Each axis gets plus or minus the amount. Direction (0, -1) with 0.1 gives (0.9, 1.1); a
    // negative amount turns the stretch into a squash. The formula expects a unit direction along
    // one axis.
    return {Vec2(1.0f) + (2.0f * glm::abs(Vec2(direction)) - 1.0f) * amount, 1.0f};
}

float RestAngleOf(const GemController& gem)
{
    return ToEuler(gem.GetNormalRotation()).z;
}

Routine CentreSprite(const Ref<SceneObject>& sprite, float time)
{
    return CommonOperations::Moving(sprite, sprite->LocalPosition(), Vec3(0.0f), time, true);
}

Routine UnsquashSprite(const Ref<SceneObject>& sprite, float time)
{
    return CommonOperations::Scaling(sprite, sprite->LocalScale(), Vec3(1.0f), time);
}

Routine StraightenSprite(const GemController& gem, const Ref<SceneObject>& sprite, float time)
{
    return CommonOperations::Rotating(sprite, sprite->LocalEuler().z, RestAngleOf(gem), time);
}

// Plays one leg per entry of bounceSeconds, so both key lists need one key more than there are
// legs. The straightening handle is shared with DoStop, whose finish handler has to stop that
// tween if the bounce is cut short, as nothing here waits for it.
Routine Bounce(Ref<GemController> gem, GemEffectsDatabase::Keys positions, GemEffectsDatabase::Keys scales,
               std::shared_ptr<TrackedCoroutine> straightening)
{
    const auto sprite = gem->spriteTransform;
    *straightening = gem->StartCoroutine(StraightenSprite(*gem, sprite, bounceSeconds[0]));
    // The check falls between legs: a gem that starts moving in mid-leg still plays that leg to
    // its end, then the rest is skipped.
    for (std::size_t leg = 0; leg < bounceSeconds.size() && !IsUnsettled(*gem); ++leg)
    {
        const float time = bounceSeconds[leg];
        const auto dip = gem->StartCoroutine(CommonOperations::Moving(sprite, positions[leg], positions[leg + 1], time, true));
        const auto squash = gem->StartCoroutine(CommonOperations::Scaling(sprite, scales[leg], scales[leg + 1], time));
        co_await dip;
        co_await squash;
    }
}

void ShowShareOf(GemController& gem, float share, bool changeScale)
{
    if (changeScale)
        gem.Owner().SetLocalScale(Vec3(share));
    gem.SetAlpha(share, true);
}

Routine EmergeWhileFalling(Ref<GemController> gem, bool changeScale)
{
    SceneController::MarkBoardMoving();
    const auto cell = gem->myCell();
    if (!cell)
        co_return;
    const auto distanceLeft = [&] { return glm::distance(Vec2(gem->Owner().Position()), Vec2(cell->Owner().Position())); };
    const float wholeDistance = distanceLeft();
    // A gem already at its cell has nothing to emerge over, and the division below needs a
    // distance above zero. The finish handler in DropAppearance still shows it fully.
    if (wholeDistance <= 0.0f)
        co_return;

    for (float share = 0.0f; share < 1.0f && gem->isMove && gem->canBeAnimated && !gem->destroyed() && !Presentation::silent();)
    {
        // Once the distance grows again, the object has passed its cell.
        const float covered = 1.0f - distanceLeft() / wholeDistance;
        // With 2 units to go at the start and 0.5 left, the share is 0.75. It can only grow, and a
        // drop in it becomes 1, which shows the gem fully and ends the loop.
        share = covered < share ? 1.0f : covered;
        ShowShareOf(*gem, Clamp01(share), changeScale);
        co_await NextFrame();
    }
}

Routine SnapToRest(Ref<GemController> gem)
{
    // Smaller errors are left alone, so a sprite that is nearly at rest starts no tween and the
    // crush isn't held up. Those that are needed start together and cost 0.05 s in all.
    constexpr float noticeableOffset = 0.05f;
    constexpr float noticeableDegrees = 5.0f;
    const auto isOff = [](Vec3 error) { return std::abs(error.x) > noticeableOffset || std::abs(error.y) > noticeableOffset; };

    const auto sprite = gem->spriteTransform;
    std::vector<TrackedCoroutine> tweens;
    if (isOff(sprite->LocalPosition()))
        tweens.push_back(gem->StartCoroutine(CentreSprite(sprite, secondsToRestBeforeCrush)));
    if (isOff(sprite->LocalScale() - 1.0f))
        tweens.push_back(gem->StartCoroutine(UnsquashSprite(sprite, secondsToRestBeforeCrush)));
    if (sprite->LocalEuler().z > noticeableDegrees)
        tweens.push_back(gem->StartCoroutine(StraightenSprite(*gem, sprite, secondsToRestBeforeCrush)));
    for (const auto& tween : tweens)
        co_await tween;
}
}

void GemEffectsDatabase::DropShrink(const Gem& gem, float currentSpeed, bool rotatedGem)
{
    if (!gem->isMove || currentSpeed <= 0.0f || !gem->canBeAnimated || gem->change() || gem->animated() || gem->destroyed() ||
        gem->blockedFrozen() || gem->isStopping || gem->isUnderLongWave)
        return;
    // Squaring keeps slow falls almost undeformed: half the top speed gives a ratio of 0.25, so a
    // stretch of 0.025 and a side lean of 2.5 degrees. Speeds above the maximum are clamped in the
    // two getters.
    const float speed = currentSpeed / GemController::maxSpeedOfDrop;
    gem->spriteTransform->SetLocalRotation(GetShrinkRotation(gem, speed * speed));
    gem->spriteTransform->SetLocalScale(GetShrinkScaling(gem, speed * speed, rotatedGem));
}

Vec3 GemEffectsDatabase::GetShrinkScaling(const Gem& gem, float ratio, bool rotatedGem)
{
    // A rotated gem has its sprite axes exchanged, so the sign flips: at full ratio, falling along
    // y gives (1.1, 0.9) instead of (0.9, 1.1).
    return StretchedAlong(gem->direction, (rotatedGem ? -stretchAtFullSpeed : stretchAtFullSpeed) * Clamp01(ratio));
}

Quat GemEffectsDatabase::GetShrinkRotation(const Gem& gem, float ratio)
{
    Vec3 angles = ToEuler(gem->GetNormalRotation());
    if (gem->sideDrop())
        angles.z += (gem->dropDirection == Direction::DownRight ? 1.0f : -1.0f) * leanDegreesAtFullSpeed * Clamp01(ratio);
    else
        angles.z += DeltaAngle(angles.z, gem->spriteTransform->LocalEuler().z) * (1.0f - Clamp01(Time::Delta()));
    return FromEuler(angles);
}

Routine GemEffectsDatabase::DoStop(Gem gem, Vec3 direction, bool rotatedGem)
{
    if (Presentation::silent() || IsUnsettled(*gem) || gem->isStopping)
        co_return;
    // The fourth power saves the strong bounce for fast landings. Half the top speed gives 0.0625,
    // which makes the first dip 0.025 long, against 0.1 at full speed.
    const float strength = std::pow(gem->lastSpeed / GemController::maxSpeedOfDrop, 4.0f);
    const Keys positions = GetPositionsToStop(gem, direction, strength);
    const Keys scales = GetScalesToStop(gem, direction, strength, rotatedGem);
    const auto straightening = std::make_shared<TrackedCoroutine>();
    const auto finish = [gem, straightening] {
        if (!gem)
            return;
        gem->StopCoroutine(*straightening);
        gem->isStopping = false;
    };
    // Set before the bounce starts, so a second DoStop returns early; the finish handler clears it
    // again.
    gem->isStopping = true;
    co_await Animate(gem, Bounce(gem, positions, scales, straightening), {.canRunWithOtherAnimations = true, .finish = finish});
}

GemEffectsDatabase::Keys GemEffectsDatabase::GetScalesToStop(const Gem& gem, Vec3 direction, float ratio, bool rotatedGem)
{
    const Vec3 along = rotatedGem ? Functions::ChangeXY(direction) : direction;
    // The first key is the current scale, so the bounce takes over from the falling stretch
    // without a jump. The negative amounts flatten the sprite along the direction, by up to 0.1
    // and then 0.01.
    return {gem->spriteTransform->LocalScale(), StretchedAlong(along, -Lerp(0.02f, 0.1f, ratio)),
            StretchedAlong(along, -Lerp(0.005f, 0.01f, ratio)), Vec3(1.0f)};
}

GemEffectsDatabase::Keys GemEffectsDatabase::GetPositionsToStop(const Gem& gem, Vec3 direction, float ratio)
{
    return {gem->spriteTransform->LocalPosition(), direction * Lerp(0.02f, 0.1f, ratio), direction * Lerp(0.01f, 0.03f, ratio),
            Vec3(0.0f)};
}

Routine GemEffectsDatabase::DropAppearance(Gem gem, bool changeScale)
{
    // Hidden before the wait, so the gem isn't seen at full size until it starts to move.
    ShowShareOf(*gem, 0.0f, changeScale);
    co_await Presentation::Look(Until([gem] { return !gem || gem->isMove; }));
    const auto showFully = [gem, changeScale] {
        if (gem)
            ShowShareOf(*gem, 1.0f, changeScale);
    };
    co_await Animate(gem, EmergeWhileFalling(gem, changeScale), {.finish = showFully});
}

Routine GemEffectsDatabase::BackToNormalForm(Gem gem, Ref<SceneObject> spriteTransform, bool checkForIsAnimated, float time)
{
    // A silent presentation leaves the sprite as it is, even when the time is zero.
    if (Presentation::silent() || !spriteTransform || IsUnsettled(*gem) || (checkForIsAnimated && gem->animated()))
        co_return;
    if (time <= 0.0f)
    {
        spriteTransform->SetLocalPosition(Vec3(0.0f));
        spriteTransform->SetLocalScale(Vec3(1.0f));
        spriteTransform->SetLocalEuler({0.0f, 0.0f, RestAngleOf(*gem)});
        co_return;
    }
    // All three tweens are running before the first is awaited, so the loop lasts one tween's time
    // rather than three.
    const std::array tweens{gem->StartCoroutine(CentreSprite(spriteTransform, time)),
                            gem->StartCoroutine(UnsquashSprite(spriteTransform, time)),
                            gem->StartCoroutine(StraightenSprite(*gem, spriteTransform, time))};
    for (const auto& tween : tweens)
        co_await tween;
}

Routine GemEffectsDatabase::BackToNormalFormForCrush(const Gem& gem)
{
    return Animate(gem, SnapToRest(gem));
}
}
