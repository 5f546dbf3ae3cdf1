/*
 * Runs the mortar booster from its button: one tap starts the aiming, a later tap picks a target,
 * and the object found there is crushed and paid for. OnClick starts MortarHit, which blocks the
 * level, waits for AimAndStrike and then releases the level again. AimAndStrike reads the pointer
 * and hands the object to MakeMortarTurn, which shows the strike, crushes and calls PayForStrike.
 * The button's animation runs beside this as its own coroutine, and playAnimation is the link:
 * while it is true the effects loop, and clearing it lets them wind down.
 */
#include "board/boosters/MortarButtonController.h"

#include "board/boosters/AddBoosterButtonController.h"
#include "board/boosters/BoosterIssues.h"
#include "board/boosters/MaskController.h"
#include "board/boosters/MortarController.h"
#include "board/components/IComponentsGem.h"
#include "board/gems/GemController.h"
#include "board/generation/GenerationController.h"
#include "boot/loading/NavigationController.h"
#include "boot/start/GameBuildConfig.h"
#include "core/geometry/Functions.h"
#include "core/services/Presentation.h"
#include "core/util/SceneFunctions.h"
#include "debug/replay/RecordedTurnInfo.h"
#include "debug/replay/TurnsRecorderController.h"
#include "effects/gems/GemParticleColor.h"
#include "effects/pooled/ParticleController.h"
#include "engine/audio/AudioSource.h"
#include "engine/describe/Description.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "level/tutorial/TutorialSceneController.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"

