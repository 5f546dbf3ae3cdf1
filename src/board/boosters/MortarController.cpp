/*
 * Plays the figure of a mortar strike as a chain of timed moves. Appear has to finish before Pour,
 * which starts from the place and scale that Appear leaves behind. Pour tilts the figure, lifts
 * the pestle, waits for the powder and then starts Disappear, which destroys the object. The moves
 * go through Glide between two stated poses, so a pose that does not match the end of the previous
 * move shows as a jump.
 */
#include "board/boosters/MortarController.h"

#include "board/gems/GemController.h"
#include "core/flags/SimpleAnimation.h"
#include "core/tween/CommonOperations.h"
#include "engine/describe/Description.h"
#include "engine/particles/ParticleSystem.h"
#include "sound/SoundManager.h"

namespace game
{
namespace
{
constexpr float pauseAfterAppear = 0.1f;
constexpr float pourTilt = 30.0f;
constexpr Vec3 pourShift{1.0f, 0.0f, 0.0f};
// Also the shortest pour that shakes the target: the default timePour of 0.7 is long enough.
constexpr float secondsToVibration = 0.65f;
constexpr float pourHoldSeconds = 0.45f;
constexpr Vec3 pounderLift{1.0f, 1.5f, 0.0f};
// Relative to the figure's world position, for the moment the pestle returns.
constexpr Vec3 pounderRest{-0.2f, -0.4f, 0.0f};
constexpr float leavingScale = 0.75f;
}

void MortarController::Describe(Description<MortarController>& d)
{
    d.Field("targetScale", &MortarController::targetScale);
    d.Field("offsetPosition", &MortarController::offsetPosition);
    d.Field("timeAppear", &MortarController::timeAppear);
    d.Field("timeUp", &MortarController::timeUp);
    d.Field("timeDisappear", &MortarController::timeDisappear);
    d.Field("timePour", &MortarController::timePour);
    d.Field("timePounderUp", &MortarController::timePounderUp);
    d.Field("timePounderDown", &MortarController::timePounderDown);
    d.Field("pounder", &MortarController::pounder);
    d.Field("particlesSmoke", &MortarController::particlesSmoke);
    d.Field("particles", &MortarController::particles);
}

Routine MortarController::Glide(const Ref<SceneObject>& object, const Pose& from, const Pose& to, float time)
{
    // The lambda copies the object and both poses, because it runs on after this call while
    // callers pass temporary poses. Halfway from tilt 0 to 30 it sets 15 degrees.
    return CommonOperations::EachFrame(time, [=](float ratio) {
        object->SetPosition(Lerp(from.position, to.position, ratio));
        object->SetLocalScale(Vec3(std::lerp(from.scale, to.scale, ratio)));
        object->SetLocalRotation(FromEuler(Vec3(0.0f, 0.0f, std::lerp(from.tilt, to.tilt, ratio))));
    });
}

Routine MortarController::Appear()
{
    particlesSmoke->Play();
    const Vec3 start = Owner().Position();
    // Starts at scale 0, so the figure grows out of the target while it rises.
    co_await Glide(OwnerRef(), {start, 0.0f, 0.0f}, {start + Vec3(0.0f, offsetPosition, 0.0f), targetScale, 0.0f}, timeAppear);
    co_await Seconds(pauseAfterAppear);
}

Routine MortarController::Pour(Ref<GemController> gem)
{
    particles->Play();
    particlesSmoke->emission = false;
    // Not awaited, so the pestle flies up while the figure tilts.
    StartCoroutine(UpPounder());
    SoundManager::instance()->PlayMortarHit();
    if (gem && timePour >= secondsToVibration)
        StartCoroutine(VibrateLater(gem));

    const Vec3 start = Owner().Position();
    co_await Glide(OwnerRef(), {start, targetScale, 0.0f}, {start + pourShift, targetScale, pourTilt}, timePour);
    co_await Seconds(pourHoldSeconds);
    co_await DownPounder();
    co_await While([this] { return particles->isPlaying(); });

    // The shaking is ended here at the latest, before the caller crushes the object.
    if (const auto vibration = gem ? gem->vibrationAnimation : nullptr)
        vibration->Stop();
    // Not awaited either: Pour returns, and the strike lands while the figure is still leaving.
    StartCoroutine(Disappear());
}

Routine MortarController::VibrateLater(Ref<GemController> gem)
{
    const int life = gem->lifeId();
    co_await Seconds(secondsToVibration);
    // The target may have gone or started another life during the wait.
    if (gem && gem->lifeId() == life && !gem->destroyed())
        co_await gem->VibrateCoroutine(false);
}

Routine MortarController::UpPounder()
{
    // Detached first, so that the figure's shift and tilt do not carry the pestle along.
    pounder->SetParent(nullptr);
    const Vec3 start = pounder->Position();
    return Glide(pounder, {start, pounder->LocalScale().x, 0.0f}, {start + pounderLift, targetScale, pourTilt}, timePounderUp);
}

Routine MortarController::DownPounder()
{
    const Vec3 place = Owner().Position();
    // The figure straightens in the same time as the pestle drops, so waiting for the pestle
    // covers both.
    StartCoroutine(Glide(OwnerRef(), {place, targetScale, pourTilt}, {place, targetScale, 0.0f}, timePounderDown));
    co_await Glide(pounder, {pounder->Position(), targetScale, pourTilt}, {place + pounderRest, 1.0f, 0.0f}, timePounderDown);
    // Attached again after landing, so that it leaves and is destroyed with the figure.
    pounder->SetParent(OwnerRef());
}

Routine MortarController::Disappear()
{
    const Vec3 start = Owner().Position();
    // End of the first move and start of the second, which keeps them joined: up while shrinking
    // to 0.75, then down to nothing on the spot.
    const Pose raised{start + Vec3(0.0f, offsetPosition, 0.0f), leavingScale, 0.0f};
    co_await Glide(OwnerRef(), {start, targetScale, 0.0f}, raised, timeUp);
    co_await Glide(OwnerRef(), raised, {raised.position, 0.0f, 0.0f}, timeDisappear);
    Destroy(OwnerRef());
}
}

template class engine::Registered<game::MortarController>;
