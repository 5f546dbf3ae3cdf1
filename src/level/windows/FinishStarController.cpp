/*
 * Animates the crystal of a won level, from its bounce into view to its landing in the counter.
 * Each timed step runs through Phase, which watches forceFinish, so one flag ends whatever is
 * running. ForceFinishAppear leaves that flag set, and DisappearAndCollect clears it before the
 * flight. Between the two, UpdateByObservable rocks the crystal until stopRotation is set. The
 * glow is a separate object, so its angle, size and position are set along with the crystal's.
 */
#include "level/windows/FinishStarController.h"

#include "core/effects/CounterFlight.h"
#include "core/frame/UpdateManager.h"
#include "core/geometry/Functions.h"
#include "core/tween/CommonOperations.h"
#include "effects/interface/InterfaceEffects.h"
#include "engine/describe/Description.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "maphud/LocationMapInterfaceController.h"

namespace game
{

namespace
{

constexpr float rockingDegrees = 2.0f;
constexpr float lightLinesSeconds = 0.8f;

constexpr Vec2 starGlowSize{340.0f, 440.0f};
constexpr float flyingGlowAlpha = 0.8f;
constexpr float starPulse = 1.2f;
constexpr float starSqueeze = 0.9f;
// Share of the standing size left on landing, so 200 units become 50. The dust trail narrows by
// the same share.
constexpr float landedStarShare = 0.25f;
constexpr float landingSwell = 1.1f;
constexpr int landingSparks = 10;

}

void FinishStarController::Describe(Description<FinishStarController>& d)
{
    d.Field("lightCrystal", &FinishStarController::lightCrystal);
    d.Field("starPaticle", &FinishStarController::starPaticle);
    d.Field("plasmaParticle", &FinishStarController::plasmaParticle);
    d.Field("lightParticle", &FinishStarController::lightParticle);
    d.Field("lightLinesParticle", &FinishStarController::lightLinesParticle);
    d.Field("fog", &FinishStarController::fog);
    d.Field("fogDark", &FinishStarController::fogDark);
    d.Field("crystalMoveParticle", &FinishStarController::crystalMoveParticle);
    d.Field("sphereMovePaticle", &FinishStarController::sphereMovePaticle);
    d.Field("burstMoveParticle", &FinishStarController::burstMoveParticle);
}

void FinishStarController::OnWake()
{
    image = GetComponent<Image>();
    image->SetEnabled(false);
    lightCrystal->SetEnabled(false);
    // Searched from the parent, so that an effect beside the crystal is found as well as one below
    // it.
    crystalAppearEffect = Owner().Parent()->GetComponentInChildren<MagicAppearController>();
}

void FinishStarController::OnEnable()
{
    UpdateManager::instance()->AddObserver(this, framesBeforeUpdate);
}

void FinishStarController::OnDisable()
{
    UpdateManager::instance()->RemoveObserver(this, framesBeforeUpdate);
}

void FinishStarController::UpdateByObservable(int /*key*/, float /*deltaTime*/)
{
    if (stopRotation)
        return;
    // Takes the direction from the side the angle is on instead of flipping it. At 2.03 degrees
    // the step becomes -0.05 and stays so in the next frame, even if the angle is still past the
    // limit.
    if (std::abs(angle) > rockingDegrees)
        angleModifer = std::copysign(angleModifer, -angle);
    angle += angleModifer * Functions::GetTune();
    SetAngle(angle);
}

void FinishStarController::SetAngle(float degrees) const
{
    Owner().SetLocalEuler({0.0f, 0.0f, degrees});
    lightCrystal->Owner().SetLocalEuler({0.0f, 0.0f, degrees});
}

void FinishStarController::SetSizes(Vec2 star, Vec2 glow) const
{
    GetComponent<RectTransform>()->SetSize(star);
    lightCrystal->GetComponent<RectTransform>()->SetSize(glow);
}

// The flag is read through this, not copied, so setting it also reaches phases that have already
// started.
Routine FinishStarController::Phase(float time, std::function<void(float)> show) const
{
    return CommonOperations::EachFrame(time, std::move(show), [this] { return forceFinish; });
}

// The flag stays set, so phases of Appear that have not begun end at once too. The two systems
// whose particles grow in AppearParticleSystem are run forward by their whole duration and then
// play on.
void FinishStarController::ForceFinishAppear()
{
    forceFinish = true;
    for (const auto& system : {lightLinesParticle, lightParticle})
    {
        system->Simulate(system->duration, true, false);
        system->Play();
    }
}

Routine FinishStarController::Appear(float time)
{
    image->SetEnabled(true);
    StartCoroutine(AppearParticleSystem(lightLinesSeconds, lightLinesParticle));
    crystalAppearEffect->Launch(0.4f, {-1.5f, 1.5f, 0.0f}, {1.5f, -1.5f, 0.0f}, 6.0f, 1.0f);
    plasmaParticle->emission = fog->emission = fogDark->emission = true;

    const auto scale = [this](float from, float to) {
        // Copies from and to, because the returned function outlives the call that made it.
        return [=, this](float ratio) { Owner().SetLocalScale(Vec3(Lerp(from, to, ratio))); };
    };
    // Read before the fade starts; multiplying the live value by the ratio in each frame would
    // compound and lose the image's own alpha.
    const float alpha = image->color.a;
    StartCoroutine(Phase(0.4f * time, [this, alpha](float ratio) { image->color.a = alpha * ratio; }));
    // The scale overshoots and settles: 0, 1.35, 0.85, 1.1, 1. The four steps take 0.93 of the
    // time, about 0.56 s when time is 0.6.
    co_await Phase(0.4f * time, scale(0.0f, 1.35f));

    StartCoroutine(AppearParticleSystem(0.3f * time, lightParticle));
    starPaticle->emission = true;
    co_await Phase(0.3f * time, scale(1.35f, 0.85f));
    co_await Phase(0.15f * time, scale(0.85f, 1.1f));
    co_await Phase(0.08f * time, scale(1.1f, 1.0f));
}

// Emits one particle and then sets colour and size of the living ones from the system's start
// values, not from their present ones, so the growth does not compound. At ratio 0.5 a particle
// has half its full size and alpha.
Routine FinishStarController::AppearParticleSystem(float time, const Ref<ParticleSystem>& system)
{
    system->emission = true;
    system->Emit(1);
    return Phase(time, [system](float ratio) {
        const Color colour = system->startColor.color();
        for (Particle& particle : system->particles)
        {
            particle.color = colour.WithAlpha(colour.a * ratio);
            particle.size = system->startSize.max * ratio;
        }
    });
}

// Takes the Ref by value, since this coroutine is still running after the loop in PutLightsOut
// that passed it has ended.
Routine FinishStarController::DisappearParticleSystem(float time, Ref<ParticleSystem> system)
{
    // By the system's tint, so that each light keeps its own colour while it goes.
    system->emission = false;
    co_await Phase(time, [system, alpha = system->color.a](float ratio) { system->color.a = alpha * (1.0f - ratio); });
    system->Clear();
}

// Called by both DisappearAndCollect and Disappear. Each fade starts from the alpha it finds, so
// the second call does not make the lights flare up again.
void FinishStarController::PutLightsOut(float time)
{
    for (const auto& system : {lightLinesParticle, plasmaParticle, lightParticle, starPaticle, fog, fogDark})
        StartCoroutine(DisappearParticleSystem(time, system));
}

Routine FinishStarController::Disappear(float time)
{
    PutLightsOut(time);
    return Phase(time, [this, alpha = image->color.a](float ratio) { image->color.a = alpha * (1.0f - ratio); });
}

Routine FinishStarController::DisappearAndCollect(float time, Ref<LocationMapInterfaceController> crystalTable)
{
    co_await DisappearAndCollect(time, crystalTable->GetImagePosition());
    // Comes after the awaited flight, so the counter changes on landing, and a hurried flight
    // still adds its one.
    crystalTable->Add(1);
}

Routine FinishStarController::DisappearAndCollect(float time, Vec3 target)
{
    // Still set if the appearance was hurried, in which case every phase below would end at once.
    forceFinish = false;
    // The rocking would otherwise overwrite the angle that Fly sets.
    stopRotation = true;
    PutLightsOut(0.2f * time);
    lightCrystal->SetEnabled(true);

    // Measured before anything is resized; the sizes below are factors of this one. A side of 200
    // swells to 240, squeezes to 180 and lands at 50.
    const Vec2 size = GetComponent<RectTransform>()->size();
    const Vec2 landed = size * landedStarShare;
    const auto swell = [this, size](Vec2 factors, Vec2 glowAlphas) {
        return [=, this](float ratio) {
            const float factor = Lerp(factors[0], factors[1], ratio);
            SetSizes(size * factor, starGlowSize * factor);
            lightCrystal->color.a = Lerp(glowAlphas[0], glowAlphas[1], ratio);
        };
    };
    const float glowAlpha = lightCrystal->color.a;
    // The steps take 0.2, 0.05, 0.6 and 0.15 of the time, which add up to the whole. Each begins
    // with the size and glow at which the one before it ended, up to the landing.
    co_await Phase(0.2f * time, swell({1.0f, starPulse}, {0.0f, glowAlpha}));
    co_await Phase(0.05f * time, swell({starPulse, starSqueeze}, {glowAlpha, flyingGlowAlpha}));
    co_await Fly(0.6f * time, target, size * starSqueeze, landed);

    // The spin ends at -365 degrees, five past a full turn, so the crystal is set upright here.
    SetAngle(0.0f);
    lightCrystal->SetEnabled(false);
    burstMoveParticle->Emit(landingSparks);
    sphereMovePaticle->Emit(1);
    co_await Phase(0.15f * time, [this, landed](float ratio) {
        // A last small bounce from 1.1 to 0.9 of the landed size, so 50 goes from 55 to 45.
        SetSizes(landed * Lerp(landingSwell, starSqueeze, ratio), landed * landingSwell);
    });
}

Routine FinishStarController::Fly(float time, Vec3 target, Vec2 startSize, Vec2 endSize)
{
    static constexpr float spinFrom = 1.0f / 6.0f;
    static constexpr float spinDegrees = -365.0f;
    static constexpr float dustUntil = 0.85f;
    // The start position and dust radius are captured once, because the function changes both in
    // every frame and has to work from the original values.
    return Phase(time, [=, this, start = Owner().Position(), dustRadius = crystalMoveParticle->radius](float ratio) {
        SetSizes(Lerp(startSize, endSize, ratio), Lerp(starGlowSize * starSqueeze, endSize * landingSwell, ratio));
        // The crystal flies straight for the first sixth, then turns. At half the flight the spin
        // has run 0.4 of its way, which gives -146 degrees.
        if (ratio > spinFrom)
            SetAngle(spinDegrees * InverseLerp(spinFrom, 1.0f, ratio));
        lightCrystal->color.a = flyingGlowAlpha * (1.0f - ratio);

        // The dust stops at 85 percent of the way, and its particles live ever shorter, so little
        // of the trail is left at the counter.
        crystalMoveParticle->emission = ratio < dustUntil;
        crystalMoveParticle->startLifetime = Lerp(1.2f, 0.65f, ratio);
        crystalMoveParticle->radius = dustRadius * Lerp(1.0f, landedStarShare, ratio);

        Owner().SetPosition(OnWayToCounter(start, target, ratio));
        lightCrystal->Owner().SetPosition(Owner().Position());
    });
}

}

template class engine::Registered<game::FinishStarController>;