namespace game
{
namespace
{
// Init registers this name with the generation and the strike's figure and effects are fetched
// under it, so both sides must use the same constant.
constexpr const char* mortarEffectsKind = "MortarEffects";
constexpr float pauseBeforeAiming = 0.05f;
/// A longer drag is no tap.
constexpr float longestAimingTap = 1.0f;
// Added to the target's position, so the strike's objects get a z that is 10 lower than the
// target's.
constexpr Vec3 inFrontOfTarget{0.0f, 0.0f, -10.0f};

// The button's animation; steps are per nominal frame.
constexpr float firstTrailRadius = 0.3f;
// The loop tests the radius before adding a step, so the trails can settle up to one step beyond
// this, near 1.25.
constexpr float widestTrailRadius = 1.2f;
constexpr float lastTrailRadius = 0.1f;
constexpr float trailRadiusStep = 0.05f;
constexpr float trailAngleStep = 0.1f;
constexpr float lowestPounder = 10.0f;
// The pounder may pass this by less than one step before it turns back.
constexpr float highestPounder = 80.0f;
constexpr float pounderStep = 1.5f;
constexpr float secondsForFumesToClear = 1.4f;

/// The running level, while it is a lesson with steps to go.
Ref<TutorialSceneController> RunningLesson()
{
    // The status is asked first, so the cast is tried in tutorial levels alone. LessonAllowsStrike
    // and CanBeClicked take null to mean that no lesson restricts the player.
    return SceneController::Status()->isTutorial() ? SceneController::instance().As<TutorialSceneController>() : nullptr;
}

// Outside a lesson even a null target passes; MakeMortarTurn then drops it, which ends the aiming
// at no cost. Inside a lesson the target must exist, be breakable and stand on a marked cell while
// a move is allowed.
bool LessonAllowsStrike(const Ref<GemController>& gem)
{
    const auto lesson = RunningLesson();
    return !lesson ||
           (gem && lesson->isCanTakeMove && !gem->indestructible && lesson->IsThereMarkerWithCoordintaes(gem->column, gem->row));
}

// World units, not pixels; the drag limit is compared in the same units.
Vec2 PointerInWorld()
{
    return Camera::main()->ScreenToWorldPoint(Input::mousePosition());
}

/// Where an object is struck: one of several cells may choose the spot.
Vec3 StrikePosition(const Ref<GemController>& gem)
{
    // Null for an object without that interface, which is then struck at its own position. The
    // object is dereferenced here, so callers must have checked it.
    const auto* composite = dynamic_cast<const IComponentsGem*>(&*gem);
    return (composite ? composite->GetPositionForHighlight() : gem->Owner().Position()) + inFrontOfTarget;
}

Ref<SceneObject> PlayStrikeEffect(const std::string& name, const Ref<GemController>& gem)
{
    // The effect may come back null; the next step and PlayMortarEffect both allow for that.
    const auto effect =
        SceneController::Generation()->GetSceneObjectWithInstantiate(mortarEffectsKind, name, StrikePosition(gem), true);
    if (const auto particles = effect ? effect->GetComponent<ParticleController>() : nullptr)
        particles->ActivateOrDisactivateAndLoseParent();
    return effect;
}

void PlayMortarEffect(const Ref<GemController>& gem)
{
    // The effect is returned so that it can be tinted here with the colour of the struck object.
    const auto effect = PlayStrikeEffect("MortarEffect", gem);
    // Around a colourless object it keeps its own colours.
    if (const Color color = Functions::GetParticleColor(gem->gemColor); effect && color.a > 0.0f)
        for (const auto& system : effect->GetComponentsInChildren<ParticleSystem>())
            system->startColor = color;
}

void SetEmission(const std::vector<Ref<ParticleSystem>>& systems, bool emission)
{
    for (const auto& system : systems)
        system->emission = emission;
}
}

void MortarButtonController::Describe(Description<MortarButtonController>& d)
{
    // The strings name the fields for the description and several differ from the members, such as
    // "mortar" for mortarTransform. State that exists only during play, such as mask and
    // playAnimation, is left out.
    d.Inherit<BoosterButtonController>();
    d.Field("audioSource", &MortarButtonController::audioSource);
    d.Field("mortar", &MortarButtonController::mortarTransform);
    d.Field("pounder", &MortarButtonController::pounder);
    d.Field("effects", &MortarButtonController::MortarEffects);
    d.Field("leftTrail", &MortarButtonController::mortarButtonParticleLeft);
    d.Field("rightTrail", &MortarButtonController::mortarButtonParticleRight);
    d.Field("fumes", &MortarButtonController::fumes);
}

void MortarButtonController::OnStart()
{
    BoosterButtonController::OnStart();
    // Paired with the removal in OnDestroy.
    if (audioSource)
        SoundManager::instance()->AddAudioSource(audioSource);
}

void MortarButtonController::OnDestroy()
{
    BoosterButtonController::OnDestroy();
    // The manager may not exist when the button is destroyed, so it is asked for only after this
    // check.
    if (SoundManager::instantiated())
        SoundManager::instance()->RemoveAudioSource(audioSource);
}

void MortarButtonController::Init()
{
    BoosterButtonController::Init();
    // Must have run before the first strike, since the strike's objects are fetched under this
    // kind.
    if (const auto generation = SceneController::Generation())
        generation->AddDictionary(mortarEffectsKind);
}

bool MortarButtonController::infinite()
{
    return GameBuildConfig::instance()->LevelDesignerBuild || NavigationController::lastLevelType != LevelType::Narrative;
}

bool MortarButtonController::GetAvailability() const
{
    // The opening level matters only for story levels outside a designer build; in the other cases
    // infinite() has already answered.
    return infinite() || Opening().IsAvaiable(NavigationController::lastLevel);
}

void MortarButtonController::UpdateStatus()
{
    if (addBooster)
        addBooster->UpdateStatus();
    isActive = available || BoostersManager::instance().GetMortar() >= 0;
    SetLook(isActive ? cell : cellLocked, isActive, isActive && !available);
}

void MortarButtonController::SetEnableBoosterImage(bool enabled)
{
    mortarTransform->SetActive(enabled);
}

void MortarButtonController::SetGrayStyle(bool enabled)
{
    BoosterButtonController::SetGrayStyle(enabled);
    // The mortar's picture can consist of several images, and they all need the material to turn
    // gray together.
    for (const auto& image : mortarTransform->GetComponentsInChildren<Image>(true))
        image->material = GetGrayscaleMaterial(enabled);
}

bool MortarButtonController::CanBeClicked() const
{
    const auto status = SceneController::Status();
    if (const auto lesson = RunningLesson(); lesson && !lesson->IsMortarStep())
        return false;
    // MortarHit blocks the level itself, so a block does not count while playAnimation is true.
    // Once the target is chosen the flag falls, and the same block then refuses clicks until the
    // strike is over.
    if (status->isPause() || status->isStopped() || status->isComplete() || (status->isBlocked() && !playAnimation))
        return false;
    return isActive;
}

void MortarButtonController::OnClick()
{
    if (!CanBeClicked())
    {
        // The tooltip explains a booster that is not yet opened. A refusal for another reason,
        // such as a pause, stays silent.
        if (!available)
            ShowLockedTooltip();
        return;
    }
    SoundManager::instance()->PlayUIClick();
    // A tap during the aiming reaches that like any other, and ends it.
    if (!available || playAnimation)
        return;
    // Stock, a tutorial or an infinite level is enough by itself to fire. With none of them the
    // tap leads to the purchase window.
    if (BoostersManager::instance().GetMortar() > 0 || SceneController::Status()->isTutorial() || infinite())
        StartCoroutine(MortarHit());
    else
        LaunchBuyWindow();
}

Routine MortarButtonController::MortarHit()
{
    const auto status = SceneController::Status();
    // Both flags are set before the aiming starts and cleared after it ends, so they frame the
    // whole strike.
    status->SetBlocked(true);
    status->SetMortar(true);
    // The previous animation may still be winding down. Left running, it would switch the effects
    // off in the middle of the new aiming.
    StopCoroutine(buttonAnimation);
    buttonAnimation = StartCoroutine(MortarButtonParticleAnimation());
    // A tutorial gets no mask and Add may return none, so later uses test it first.
    mask = status->isTutorial() ? nullptr : MaskController::Add(OwnerRef(), SceneController::instance());

    // Started on its own, so that the level is let go even if the strike fails.
    co_await StartCoroutine(AimAndStrike());

    // MakeMortarTurn clears this for a real target. Here it is also cleared for the other endings,
    // such as an empty spot or a level that completed during the aiming.
    playAnimation = false;
    status->SetBlocked(false);
    status->SetMortar(false);
    if (mask)
        mask->Destroy();
}

Routine MortarButtonController::AimAndStrike()
{
    // A cascade that is still running may end the level.
    const auto isOver = [status = SceneController::Status()] { return status->isComplete(); };
    co_await Seconds(pauseBeforeAiming);
    while (true)
    {
        // The end of the level also wakes both waits; otherwise the coroutine would sit here until
        // the player pressed again, and the level would stay blocked.
        co_await Until([&] { return Input::GetMouseButtonDown() || isOver(); });
        const Vec2 pressed = PointerInWorld();
        co_await Until([&] { return !Input::GetMouseButton() || isOver(); });
        if (isOver())
            co_return;

        const Vec2 released = PointerInWorld();
        const auto gem = SceneController::instance()->FindGemByCoordinates(released.x, released.y);
        // A long drag or a target the lesson forbids keeps the aiming on. From (0, 0) to (0.5,
        // 0.5) the distance is about 0.71 and counts as a tap; to (1, 1) it is about 1.41 and does
        // not.
        if (glm::distance(pressed, released) <= longestAimingTap && LessonAllowsStrike(gem))
        {
            co_await MakeMortarTurn(gem);
            co_return;
        }
        // Lets the frame pass, so that a rejected tap is not weighed again on the same input.
        co_await NextFrame();
    }
}

Routine MortarButtonController::MakeMortarTurn(Ref<GemController> gem)
{
    // Leaves before the turn is recorded or paid for.
    if (!gem || gem->Owner().Tag() == "Book")
        co_return;
    // Recorded before the strike, while the object still holds the coordinates that were chosen.
    if (const auto recorder = TurnsRecorderController::instance())
        recorder->AddTurnRecord(std::make_shared<MortarTurn>(gem->coordinates()));
    // The button calms down as soon as the target is settled, not after the strike.
    playAnimation = false;

    // Noted before the wait, because the object can be destroyed or start another life while the
    // figure plays. If the number was 7 and is 8 afterwards, the reference no longer means the
    // chosen object and nothing is crushed.
    const int life = gem->lifeId();
    if (!Presentation::silent())
        co_await ShowStrike(gem);
    const bool isStillThere = gem && gem->lifeId() == life && !gem->destroyed();
    if (isStillThere)
    {
        // Placed before the crush, because the position is read from the object.
        if (!Presentation::silent())
            PlayStrikeEffect("MortarExplode", gem);
        gem->Crush(DestroyType::Mortar);
    }
    // Called even when the target vanished: the stock is then spared, but the heart is still
    // settled.
    PayForStrike(isStillThere);
}

Routine MortarButtonController::ShowStrike(Ref<GemController> gem)
{
    const int life = gem->lifeId();
    if (mask)
        mask->AddLight(SceneController::instance(), gem->column, gem->row);
    const auto object =
        SceneController::Generation()->GetSceneObjectWithInstantiate(mortarEffectsKind, "Mortar", StrikePosition(gem), true);
    // Without a figure the show ends here, and MakeMortarTurn goes straight on to the strike.
    const auto figure = object ? object->GetComponent<MortarController>() : nullptr;
    if (!figure)
        co_return;
    co_await figure->Appear();
    // Appear has taken time, so the object is checked again. If it has changed, Pour gets null and
    // plays without shaking anything.
    if (gem && gem->lifeId() == life)
        PlayMortarEffect(gem);
    else
        gem = nullptr;
    co_await figure->Pour(gem);
}

void MortarButtonController::PayForStrike(bool hasStruck)
{
    const auto scene = SceneController::instance();
    // A tutorial strike and a missed one leave the stock and the statistics alone.
    if (hasStruck && !scene->status->isTutorial())
    {
        scene->statistic.AddMortarUses(1);
        BoostersManager::instance().AddMortar(-1, true);
    }
    // The exchange sets the flag and returns its old value, so the heart is taken when the flag
    // was still false and not again by later strikes in the scene.
    if (!std::exchange(scene->heartDicreased, true))
    {
        GameState::AddToVariable(-1, TypesOfVariable::Heart, false);
        GameState::SaveAsync();
    }
    // Comes last so that the button shows the new stock.
    UpdateStatus();
}

Routine MortarButtonController::MortarButtonParticleAnimation()
{
    // Set here and cleared elsewhere; the first loop below ends at its next check after that.
    playAnimation = true;
    MortarEffects->SetActive(true);
    const auto systems = MortarEffects->GetComponentsInChildren<ParticleSystem>();
    SetEmission(systems, true);
    if (audioSource)
        SoundManager::instance()->PlayMortarShake(audioSource, true);

    float radius = firstTrailRadius;
    float angle = 0.0f;
    float tilt = lowestPounder;
    for (bool isRising = true; playAnimation;)
    {
        PlaceTrails(angle, radius);
        TiltPounder(tilt);
        angle += trailAngleStep * Functions::GetTune();
        tilt += (isRising ? pounderStep : -pounderStep) * Functions::GetTune();
        // Makes the pounder swing between the limits. With a tune of 1 it climbs from 10 in steps
        // of 1.5 to 80.5, turns because that is above 80, and falls until 8.5 is below 10.
        isRising = tilt < lowestPounder || (isRising && tilt <= highestPounder);
        // While the circle widens, the angle gets an extra step, so the trails start out faster:
        // 0.15 per frame instead of 0.1 at a tune of 1.
        if (radius <= widestTrailRadius)
        {
            radius += trailRadiusStep;
            angle += trailRadiusStep;
        }
        co_await NextFrame();
    }

    SetEmission(fumes, false);
    // Goes on until the trails have closed in and the pounder is down, whichever takes longer.
    // From 1.25 the trails need about 24 frames; from 80.5 the pounder needs 47 at a tune of 1.
    while (radius >= lastTrailRadius || tilt > lowestPounder)
    {
        radius = std::max(0.0f, radius - trailRadiusStep);
        angle += trailAngleStep * (1.0f + Functions::GetTune());
        // The clamp makes the tilt land exactly on the lowest value, which is what ends the loop.
        tilt = std::max(lowestPounder, tilt - pounderStep * Functions::GetTune());
        PlaceTrails(angle, radius);
        TiltPounder(tilt);
        // The trails go on emitting until they meet at the centre, while the fumes were stopped
        // before the loop.
        if (radius < lastTrailRadius)
            SetEmission(systems, false);
        co_await NextFrame();
    }
    if (audioSource)
        SoundManager::instance()->StopLoopSound(audioSource, true);
    // Emission is off by now; the wait gives particles already in the air time to clear before
    // their parent is switched off.
    co_await Seconds(secondsForFumesToClear);
    MortarEffects->SetActive(false);
}

void MortarButtonController::PlaceTrails(float angle, float radius) const
{
    // The trails sit at opposite ends of this arm. At angle 0 and radius 0.3 the left one is 0.3
    // to the left of the button and the right one 0.3 to the right.
    const Vec3 arm(std::cos(angle) * radius, std::sin(angle) * radius, 0.0f);
    mortarButtonParticleLeft->Owner().SetPosition(Owner().Position() - arm);
    mortarButtonParticleRight->Owner().SetPosition(Owner().Position() + arm);
}

void MortarButtonController::TiltPounder(float degrees) const
{
    // A local rotation, so the pounder tilts relative to its parent.
    pounder->SetLocalRotation(FromEuler(Vec3(0.0f, 0.0f, degrees)));
}
}

// An explicit instantiation has to stand in a namespace that encloses its template, so it comes
// after namespace game is closed.
template class engine::Registered<game::MortarButtonController>;
