/*
 * Flies a potion's picture into its goal counter and adds to the score when it lands. Init resets
 * the picture and starts Play, which runs the stages in turn: crouch, bounce, travel with an
 * optional wobble, then arrival. The turn's collect counter stays raised from before the crouch
 * until the score is in.
 */
#include "effects/pooled/flights/PotionToBarEffectController.h"

#include "board/goals/ScoreController.h"
#include "boot/loading/NavigationController.h"
#include "core/tween/CommonOperations.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"
#include "sound/SoundManager.h"

namespace game
{
namespace
{
constexpr Vec3 potionCrouch{1.1f, 0.9f, 1.0f};
constexpr float potionBounceSeconds = 0.2f;
constexpr float secondsBeforePotionFlies = 0.12f;
constexpr float potionSecondsPerUnit = 0.1f;
constexpr float potionFlightNearness = 0.1f;
constexpr float potionWobbleSeconds = 1.2f;
// The time taken by the last 2.5 units of the flight; the fade likewise covers the last 1.5.
constexpr float potionShrinkSeconds = 2.5f * potionSecondsPerUnit;
constexpr float potionFadeSeconds = 1.5f * potionSecondsPerUnit;
constexpr float potionAlphaOnArrival = 0.4f;
constexpr float secondsForPotionTrail = 2.0f;
}

void PotionToBarEffectController::Describe(Description<PotionToBarEffectController>& d)
{
    d.Field("particles", &PotionToBarEffectController::particles);
    d.Field("trail", &PotionToBarEffectController::trail);
}

void PotionToBarEffectController::Init(const std::string& name)
{
    myName = name;
    ResetPicture();
    StartCoroutine(Play());
}

void PotionToBarEffectController::Init(const std::string& name, const AssetRef<Sprite>& picture)
{
    Init(name);
    // Must follow Init, because ResetPicture is what finds the sprite renderer.
    sprite->sprite = picture;
}

void PotionToBarEffectController::DisableParticles()
{
    for (const auto& system : {particles, trail})
        if (system)
            system->emission = false;
}

Routine PotionToBarEffectController::Play()
{
    const auto goals = SceneController::Goals();
    const Vec2 approach = NavigationController::isBarVertical ? Vec2(1.0f, 0.0f) : Vec2(0.0f, -1.0f);
    // Without goals the potion flies to the origin, and nothing is scored.
    const BezierPath path = PathTo(goals ? goals->GetPosition(myName) : Vec3(0.0f), approach, potionFlightNearness);
    // Moves the object only in depth, to the nearer plane in which the whole path lies.
    Owner().SetPosition(path.points.front());
    SoundManager::instance()->PlayCollectPotion();
    BeginCollecting();
    co_await Crouch(potionCrouch);
    // Not awaited: the bounce takes 0.2 seconds and the flight sets off after 0.12, so the picture
    // is still settling as it leaves.
    StartCoroutine(Bounce());
    co_await Seconds(secondsBeforePotionFlies);

    const auto travel = StartCoroutine(Travel(path));
    // Only every other potion wobbles.
    const auto side = static_cast<float>(Random::Looks().Range(-1, 1));
    // A side of 0 makes both angles zero, so nothing is seen to rock; -1 makes the first swing go
    // to -15 degrees.
    StartCoroutine(Vibrating(potionWobbleSeconds, 15.0f * side, 5.0f * side));
    // Emission stops over the last fifth of the way, while the flight itself goes on to its end.
    co_await Until([this] { return isArriving; });
    DisableParticles();
    co_await travel;

    SetAlpha(0.0f);
    // Scored before EndCollecting, so that the level can't end with this potion uncounted.
    if (goals)
        goals->AddScore(myName, true);
    EndCollecting();
    // The picture is already invisible; the object stays on so that particles already emitted can
    // die out.
    Destroy(OwnerRef(), secondsForPotionTrail);
}

Routine PotionToBarEffectController::Bounce()
{
    co_await Reshape({1.05f, 0.95f, 1.0f}, 0.05f, 0.7f * potionBounceSeconds);
    co_await Reshape(Vec3(1.0f), 0.0f, 0.3f * potionBounceSeconds);
}

Routine PotionToBarEffectController::Travel(BezierPath path)
{
    // A path 8 units long takes 0.8 seconds: the shrinking starts at 0.55, the fading at 0.65, and
    // both end on arrival.
    const float time = path.GetLength() * potionSecondsPerUnit;
    co_await CommonOperations::WaitCoroutines(
        {StartCoroutine(Follow(path, time)),
         StartCoroutine(Fade(potionAlphaOnArrival, potionFadeSeconds, time - potionFadeSeconds)),
         StartCoroutine(Shrink(potionShrinkSeconds, time - potionShrinkSeconds))});
}
}

template class engine::Registered<game::PotionToBarEffectController>;
