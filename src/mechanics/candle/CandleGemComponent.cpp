/*
 * Makes a gem behave as a candle whose lives stand for its flame: above one it burns, at one it is
 * out. Init enters the candle in the level's add-on, and DamageActions either puts it on the
 * add-on's waiting list until the hit animation ends or asks for the sweep at once. The sweep runs
 * in the add-on, and extinct candles let themselves be crushed only while the add-on's
 * canCrushAllCandles() is true. BeforeOnDestroyActions takes the candle off the list again.
 */
#include "mechanics/candle/CandleGemComponent.h"

#include "board/gems/GemController.h"
#include "core/flags/SimpleAnimation.h"
#include "core/log/Logger.h"
#include "core/services/Presentation.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "debug/bot/BotDebug.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "engine/particles/ParticleSystem.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "mechanics/base/Counters.h"
#include "mechanics/candle/CandleOnLevelController.h"
#include "sound/SoundManager.h"

namespace game
{
void CandleGemComponent::Describe(Description<CandleGemComponent>& d)
{
    d.Inherit<AnimatorGemComponent>();
    d.Field("candleOnLevelControllerPrefab", &CandleGemComponent::candleOnLevelControllerPrefab);
    d.Field("particleSystemsForPrewarm", &CandleGemComponent::particleSystemsForPrewarm);
}

bool CandleGemComponent::IsBurning() const
{
    const auto& gem = gemController();
    // With three or two lives the candle burns; with one it is out but still stands on the board,
    // waiting for the sweep.
    return gem && !gem->destroyed() && gem->lives > 1;
}

int CandleGemComponent::column() const
{
    return gemController() ? gemController()->column : -1;
}

Ref<CandleOnLevelController> CandleGemComponent::JoinLevel()
{
    const auto addOns = SceneController::AddOns();
    if (!addOns)
        return nullptr;
    if (!addOns->IsEnabled<CandleOnLevelController>())
    {
        // Without its template the level still plays, with the add-on's own settings.
        if (!candleOnLevelControllerPrefab)
            Logger::LogError("The candle's template names no template for its add-on: the stock settings are used");
        addOns->Add<CandleOnLevelController>(candleOnLevelControllerPrefab);
    }
    candleOnLevelController = addOns->Get<CandleOnLevelController>();
    return candleOnLevelController;
}

void CandleGemComponent::Init()
{
    AnimatorGemComponent::Init();
    // A candle placed out shows so from its first frame, without a blowing out, and keeps its state while its board is
    // laid out.
    AnimatorGemComponent::InitAnimator(true);
    // Init runs more than once; a holder that holds must not be replaced.
    if (!staticHolder)
        staticHolder.emplace(ExternalSettingsDefinition::instance()->holdStaticAreaWhileCandlesAreHitting);
    // Repeated calls of Init do no harm here, since the add-on ignores a candle that it already
    // lists.
    if (const auto addOn = JoinLevel())
        addOn->AddToList(this);
}

void CandleGemComponent::OnDestroy()
{
    // A candle that goes while its hit is still playing gets no HitAnimationOnEnd, because the
    // finishing action finds its Ref empty. Without this release the static area would stay held.
    if (staticHolder)
        staticHolder->SetHoldStaticArea(false);
    AnimatorGemComponent::OnDestroy();
}

GemComponent::Answer<bool> CandleGemComponent::CanBeDestroyed(bool ignoreMove, bool ignoreChange, bool ignoreCrushed,
                                                              bool ignoreIndestructible) const
{
    const auto& gem = gemController();
    const bool sweeping = candleOnLevelController && candleOnLevelController->canCrushAllCandles();
    const bool allowed = gem && (gem->lives > 1 || sweeping);
    // The qualified call runs GemController's own rules and bypasses any override in the gem's
    // class. Those rules are asked only if the candle burns or the sweep is on: an extinct candle
    // outside the sweep answers false whatever the ignore flags say.
    return {allowed && gem->GemController::CanBeDestroyed(ignoreMove, ignoreChange, ignoreCrushed, ignoreIndestructible),
            OneCall};
}

GemComponent::OverrideStatus CandleGemComponent::DamageActions(DestroyType type)
{
    Counters::instance()->blockers().AddDamage(1);
    const auto addOn = candleOnLevelController;
    if (BotDebug::isFast)
    {
        // The fast bot plays no hit animation, so nothing is held or put on the waiting list, and
        // the sweep is asked for right away.
        UpdateLivesParameter(gemController()->lives, false);
        if (addOn)
            addOn->StartCoroutine(addOn->CrushAllCandlesIfNeed());
        return OneCall;
    }

    SoundManager::instance()->PlayCrackCandle();
    AnimatorGemComponent::DamageActions(type);
    if (const auto hit = hitAnimation)
    {
        // The hold and the waiting entry belong together: HitAnimationOnEnd undoes both. Whoever
        // adds a way out of this branch must make sure that both are still released.
        if (staticHolder)
            staticHolder->SetHoldStaticArea(true);
        if (addOn)
            addOn->AddToWaitingList(this);
        hit->AddFinallyAction([self = Ref(this)](SimpleAnimation&) {
            if (self)
                self->HitAnimationOnEnd();
        });
    }
    else
    {
        // Without an animator the hit is over at once, and nothing would end it later.
        Logger::LogWarning(Owner().Path() + " shows no hit; the candles go on without it");
        if (addOn)
            addOn->StartCoroutine(addOn->CrushAllCandlesIfNeed());
    }
    return OneCall;
}

void CandleGemComponent::HitAnimationOnEnd()
{
    // When the last waiting candle leaves, the add-on's flag clears, and its change action looks
    // whether the sweep is due. This is how an animated hit leads to the sweep.
    if (candleOnLevelController)
        candleOnLevelController->DeleteFromWaitingList(this);
    if (staticHolder)
        staticHolder->SetHoldStaticArea(false);
}

GemComponent::OverrideStatus CandleGemComponent::BeforeOnDestroyActions()
{
    if (candleOnLevelController)
        candleOnLevelController->DeleteFromList(this);
    return None;
}

GemComponent::Answer<bool> CandleGemComponent::ConditionToCrush(DestroyType /*type*/, KindBomb /*bombType*/)
{
    const auto addOn = candleOnLevelController;
    if (gemController()->lives > 1)
    {
        if (addOn)
            addOn->StartCoroutine(addOn->CrushAllCandlesIfNeed());
        return {};
    }
    // During the sweep the candle gives no answer of its own, so an extinct one can be crushed. At
    // any other time it refuses below.
    if (addOn && addOn->canCrushAllCandles())
        return {};
    return {false, OneCall};
}

void CandleGemComponent::InitAnimator(bool instantlyAppear)
{
    AnimatorGemComponent::InitAnimator(instantlyAppear);
    if (instantlyAppear && !Presentation::silent() && !particleSystemsForPrewarm.empty())
        StartCoroutine(PrewarmFlames());
}

Routine CandleGemComponent::PrewarmFlames()
{
    co_await NextFrame();
    for (const auto& flame : particleSystemsForPrewarm)
    {
        if (!flame)
        {
            Logger::LogWarning(Owner().Path() + " has lost a flame of its template");
            continue;
        }
        // One that burns already is left as it is; a restart would show.
        if (flame->particleCount() > 0)
            continue;
        // Running the flame through one whole duration before it plays makes it appear fully grown
        // instead of starting from nothing.
        flame->Simulate(flame->duration, true, true);
        flame->Play(true);
        flame->prewarm = true;
    }
}

void CandleGemComponent::LaunchWindAnimation(bool fromLeftToRight)
{
    if (!animator)
        return;
    // The direction is set before the trigger, so that it is in place when the wind animation
    // starts.
    animator->SetBool(AnimatorPropertyWindLeftToRight, fromLeftToRight);
    animator->SetTrigger(AnimatorPropertyWindEffect);
}

void CandleGemComponent::LaunchAttentionAnimation()
{
    if (animator)
        animator->SetTrigger(AnimatorPropertyAttention);
}
}

template class engine::Registered<game::CandleGemComponent>;
