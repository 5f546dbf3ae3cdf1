/*
 * Lets a colour bomb pick a colour, charge the gems of that colour with beams, crush them together
 * and then explode itself. CrushCoroutine sets the order: claim the colour, find and block the
 * targets, charge, hit, explode, unblock. The list busyColors holds the claims of bombs that are
 * still charging, and FindMaxColor receives it when a new colour is chosen. Targets are kept with
 * the life of their gem, because pieces can vanish or be replaced during the waits. Fast mode goes
 * from the blocking straight to the hit.
 */
#include "specials/colour/ColourBombController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/gems/CellLightController.h"
#include "board/generation/GenerationController.h"
#include "board/turn/TurnController.h"
#include "core/services/Presentation.h"
#include "core/tween/CommonOperations.h"
#include "covers/fog/FogOnLevelController.h"
#include "debug/bot/BotDebug.h"
#include "effects/gems/GemEffectsDatabase.h"
#include "effects/pooled/AnimatedEffectController.h"
#include "effects/pooled/GemColourChargeEffectController.h"
#include "engine/animation/Animation.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "level/status/SceneStatusController.h"
#include "mechanics/base/Counters.h"
#include "sound/SoundManager.h"
#include "specials/base/BombsCounter.h"
#include "specials/colour/AmuletChargingController.h"
#include "specials/colour/LightingController.h"

