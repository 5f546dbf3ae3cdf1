/*
 * Brings two specials together on screen before their combination goes off. PairAbsorb picks the
 * slide by which of the two the player moved, and each one-way slide stills the pair, shows sparks
 * and then poses the gems frame by frame through Slide. Cells change hands only when the receiver
 * is the one that travels. The two versions of AbsorbTheBoth meet in the middle instead and leave
 * both the cells and the pair's activity alone.
 */
#include "specials/base/BombCrushController.h"

#include "board/generation/GenerationController.h"
#include "board/turn/TurnController.h"
#include "core/geometry/Functions.h"
#include "debug/bot/BotDebug.h"
#include "effects/pooled/WindController.h"
#include "level/scene/SceneController.h"
#include "specials/base/BombAbsorbEffectController.h"

namespace game
{
namespace
{
constexpr float slideSeconds = 0.6f * GemController::crushTime;
constexpr float slideTogetherSeconds = 0.65f * GemController::crushTime;
constexpr float pauseBeforeSlideTogether = 0.05f;
constexpr float passingDepth = 0.1f;
constexpr float slideSparksDepth = 10.0f;
constexpr float travellerSwell = 1.4f;
constexpr float absorbedScale = 0.8f;

constexpr float squeezePower = 0.04f;
constexpr float drawBackDistance = 0.25f;
constexpr float pauseDrawnBack = 0.05f;
constexpr float pauseBeforeCrash = 0.07f;

using AbsorbSides = BombAbsorbEffectController::Variations;
using AbsorbLength = BombAbsorbEffectController::Durations;

/// Poses once a frame with the eased share of the time, and last with exactly 1.
Routine Slide(float seconds, std::function<void(float)> pose)
{
    // With one second and frames of 0.25 the shares before easing are 0, 0.25, 0.5 and 0.75, and
    // the closing pose adds 1. With zero seconds only the closing pose is made.
    for (float elapsed = 0.0f; elapsed < seconds; elapsed += Time::Delta())
    {
        pose(Functions::SmoothLerp(elapsed / seconds));
        co_await NextFrame();
    }
    pose(1.0f);
}

// An exact diagonal counts as horizontal.
bool IsMostlyVertical(Vec3 way)
{
    return std::abs(way.y) > std::abs(way.x);
}

void ShowWind(const GemController& gem)
{
    if (gem.wind)
        gem.wind->active = true;
}
}

Ref<BombAbsorbEffectController> BombCrushController::GetBombAbsorbAnimation(Vec3 position, bool isVertical)
{
    const auto effect = SceneController::Generation()->GetSceneObjectWithInstantiate(
        "BombEffects", "Absorb", position, FromEuler(Vec3(0.0f, 0.0f, isVertical ? 90.0f : 0.0f)), false);
    return effect ? effect->GetComponent<BombAbsorbEffectController>() : nullptr;
}

void BombCrushController::LightBothCells(const Bomb& pair)
{
    for (const Vec2i& place : {coordinates(), pair->coordinates()})
        SceneController::Turn()->HighlightCell(place.x, place.y, false, blastLight);
}

// The freeze is held in the receiver's name whichever of the two travels. Nothing set here is
// undone by the slides.
void BombCrushController::BeginAbsorb(const Bomb& pair, const Bomb& traveller)
{
    DisableAnimator();
    pair->DisableAnimator();
    pair->SetDestroyed(true);
    pair->SetFrozen(true, this);
    ShowWind(*traveller);
    LightBothCells(pair);
}

void BombCrushController::ShowSlide(const Bomb& traveller, const Bomb& target)
{
    const Vec3 start = traveller->Owner().Position();
    const Vec3 end = target->Owner().Position();
    const Vec3 middle = (start + end) / 2.0f - Vec3(0.0f, 0.0f, slideSparksDepth);
    if (const auto sparks = GetBombAbsorbAnimation(middle, IsMostlyVertical(end - start)))
        sparks->SetParametres(Vec2(start), Vec2(end), AbsorbLength::shortTime);
}

// Both modes leave the same cells behind: AbsorbIntoPair swaps at its end, and a receiver that
// wasn't moved already stands in the meeting cell.
Routine BombCrushController::PairAbsorb(Bomb pair, bool isMoved)
{
    if (!BotDebug::isFast)
        co_await (isMoved ? AbsorbIntoPair(pair, true) : AbsorbThePair(pair, true));
    else if (isMoved)
        SceneController::Turn()->Swap(coordinates(), pair->coordinates());
}

Routine BombCrushController::AbsorbIntoPair(Bomb pair, bool makeUnactive)
{
    Vec3 start = Owner().Position();
    Vec3 target = pair->Owner().Position();
    // Both ends share one depth, in front of the nearer gem, so the receiver passes over its pair.
    // Depths of 0 and -0.5 give -0.6.
    start.z = target.z = std::min(start.z, target.z) - passingDepth;
    const Vec3 spriteScale = spriteTransform->LocalScale();
    const Vec3 scale = Owner().LocalScale();
    BeginAbsorb(pair, this);
    ShowSlide(this, pair);

    co_await Slide(slideSeconds, [&](float share) {
        Owner().SetPosition(Lerp(start, target, share));
        // The weight rises from 0 to 1 at half way and falls back to 0, so the sprite is at its
        // largest, 1.4, in the middle of the slide.
        spriteTransform->SetLocalScale(Lerp(spriteScale, Vec3(travellerSwell), 1.0f - std::abs(2.0f * share - 1.0f)));
        pair->Owner().SetLocalScale(Lerp(scale, Vec3(absorbedScale), share));
    });
    spriteTransform->SetLocalScale(Vec3(1.0f));
    // Swapped only after the slide, since the opening lights both cells by the coordinates they
    // had before it.
    SceneController::Turn()->Swap(coordinates(), pair->coordinates());
    if (makeUnactive)
        pair->Owner().SetActive(false);
}

Routine BombCrushController::AbsorbThePair(Bomb pair, bool makeUnactive)
{
    Vec3 start = pair->Owner().Position();
    Vec3 target = Owner().Position();
    // The mirror case: the pair travels behind the farther gem and so slips under the receiver.
    // Depths of 0 and -0.5 give 0.1.
    start.z = target.z = std::max(start.z, target.z) + passingDepth;
    const Vec3 spriteScale = pair->spriteTransform->LocalScale();
    BeginAbsorb(pair, pair);
    ShowSlide(pair, this);

    co_await Slide(slideSeconds, [&](float share) {
        pair->Owner().SetPosition(Lerp(start, target, share));
        pair->spriteTransform->SetLocalScale(Lerp(spriteScale, Vec3(absorbedScale), share));
    });
    pair->spriteTransform->SetLocalScale(Vec3(1.0f));
    if (makeUnactive)
        pair->Owner().SetActive(false);
}

Routine BombCrushController::AbsorbTheBoth(Bomb pair)
{
    Vec3 start = Owner().Position();
    Vec3 pairStart = pair->Owner().Position();
    start.z = pairStart.z = std::min(start.z, pairStart.z) - passingDepth;
    const Vec3 middle = (start + pairStart) / 2.0f;
    if (const auto sparks = GetBombAbsorbAnimation(middle + Vec3(0.0f, 0.0f, 1.0f), false))
        sparks->SetParametres(AbsorbSides::both, AbsorbLength::shortTime);
    BeginAbsorb(pair, pair);
    co_await Seconds(pauseBeforeSlideTogether);

    co_await Slide(slideTogetherSeconds, [&](float share) {
        Owner().SetPosition(Lerp(start, middle, share));
        pair->Owner().SetPosition(Lerp(pairStart, middle, share));
    });
    // Both have arrived at the same point and depth, so the receiver is brought slightly forward
    // to be drawn over its pair.
    Owner().SetPosition(middle - Vec3(0.0f, 0.0f, passingDepth));
}

// Takes timeShrink + 0.05 + 0.07 + timeOffset in all, so 0.2 and 0.1 make 0.42 seconds. Unlike the
// slides, it marks both specials as changing and frozen, doesn't mark the pair as destroyed, and
// releases neither.
Routine BombCrushController::AbsorbTheBoth(Bomb pair, float timeShrink, float timeOffset)
{
    const std::array both{Bomb(this), pair};
    const std::array starts{Owner().Position(), pair->Owner().Position()};
    const Vec3 middle(Vec2(starts[0] + starts[1]) / 2.0f, std::min(starts[0].z, starts[1].z));

    ShowWind(*this);
    for (const Bomb& bomb : both)
    {
        bomb->SetChange(true, this);
        bomb->SetFrozen(true, this);
        bomb->DisableAnimator();
    }
    LightBothCells(pair);
    if (const auto sparks = GetBombAbsorbAnimation(middle - Vec3(0.0f, 0.0f, 1.0f), IsMostlyVertical(starts[0] - middle)))
        sparks->SetParametres(AbsorbSides::both, AbsorbLength::longTime);

    // The offsets from the middle point in opposite directions for the two gems, so one sign
    // serves both: 1 draws them apart and -1 drives them together.
    const auto squeeze = [&](float outwards, float time) {
        for (std::size_t i = 0; i < both.size(); ++i)
            StartCoroutine(TurnController::ShrinkToDirection(both[i], (starts[i] - middle) * outwards, squeezePower,
                                                             drawBackDistance, time));
    };
    squeeze(1.0f, timeShrink);
    co_await Seconds(timeShrink + pauseDrawnBack);
    // The squeeze towards the middle starts 0.07 seconds ahead of the movement itself, and the two
    // overlap when timeOffset is longer than that.
    squeeze(-1.0f, timeOffset);
    co_await Seconds(pauseBeforeCrash);

    for (std::size_t i = 0; i < both.size(); ++i)
        StartCoroutine(TurnController::OffsetGemToTargetPosition(both[i], starts[i], middle, timeOffset));
    // Waits out the time given to the movements rather than the movements themselves, so the two
    // durations must stay equal.
    co_await Seconds(timeOffset);
}
}
