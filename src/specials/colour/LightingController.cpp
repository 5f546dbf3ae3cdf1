/*
 * Flies one beam from a bomb to its target and then fades it out. SetParametres fixes the ends and
 * starts Move, which runs into Crush, and that destroys the object. Alongside, UpdateByObservable
 * keeps shifting the beam's colours. The two share the trail: the update preserves alpha, and the
 * fade changes only alpha and width. The target is remembered with its life id, because its object
 * may serve as another piece by the time the beam lands.
 */
#include "specials/colour/LightingController.h"

#include "board/generation/GenerationController.h"
#include "core/frame/UpdateManager.h"
#include "core/geometry/Functions.h"
#include "core/tween/CommonOperations.h"
#include "effects/pooled/GemColourChargeEffectController.h"
#include "effects/pooled/ParticleController.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "level/scene/SceneController.h"
#include "specials/colour/ColourBombController.h"

namespace game
{
namespace
{
constexpr int everySecondFrame = 1;
constexpr float beamFadeSeconds = 0.4f;
constexpr float beamSpareSeconds = 0.05f;
constexpr float wobbleDamping = 0.8f;

Color GenerateBeamColor()
{
    static const std::array palette{Color(0.0f, 0.659f, 1.0f), Color(0.0f, 0.914f, 0.0f),  Color(1.0f, 0.0f, 0.992f),
                                    Color(1.0f, 0.557f, 0.0f), Color(1.0f, 0.871f, 0.09f), Color(0.914f, 0.867f, 1.0f)};
    // The upper end of Range is exclusive for integers, so the index stays within the palette.
    return palette.at(Random::Looks().Range(0, static_cast<int>(palette.size())));
}

float EitherWay(float least, float most)
{
    // The sign is drawn apart from the size, so the result keeps clear of zero: 0.4 and 1 give a
    // value from 0.4 to 1 or from -1 to -0.4.
    return Random::Looks().Range(least, most) * (Random::Looks().Range(0, 2) == 0 ? -1.0f : 1.0f);
}
}

void LightingController::Describe(Description<LightingController>& d)
{
    d.Field("core", &LightingController::core);
    d.Field("particles", &LightingController::particles);
    d.Field("fog", &LightingController::fog);
    d.Field("speed", &LightingController::speed);
}

void LightingController::OnEnable()
{
    // The key must be the same here, in OnDisable and in UpdateByObservable, which ignores other
    // keys.
    UpdateManager::instance()->AddObserver(this, everySecondFrame);
}

void LightingController::OnDisable()
{
    UpdateManager::instance()->RemoveObserver(this, everySecondFrame);
}

void LightingController::SetParametres(Vec3 position, const Ref<GemController>& target, float timeToWait, bool isNonVibrated)
{
    if (!target || target->destroyed() || !target->spriteTransform)
    {
        Destroy(OwnerRef());
        return;
    }
    targetGem = target;
    // Compared again on landing, to tell this piece from a later one in the same object.
    targetLife = target->lifeId();
    SetParametres(position, target->spriteTransform->Position(), timeToWait, isNonVibrated);
}

void LightingController::SetParametres(Vec3 position, Vec3 targetPosition, float timeToWait, bool isNonVibrated)
{
    this->timeToWait = timeToWait;
    this->isNonVibrated = isNonVibrated;
    // It flies in a plane in front of both ends, turned so that it wobbles across its way.
    position.z = targetPosition.z = std::min(targetPosition.z, position.z - 1.0f) - 1.0f;
    // With both ends at z 0 the plane lies at -2; with the target at -5 it lies at -6.
    this->targetPosition = targetPosition;
    const Vec3 way = targetPosition - position;
    Owner().SetPosition(position);
    // Local x now points along the way, so Move can swing the core sideways through its local y. A
    // way straight up gives 90 degrees.
    Owner().SetLocalRotation(FromEuler(Vec3(0.0f, 0.0f, glm::degrees(std::atan2(way.y, way.x)))));
    // Let go only after the beam has been placed, so the puff stays at the starting point.
    particles->ActivateOrDisactivateAndLoseParent();

    isActive = true;
    timer.Start();
    CreateListOfColors();
    StartCoroutine(Move(position));
}

Routine LightingController::Move(Vec3 startPosition)
{
    const float distance = glm::distance(startPosition, targetPosition);
    const float radiansPerSecond = EitherWay(60.0f, 120.0f);
    float amplitude = EitherWay(0.4f, 1.0f);
    bool wasBelow = false;

    // The trail takes its first point from the bomb.
    co_await NextFrame();
    // With no distance to cover the loop is skipped, which also avoids dividing by zero below.
    for (float flown = 0.0f, time = 0.0f; flown < distance; time += Time::Delta())
    {
        flown += speed * Functions::GetTune();
        const float swing = std::sin(time * radiansPerSecond);
        // Each time the swing changes sign the amplitude shrinks by a fifth: 1, 0.8, 0.64.
        if (std::exchange(wasBelow, swing < 0.0f) != (swing < 0.0f))
            amplitude *= wobbleDamping;
        // The last step may overshoot, so the ratio is capped. Over a distance of 2 with steps of
        // 0.8, flown reaches 2.4, and the beam stops exactly on the target with its swing at zero.
        Owner().SetPosition(Lerp(startPosition, targetPosition, std::min(flown / distance, 1.0f)));
        core->Owner().SetLocalPosition(Vec3(0.0f, flown < distance ? swing * amplitude : 0.0f, 0.0f));
        co_await NextFrame();
    }
    co_await Crush();
}

Routine LightingController::Crush()
{
    SceneController::MarkBoardMoving();
    // A piece that was destroyed or replaced during the flight gets no glow, but the beam still
    // fades as usual.
    if (!isNonVibrated && targetGem && targetGem->lifeId() == targetLife && !targetGem->destroyed())
        ChargeTarget();
    fog->emission = false;
    // Leaves room for the fade and a small margin: a timeToWait of 1 waits 0.55 seconds, fades for
    // 0.4 and is gone 0.05 early.
    co_await Seconds(timeToWait - beamFadeSeconds - beamSpareSeconds);

    // Kept aside because the fade overwrites the multiplier; scaling the current value each frame
    // would compound.
    const float width = core->widthMultiplier;
    co_await CommonOperations::EachFrame(beamFadeSeconds, [&](float ratio) {
        core->startColor.a = core->endColor.a = 1.0f - ratio;
        core->widthMultiplier = width * (1.0f - ratio);
    });
    Destroy(OwnerRef());
}

void LightingController::ChargeTarget()
{
    const auto effect = SceneController::Generation()->GetSceneObjectWithInstantiate(ColourBombController::effectsKind,
                                                                                     "GemCharging", targetPosition, true);
    // Without the effect or its component there is no glow to report, but the gem still trembles.
    if (const auto glow = effect ? effect->GetComponent<GemColourChargeEffectController>() : nullptr)
    {
        glow->SetGem(targetGem);
        if (onGlow)
            onGlow(glow);
    }
    targetGem->Vibrate(false);
}

void LightingController::UpdateByObservable(int key, float /*deltaTime*/)
{
    if (key != everySecondFrame || !isActive)
        return;
    if (timer.Check())
    {
        // The timer and the colours move on together, so the new blend starts at the colours where
        // the last one ended.
        timer.Start();
        CreateListOfColors();
    }
    const float ratio = std::clamp(timer.ratio(), 0.0f, 1.0f);
    // Alpha is taken from the trail itself, or this update would undo the fade that Crush is
    // running.
    core->startColor = Lerp(colors[0], colors[1], ratio).WithAlpha(core->startColor.a);
    core->endColor = Lerp(colors[2], colors[3], ratio).WithAlpha(core->endColor.a);
}

void LightingController::CreateListOfColors()
{
    // The tail goes on to the colour that the head had, and the head to one that is nowhere in the beam.
    Color next = GenerateBeamColor();
    // At most two of the six colours are ruled out, so the search ends.
    while (next == colors[1] || next == colors[3])
        next = GenerateBeamColor();
    // The new array is built from the old values before it is assigned. From A, B, C, A and a new
    // N it becomes B, N, A, B.
    colors = {colors[1], next, colors[3], colors[1]};
}
}

template class engine::Registered<game::LightingController>;