namespace game
{
namespace
{
constexpr float shortestBeamGap = 0.06f;
constexpr float longestBeamGap = 0.15f;
constexpr float beamSeconds = 0.6f;
constexpr float pauseAfterBeams = 0.1f;
constexpr int framesStandingStill = 10;
constexpr float pauseBeforeExplosion = 0.1f;
/// A target may refuse its crush, and must not keep the player waiting for good.
constexpr float longestWaitForFirstTarget = 1.0f;

constexpr float joltDelay = 0.3f;
constexpr float secondsToWave = 0.25f;
constexpr float secondsAfterWave = 0.1f;
constexpr float wavePower = 5.0f;
constexpr int waveRadius = 2;

constexpr float longestLightsPause = 2.0f;
constexpr int lightsVariants = 3;
constexpr Vec3 inFrontOfBomb{0.0f, 0.0f, -1.0f};
}

void ColourBombController::Describe(Description<ColourBombController>& d)
{
    d.Inherit<BombCrushController>();
}

void ColourBombController::ResetFields()
{
    BombCrushController::ResetFields();
    // A bomb reset in the middle of its charging must give its claim back, or the colour would
    // stay listed as busy.
    ReleaseColor();
    destroyedFirst = false;
    chargeEffect = nullptr;
    targets.clear();
    listInPotion.clear();
    targetColor.clear();
}

bool ColourBombController::OnDestroyActions()
{
    if (!BombCrushController::OnDestroyActions())
        return false;
    // The crush may have been cut short before its own release, which would leave the targets
    // blocked. After a finished crush the lists are empty and this does nothing.
    UnblockGems();
    // Taken off the board in the middle of its charging, it must not leave the effect humming.
    if (chargeEffect)
        chargeEffect->LaunchCrush();
    return true;
}

void ColourBombController::OnDestroy()
{
    ReleaseColor();
    BombCrushController::OnDestroy();
}

void ColourBombController::AddToPotionList(const Gems& gems)
{
    std::ranges::copy_if(gems, std::back_inserter(listInPotion), [](const auto& gem) { return static_cast<bool>(gem); });
}

void ColourBombController::SetColor(Color color, bool withPartner)
{
    StopLights();
    BombCrushController::SetColor(color, withPartner);
}

void ColourBombController::StartIdle()
{
    if (!canBeAnimated)
        return;
    BombCrushController::StartIdle();
    // StartIdle can be called repeatedly; a light routine that is still running is not doubled.
    if (!lightsCoroutine.keepWaiting() && !Presentation::silent())
        lightsCoroutine = StartCoroutine(LightsIDLE());
}

void ColourBombController::StopAnimation()
{
    DisableAnimator();
    StopLights();
    BombCrushController::StopAnimation();
}

Routine ColourBombController::LightsIDLE()
{
    if (const auto generation = SceneController::Generation(); generation && !lightsAnimation)
    {
        // A copy of the level brings the lights along.
        auto lights = spriteTransform->Find("Lights");
        if (!lights)
            lights = generation->GetSceneObjectWithInstantiate(effectsKind, "Lights", spriteTransform, true);
        if (!lights)
            co_return;
        lights->SetName("Lights");
        lightsAnimation = lights->GetComponent<Animation>();
    }
    Random& random = Random::Looks();
    while (lightsAnimation && !destroyed())
    {
        co_await Seconds(random.Range(0.0f, longestLightsPause));
        lightsAnimation->Owner().SetLocalRotation(FromEuler(Vec3(0.0f, 0.0f, static_cast<float>(random.Range(0, 360)))));
        // With three variants the call is Range(1, 4), which picks from var1 to var3.
        lightsAnimation->Play("var" + std::to_string(random.Range(1, lightsVariants + 1)));
        co_await While([this] { return lightsAnimation->IsPlaying(); });
    }
}

void ColourBombController::StopLights()
{
    // The handle is emptied along with the stop, so that StartIdle can begin a new routine.
    StopCoroutine(std::exchange(lightsCoroutine, {}));
    if (!lightsAnimation)
        return;
    lightsAnimation->Stop();
    // Stopping the clip leaves the lights as they were at that moment, perhaps half lit, so they
    // are faded out by hand. Inactive ones are included.
    for (const auto& light : lightsAnimation->Owner().GetComponentsInChildren<SpriteRenderer>(true))
        light->color.a = 0.0f;
}

bool ColourBombController::IsAnimatedByObject() const
{
    return BombCrushController::IsAnimatedByObject() || chargeEffect;
}

Ref<AnimatedEffectController> ColourBombController::GetAppearAnimation()
{
    const auto effect = SceneController::Generation()->GetSceneObjectWithInstantiate(
        effectsKind, "Appearance", Owner().Position(), spriteTransform->Rotation(), OwnerRef(), false, true);
    return effect ? effect->GetComponent<AnimatedEffectController>() : nullptr;
}

Ref<SceneObject> ColourBombController::TakeEffect(const std::string& name, Vec3 position) const
{
    return SceneController::Generation()->GetSceneObjectWithInstantiate(effectsKind, name, position, true);
}

void ColourBombController::ClaimColor()
{
    // A colour chosen beforehand is kept, even if another bomb has claimed it.
    if (targetColor.empty())
        targetColor = SceneController::instance()->FindMaxColor(*busyColors);
    claimedColor = busyColors->emplace_back(targetColor);
}

void ColourBombController::ReleaseColor()
{
    // Removes a single entry, because two bombs may have claimed the same colour. The exchange
    // makes repeated calls harmless, which matters as charging, hit, reset and destruction each
    // call this.
    if (const auto color = std::exchange(claimedColor, std::nullopt))
        busyColors->erase(std::ranges::find(*busyColors, *color));
}

void ColourBombController::FindTargets()
{
    targets.clear();
    // Only gems that are free now become targets, each with its current life.
    for (const auto& gem : TurnController::FindSpecificColoredGems(targetColor, false))
        if (const Target target{gem, gem->lifeId()}; target.IsFree())
            targets.push_back(target);
}

ColourBombController::Gems ColourBombController::GetListOfGems() const
{
    Gems gems;
    std::ranges::transform(targets, std::back_inserter(gems), &Target::gem);
    return gems;
}

void ColourBombController::RemoveFrozenGemsFromList()
{
    // Charging takes time, and a target may have stopped being free meanwhile. It is released as
    // it leaves the list, since UnblockGems reaches only those still in it.
    std::erase_if(targets, [this](const Target& target) {
        if (target.IsFree())
            return false;
        Release(target);
        return true;
    });
}

void ColourBombController::BlockGems()
{
    for (const Target& target : targets)
        target.gem->SetBlocked(true, this);
}

void ColourBombController::UnblockGems()
{
    // The lists are emptied before the releases, so that a second call finds nothing to release
    // again.
    for (const Target& target : std::exchange(targets, {}))
        Release(target);
    for (const auto& glow : std::exchange(glows, {}))
        if (glow)
            glow->Finish();
}

void ColourBombController::Release(const Target& target)
{
    // If the object now serves as another piece, its blocks are no longer this bomb's concern.
    if (!target.IsSamePiece())
        return;
    target.gem->SetBlocked(false, this);
    target.gem->SetFrozen(false, this);
    // Only a hit ends the trembling, and this one has been spared.
    if (!target.gem->destroyed() && target.gem->vibrationAnimation)
        target.gem->StopAnimation();
}

Routine ColourBombController::CrushCoroutine(DestroyType type, std::optional<int> /*relatedMove*/)
{
    const auto status = SceneController::Status();
    // Stays blocked through charging and explosion until the new special, if there is one, has
    // been placed.
    status->SetBlocked(true);
    Counters::instance()->bombs().AddCrushes(bombType, 1);
    DamageCellBeforeCrush();
    BeforeCrushActions();
    const auto light = Presentation::silent() ? nullptr : SceneController::Turn()->HighlightCell(column, row, true, blastLight);

    // The order matters: FindTargets searches for the colour that ClaimColor settles, and
    // BlockGems blocks what FindTargets has found.
    ClaimColor();
    FindTargets();
    bombPlacer.BlockCell(this);
    BlockGems();
    CheckAndCollect();
    SendDestroyEvent(type);

    // Fast mode hits the targets at once, without beams, coins or explosion.
    if (BotDebug::isFast)
        DestroyGemsBot(myCell(), bombType);
    else
    {
        co_await StartCoroutine(DestroyGemsNormal(myCell(), bombType));
        co_await Seconds(pauseBeforeExplosion);
        CreateCoin();
        SoundManager::instance()->PlayBombExplode(bombType);
        co_await Destroying(type);
    }
    SceneController::Turn()->DestroyObjectsAround(this);
    // The targets stay blocked until the first of them has taken its hit, or for one second at the
    // most.
    if (!BotDebug::isFast && !destroyedFirst)
        co_await CommonOperations::WaitUntilWithTimer([this] { return destroyedFirst; }, longestWaitForFirstTarget);

    UnblockGems();
    bombPlacer.UnblockCell(this);
    bombPlacer.CreateTargetBomb();
    status->SetBlocked(false);
    if (light)
        light->Disactive();
    AfterCrushActions();
    DestructWithoutScore();
}

Routine ColourBombController::DestroyGemsNormal(Ref<CellController> startCell, KindBomb type)
{
    co_await Charging(KindBomb::None);
    RemoveFrozenGemsFromList();
    // Must start before the hit, because it notes how many lives the first target has and waits
    // for that number to change.
    StartCoroutine(WaitDestroyedFirst());
    SceneController::Turn()->HighlightList(GetListOfGems());
    DestroyGemsBot(startCell, type);
}

void ColourBombController::DestroyGemsBot(const Ref<CellController>& startCell, KindBomb type)
{
    // After a full charge the claim is already gone. In fast mode or with a silent presentation,
    // this is where it is given back.
    ReleaseColor();
    // The fog is passed on before the crush, from the same list of gems that is about to be hit.
    CarryFog(startCell);
    SceneController::Turn()->FastDestroy(GetListOfGems(), DestroyType::Bomb, type, true, true);
}

void ColourBombController::CarryFog(const Ref<CellController>& startCell) const
{
    if (const auto fog = SceneController::AddOns()->Get<FogOnLevelController>())
        fog->creator().CreateFogForBomb(startCell, GetListOfGems());
}

Routine ColourBombController::Charging(KindBomb escort)
{
    if (Presentation::silent())
        co_return;
    StopAnimation();
    SetSpriteDisplay(false);
    if (const auto effect = TakeEffect("ChargeAndCrush", Owner().Position() + inFrontOfBomb))
    {
        chargeEffect = effect->GetComponent<AmuletChargingController>();
        chargeEffect->ShowEscort(escort);
    }

    // Walks a copy, because the loop waits between beams and UnblockGems may empty the list in the
    // meantime.
    for (const Target& target : std::vector(targets))
    {
        // A "Book" gets no beam but remains a target, so the hit still reaches it.
        if (!target.IsFree() || target.gem->Owner().Tag() == "Book")
            continue;
        co_await WaitGemToCharge(target.gem);
        // Many frames may have passed during the wait, so the piece is checked again before a beam
        // is aimed at it.
        if (target.IsSamePiece())
            GetChargeLight(target.gem, beamSeconds);
        co_await Seconds(Random::Play().Range(shortestBeamGap, longestBeamGap));
    }
    // All beams are out, so another bomb may take the colour while the last of them still plays.
    ReleaseColor();
    // Gives the last beam its full 0.6 seconds and a further 0.1 before the hit.
    co_await Seconds(beamSeconds + pauseAfterBeams);
}

// Waits until the gem stops moving, or has stood in place for ten frames in a row although isMove
// is still set. Nine still frames followed by a shift start the count again from zero. A gem that
// disappears ends the wait.
Routine ColourBombController::WaitGemToCharge(Ref<GemController> element)
{
    Vec3 position = element->Owner().Position();
    for (int stillFrames = 0; element && element->isMove && stillFrames < framesStandingStill;)
    {
        const Vec3 now = element->Owner().Position();
        stillFrames = Approximately(std::exchange(position, now), now) ? stillFrames + 1 : 0;
        co_await NextFrame();
    }
}

Ref<LightingController> ColourBombController::GetChargeLight(const Ref<GemController>& targetGem, float timeToWait)
{
    const auto effect = TakeEffect("Lighting", Owner().Position());
    auto beam = effect ? effect->GetComponent<LightingController>() : nullptr;
    if (!beam)
        return nullptr;
    // Set before SetParametres, so that a glow reported during that call is collected as well. The
    // beam may outlast the bomb, hence the check of self. UnblockGems finishes the collected
    // glows.
    beam->onGlow = [self = Ref<ColourBombController>(this)](const auto& glow) {
        if (self)
            self->glows.push_back(glow);
    };
    beam->SetParametres(Owner().Position(), targetGem, timeToWait, false);
    return beam;
}

Routine ColourBombController::WaitDestroyedFirst()
{
    if (!targets.empty())
    {
        // Held by value, since the list may be emptied during the wait. A gem with several lives
        // counts as hit after losing one: going from 3 to 2 ends the wait, as does its destruction
        // or replacement. With no targets the flag is set at once.
        const Target first = targets.front();
        const int lives = first.gem->lives;
        co_await While([&] { return first.IsSamePiece() && !first.gem->destroyed() && first.gem->lives == lives; });
    }
    destroyedFirst = true;
}

Routine ColourBombController::DestroyingCoroutine(DestroyType /*type*/)
{
    return GemEffectsDatabase::Animate(this, Explode());
}

Routine ColourBombController::Explode()
{
    board->PlayBombExplode(joltDelay);
    SceneController::Turn()->HighlightCell(column, row, false, blastLight);
    // The charge effect already stands in for the bomb and plays the explosion itself.
    if (chargeEffect)
        chargeEffect->LaunchCrush();
    else
    {
        // A combination that found no gem has not charged.
        SetSpriteDisplay(false);
        TakeEffect("Destruct", Owner().Position() + inFrontOfBomb);
    }
    // The wave starts 0.25 seconds into the explosion, and whoever awaits this routine goes on 0.1
    // seconds after it.
    co_await Seconds(secondsToWave);
    SceneController::Turn()->CreateCrossedWave(coordinates(), false, wavePower, 1.0f, waveRadius);
    co_await Seconds(secondsAfterWave);
}
}

template class engine::Registered<game::ColourBombController>;
