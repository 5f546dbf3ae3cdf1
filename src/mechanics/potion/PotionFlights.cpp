/*
 * Flies gems to a potion, either one gem or a combined one that carries a number. The first kind
 * builds on the gem-to-gem effect, with its own sound and its own place in the pool. The second
 * runs through Play: it crouches, flies, fades out on the last stretch, leaves its trail time to
 * die down and then destroys itself.
 */
#include "mechanics/potion/PotionFlights.h"

#include "core/tween/CommonOperations.h"
#include "effects/pooled/EffectPool.h"
#include "engine/describe/Description.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/base/OutlinedText.h"
#include "mechanics/potion/PotionController.h"
#include "sound/SoundManager.h"

namespace game
{
namespace
{
constexpr Vec3 comboCrouch{1.15f, 0.85f, 1.0f};
constexpr float comboTakeOffSeconds = 0.1f;
constexpr float comboTextSeconds = 0.3f;
constexpr float comboWobbleSeconds = 0.5f;
constexpr float comboSecondsPerUnit = 0.125f;
constexpr float comboNearness = 1.2f;
// The time taken by the last 1.3 units of the path: 1.3 * 0.125 = 0.1625 s.
constexpr float comboVanishSeconds = 1.3f * comboSecondsPerUnit;
constexpr float comboScaleOnArrival = 0.7f;
constexpr float comboShareAtPotion = 0.95f;
constexpr float comboDepthBeforePotion = 0.0001f;
constexpr float secondsForComboTrail = 2.0f;
}

void GemToPotionEffectController::Describe(Description<GemToPotionEffectController>& d)
{
    d.Inherit<GemToGemEffectController>();
}

void GemToPotionEffectController::AddToPool()
{
    EffectPool::Return("PotionEffects", "GemToPotion", OwnerRef());
}

void GemToPotionEffectController::PlaySound()
{
    SoundManager::instance()->PlayPotionPlop();
}

void GemComboToPotionEffectController::Describe(Description<GemComboToPotionEffectController>& d)
{
    d.Field("bubbles", &GemComboToPotionEffectController::bubbles);
    d.Field("trail", &GemComboToPotionEffectController::trail);
    d.Field("text", &GemComboToPotionEffectController::text);
}

GemComboToPotionEffectController& GemComboToPotionEffectController::Init(const Ref<PotionController>& target,
                                                                         const AssetRef<Sprite>& picture, int count)
{
    // The target must be set before Play starts, since the flight and its depth are worked out
    // from it.
    potion = target;
    ResetPicture();
    sprite->sprite = picture;
    text->SetText(std::to_string(count));
    text->SetAlpha(0.0f);
    StartCoroutine(Play());
    return *this;
}

Routine GemComboToPotionEffectController::Play()
{
    BeginCollecting();
    co_await Until([this] { return isActive; });
    StartCoroutine(TextAppear());
    co_await Crouch(comboCrouch);

    StartCoroutine(Reshape(Vec3(1.0f), 0.0f, comboTakeOffSeconds));
    StartCoroutine(Vibrating(comboWobbleSeconds, 25.0f, 10.0f));
    const auto flight = StartCoroutine(FlyInPotion());
    // The particles stop on arrival, which can come before the flight's routine ends, so the
    // flight is started first and awaited afterwards. Particles already out then get 2 s before
    // the object goes.
    co_await Until([this] { return isArriving; });
    bubbles->emission = trail->emission = false;
    co_await flight;

    co_await Seconds(secondsForComboTrail);
    EndCollecting();
    Destroy(OwnerRef());
}

// Not a coroutine itself: the text's fade starts as this is called, and the returned routine does
// the scaling. The text goes from 0.5 to 1.2 of its own scale in 0.21 s, then to 1 in 0.09 s.
Routine GemComboToPotionEffectController::TextAppear()
{
    StartCoroutine(text->ChangeAlpha(comboTextSeconds, 0.0f, 1.0f));
    const Vec3 scale = text->Owner().LocalScale();
    return CommonOperations::Scaling(text->OwnerRef(), std::vector{0.5f * scale, 1.2f * scale, scale},
                                     std::vector{0.7f * comboTextSeconds, 0.3f * comboTextSeconds});
}

// A path of 8 units takes 8 * 0.125 = 1 s, and the vanishing starts after 1 - 0.1625 = 0.8375 s,
// so that both end together.
Routine GemComboToPotionEffectController::FlyInPotion()
{
    const BezierPath path = PathTo(potion->GetPositionToCollect(), {0.0f, 1.0f}, comboNearness);
    const float time = path.GetLength() * comboSecondsPerUnit;
    co_await CommonOperations::WaitCoroutines(
        {StartCoroutine(Follow(path, time)), StartCoroutine(Disappear(time - comboVanishSeconds))});
}

Routine GemComboToPotionEffectController::Disappear(float delay)
{
    co_await Seconds(delay);
    co_await CommonOperations::EachFrame(comboVanishSeconds, [this](float ratio) {
        Owner().SetLocalScale(Vec3(Lerp(1.0f, comboScaleOnArrival, ratio)));
        SetAlpha(1.0f - ratio);
        text->SetAlpha(1.0f - ratio);
    });
}

// Over the last 5% of the way the gem is held 0.0001 in front of the potion, whatever the path
// says. At exactly 1 the path's depth applies again.
float GemComboToPotionEffectController::DepthAt(float ratio, float depthOfPath) const
{
    return ratio > comboShareAtPotion && ratio < 1.0f ? potion->GetPosition().z - comboDepthBeforePotion : depthOfPath;
}
}

template class engine::Registered<game::GemToPotionEffectController>;
template class engine::Registered<game::GemComboToPotionEffectController>;
