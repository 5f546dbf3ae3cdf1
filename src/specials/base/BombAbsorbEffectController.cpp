/*
 * Runs a particle effect with a left and a right side. SetParametres picks the sides and the
 * length and thereby releases LaunchCoroutine, which waits out the emission time, stops emission,
 * waits for a particle lifetime and then runs the base coroutine.
 */
#include "specials/base/BombAbsorbEffectController.h"

#include "engine/describe/Description.h"
#include "engine/particles/ParticleSystem.h"

namespace game
{
namespace
{
/// By `Durations`.
constexpr std::array emissionSeconds{0.3f, 0.2f, 0.1f};
constexpr float shortestSlide = 0.05f;
}

void BombAbsorbEffectController::Describe(Description<BombAbsorbEffectController>& d)
{
    d.Inherit<AnimatedEffectController>();
    d.Field("left", &BombAbsorbEffectController::left);
    d.Field("right", &BombAbsorbEffectController::right);
}

void BombAbsorbEffectController::SetParametres(Variations sides, Durations length)
{
    variant = sides;
    duration = length;
    EnableSides();
    isReady = true;
}

void BombAbsorbEffectController::SetParametres(Vec2 start, Vec2 end, Durations length)
{
    // Enough movement right or down shows the left side, anything else the right. From (0, 0) to
    // (1, 0), 1 exceeds 0.05 and gives onlyLeft; no movement gives onlyRight.
    const bool isRightOrDown = end.x - start.x > shortestSlide || end.y - start.y < -shortestSlide;
    SetParametres(isRightOrDown ? Variations::onlyLeft : Variations::onlyRight, length);
}

float BombAbsorbEffectController::GetTime() const
{
    return emissionSeconds.at(static_cast<std::size_t>(duration));
}

void BombAbsorbEffectController::EnableSides()
{
    // A side that is already playing keeps its duration.
    for (const auto& side : {left, right})
        if (!side->isPlaying())
            side->duration = GetTime();
    left->Owner().SetActive(variant == Variations::both || variant == Variations::onlyLeft);
    right->Owner().SetActive(variant == Variations::both || variant == Variations::onlyRight);
}

float BombAbsorbEffectController::DisableParticles()
{
    left->emission = right->emission = false;
    // When both sides are shown, the left one's lifetime counts.
    return (variant == Variations::onlyRight ? right : left)->startLifetime.max;
}

Routine BombAbsorbEffectController::LaunchCoroutine()
{
    // Without this wait GetTime could read the duration before SetParametres has set it.
    co_await Until([this] { return isReady; });
    co_await Seconds(GetTime());
    co_await Seconds(DisableParticles());
    co_await AnimatedEffectController::LaunchCoroutine();
}
}

template class engine::Registered<game::BombAbsorbEffectController>;
