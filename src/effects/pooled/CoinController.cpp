/*
 * Flies a collected coin to the coin bar. Activate places it and starts Move, which awaits the
 * rise and the flight and then calls Crush to add the coin and destroy the object. The rise and
 * the flight overlap: both add to the position for a while, and isUpping and isFlying tell the
 * routines, the wobble among them, which parts still run. An interrupted level ends the motions
 * early, but Crush still counts the coin.
 */
#include "effects/pooled/CoinController.h"

#include "core/geometry/Functions.h"
#include "effects/pooled/ParticleController.h"
#include "effects/pooled/Trails.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "level/hud/CoinBarController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "sound/SoundManager.h"

namespace game
{
namespace
{
/// In units per nominal frame, gained each nominal frame.
constexpr float coinRiseSpeed = 0.01f;
constexpr float coinFlightSpeed = 0.015f;
constexpr float coinScaleAtTop = 0.8f;
/// The flight takes over at this share of the rise.
constexpr float shareOfRiseAtTakeOff = 0.8f;
constexpr float coinVanishSeconds = 0.1f;

Vec3 DrawRiseOfCoin(const std::string& tilt)
{
    const auto turned = [](Vec3 direction, int leastDegrees, int mostDegrees) {
        return Functions::Rotate(direction, static_cast<float>(Random::Looks().Range(leastDegrees, mostDegrees)));
    };
    // A tilt other than right or left, an empty one included, gives a nearly upright rise.
    const Vec3 direction = tilt == "right"  ? turned({0.7f, 0.7f, 0.0f}, -10, 45)
                           : tilt == "left" ? turned({-0.7f, 0.7f, 0.0f}, -20, 40)
                                            : turned({0.0f, 1.0f, 0.0f}, 5, 25);
    return direction * Random::Looks().Range(1.0f, 3.5f);
}
}

bool CoinController::canBePlayed()
{
    const auto status = SceneController::Status();
    return !status || !status->isInterrupted();
}

void CoinController::Activate(Vec3 start, const Ref<CoinBarController>& bar, const std::string& tilt)
{
    coinBar = bar;
    targetPosition = bar->imagePosition() - Vec3(0.0f, 0.0f, 1.0f);
    // Keeps the coin from starting at a higher z than its target: with the target at 4, a start at
    // 6 becomes 4 and one at 2 stays.
    start.z = std::min(start.z, targetPosition.z);
    Owner().SetPosition(start);
    Owner().SetLocalScale(Vec3(0.0f));
    StartCoroutine(Move(start + DrawRiseOfCoin(tilt)));
}

Routine CoinController::Move(Vec3 middle)
{
    const auto rise = StartCoroutine(LinearUp(middle));
    // Comes after LinearUp has been started, because the wobble ends as soon as neither isUpping
    // nor isFlying is set.
    StartCoroutine(Wobble());
    co_await rise;
    co_await Crush();
}

Routine CoinController::LinearUp(Vec3 middle)
{
    const Vec3 way = middle - Owner().Position();
    isUpping = true;
    bool hasTakenOff = false;
    // The step grows over the first half of the way and shrinks over the second. For a way of 1
    // unit and a tune of 1 it climbs from 1 to 10 and falls again, and the flight takes off in the
    // 14th frame, at a ratio of 0.85.
    for (float ratio = 0.0f, step = 1.0f; ratio < 1.0f && step > 0.5f && canBePlayed();)
    {
        Owner().SetPosition(Owner().Position() + Normalized(way) * coinRiseSpeed * step);
        // From the take-off on, LinearFly sets the scale.
        if (!hasTakenOff)
            Owner().SetLocalScale(Vec3(coinScaleAtTop * ratio));
        ratio += coinRiseSpeed * step / glm::length(way);
        step += ratio <= 0.5f ? Functions::GetTune() : -Functions::GetTune();
        if (ratio >= shareOfRiseAtTakeOff && !std::exchange(hasTakenOff, true))
            StartCoroutine(LinearFly());
        co_await NextFrame();
    }
    isUpping = false;
    // On long frames the rise may brake to a stop short of the take-off.
    if (!hasTakenOff)
        StartCoroutine(LinearFly());
    // Keeps the rise pending until the flight is over, so that Move doesn't reach Crush too early.
    co_await While([this] { return canBePlayed() && isFlying; });
}

Routine CoinController::LinearFly()
{
    const auto wayLeft = [this] { return targetPosition - Owner().Position(); };
    const float distance = glm::length(Vec2(wayLeft()));
    const float startScale = Owner().LocalScale().x;
    Vec3 direction = Normalized(wayLeft());
    bool hasAimedAgain = false;
    isFlying = true;
    // Ends when what is left is no longer than the next step, so the coin can't overshoot; the
    // line after the loop puts it exactly on the target.
    for (float ratio = 0.0f, step = 0.0f; ratio < 1.0f && canBePlayed() && glm::length(Vec2(wayLeft())) > coinFlightSpeed * step;)
    {
        Owner().SetPosition(Owner().Position() + direction * coinFlightSpeed * step);
        Owner().SetLocalScale(Vec3(Lerp(startScale, 1.0f, ratio)));
        ratio += coinFlightSpeed * step / distance;
        // The rest of the rise pushes the coin off its line, so it aims once more when the rise is
        // over.
        if (!isUpping && !std::exchange(hasAimedAgain, true))
            direction = Normalized(wayLeft());
        step += Functions::GetTune();
        co_await NextFrame();
    }
    Owner().SetPosition(targetPosition);
    isFlying = false;
}

Routine CoinController::Wobble()
{
    Vec2 last(Owner().Position());
    for (float time = 0.0f; canBePlayed() && (isUpping || isFlying); time += Time::Delta())
    {
        const Vec2 moved = Vec2(Owner().Position()) - last;
        // Depends on the square of the distance moved, so a coin at rest doesn't shake. Only the
        // child is shifted, which leaves the flight path alone.
        const float phase = time * 50.0f * Random::Looks().Range(1.0f, 2.5f) * glm::dot(moved, moved);
        Owner().Child(0)->SetLocalPosition({0.0f, std::sin(phase) / static_cast<float>(Random::Looks().Range(2, 8)), 0.0f});
        last += moved;
        co_await NextFrame();
    }
}

Routine CoinController::Crush()
{
    // Comes before the fade, so an interruption can't lose the coin. The bar may be gone by now.
    if (coinBar)
        coinBar->AddCoin(1);
    SoundManager::instance()->PlayCollectCoin();
    if (canBePlayed())
    {
        StartCoroutine(Trails::FadeOut(Owner().Child(0)->GetComponent<TrailRenderer>(), coinVanishSeconds));
        co_await CommonOperations::ChangeAlpha(GetComponent<SpriteRenderer>(), 1.0f, 0.0f, coinVanishSeconds, false, false, 0.0f,
                                               {}, [] { return !canBePlayed(); });
    }
    // Asked again because the fade takes time. The child has to be released before the coin is
    // destroyed.
    if (canBePlayed())
        Owner().Child(1)->GetComponent<ParticleController>()->ActivateOrDisactivateAndLoseParent();
    Destroy(OwnerRef());
}
}

template class engine::Registered<game::CoinController>;
