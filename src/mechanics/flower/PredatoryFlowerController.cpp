/*
 * Lets a flower eat gems and pay for it with its lives. Gems on their way raise a counter and
 * arrivals lower it; when it is back at zero the burst is over and costs one life, or crushes the
 * flower if that was the last. Init enters the flower in a controller shared by the level, and the
 * flower leaves it again before destruction. Hits are filtered by ConditionToCrush, which can
 * admit the mortar and the type that feeding itself uses.
 */
#include "mechanics/flower/PredatoryFlowerController.h"

#include "board/components/AnimatorGemComponent.h"
#include "board/components/IComponentsGem.h"
#include "board/files/Kinds.h"
#include "board/gems/NameBase.h"
#include "board/generation/GenerationController.h"
#include "boot/bundles/Bundles.h"
#include "debug/bot/BotDebug.h"
#include "effects/gems/GemEffectsDatabase.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "mechanics/base/Counters.h"
#include "mechanics/flower/PredatoryFlowerOnLevelController.h"
#include "sound/SoundManager.h"

namespace game
{
namespace
{
constexpr const char* eatParameter = "eat";
}

void PredatoryFlowerController::Describe(Description<PredatoryFlowerController>& d)
{
    d.Inherit<GemController>();
}

std::string PredatoryFlowerController::kind() const
{
    return Kinds::PredatoryFlower;
}

std::string PredatoryFlowerController::namebaseName() const
{
    return NameBase::PredatoryFlower;
}

std::string PredatoryFlowerController::spriteBundle() const
{
    return Bundles::Match3::Mechanics::predatory_flower();
}

void PredatoryFlowerGemComponent::Describe(Description<PredatoryFlowerGemComponent>& d)
{
    d.Inherit<GemComponent>();
    d.Field("flowerColor", &PredatoryFlowerGemComponent::flowerColor);
    d.Field("gemsTarget", &PredatoryFlowerGemComponent::gemsTarget);
}

void PredatoryFlowerGemComponent::Init()
{
    collectingGems = 0;
    // Fetched before the early returns, so the animation works even in a scene without add-ons.
    if (const auto components = componentsGem())
        animatorGemComponent = components->TryGetGemComponent<AnimatorGemComponent>();
    const auto addOns = SceneController::AddOns();
    if (!addOns)
        return;
    if (const auto generation = SceneController::Generation())
        generation->AddDictionary(PredatoryFlowerController::templatesKind);
    // Add comes before Get so that the first flower of a level finds the controller as well.
    addOns->Add<PredatoryFlowerOnLevelController>();
    predatoryFlowerOnLevelController = addOns->Get<PredatoryFlowerOnLevelController>();
    if (predatoryFlowerOnLevelController)
        predatoryFlowerOnLevelController->AddToList(this);
}

GemComponent::OverrideStatus PredatoryFlowerGemComponent::BeforeOnDestroyActions()
{
    if (predatoryFlowerOnLevelController)
        predatoryFlowerOnLevelController->DeleteFromList(this);
    // The order of the tests matters: a call for a flower that is not destroyed yet leaves the
    // flag unset, so its crush can still be counted later. A crush before the scene is ready sets
    // the flag and stays uncounted.
    if (gemController()->destroyed() && !std::exchange(crushCounted, true) && SceneController::IsReady())
        Counters::instance()->blockers().AddCrush(1);
    return None;
}

GemComponent::OverrideStatus PredatoryFlowerGemComponent::DamageActions(DestroyType type)
{
    Counters::instance()->blockers().AddDamage(1);
    if (type == DestroyType::Mortar && animatorGemComponent)
        animatorGemComponent->UpdateLivesParameter(gemController()->lives, false);
    SoundManager::instance()->PlayCrackGrass();
    return None;
}

GemComponent::Answer<bool> PredatoryFlowerGemComponent::ConditionToCrush(DestroyType type, KindBomb bombType)
{
    const auto& flower = gemController();
    // Its own last burst of feeding may follow a hit at once, so only the mortar waits out the pause between hits.
    if (type == DestroyType::None)
        return {!flower->destroyed(), OneCall};
    // The qualified name calls the base rule directly, as a virtual call could lead back to this
    // component.
    if (type == DestroyType::Mortar)
        return {flower->GemController::ConditionToCrush(type, bombType), OneCall};
    return {false, OneCall};
}

Routine PredatoryFlowerGemComponent::VibrateCoroutine(bool ignoreDestroyed, StatusHolder status)
{
    *status = OneCall;
    return GemEffectsDatabase::VibrateCoroutine(gemController(), gemController(), OwnerRef(), ignoreDestroyed, false);
}

Routine PredatoryFlowerGemComponent::DestroyingCoroutine(DestroyType /*type*/, StatusHolder /*status*/)
{
    SetEating(false);
    SoundManager::instance()->PlayCrackGrass();
    co_return;
}

void PredatoryFlowerGemComponent::SetEating(bool eating)
{
    if (const auto animator = animatorGemComponent ? animatorGemComponent->GetAnimator() : nullptr)
        animator->SetBool(eatParameter, eating);
}

void PredatoryFlowerGemComponent::IncreaseCounter()
{
    // Needs a matching DecreaseCounter for each call, or the burst does not end and no life is
    // paid.
    ++collectingGems;
    SetEating(true);
}

void PredatoryFlowerGemComponent::DecreaseCounter()
{
    // Three gems on their way count down 2, 1, 0, and just the third arrival goes on to end the
    // burst. The lower bound keeps a surplus arrival from spoiling the next count.
    collectingGems = std::max(0, collectingGems - 1);
    if (collectingGems > 0)
        return;
    // Without flights the gems of a match arrive one by one, so the burst lasts until the last of them is eaten.
    if (BotDebug::isFast && predatoryFlowerOnLevelController && predatoryFlowerOnLevelController->IsAssigned(this))
        return;
    SetEating(false);
    const auto flower = gemController();
    if (!flower || flower->destroyed())
        return;
    // With three lives a burst does ordinary damage. With one life left, the lives are set to 0 by
    // hand and shown to the animator before the crush, since GetDamage is skipped on that path.
    if (flower->lives > 1)
    {
        flower->GetDamage(DestroyType::None);
        return;
    }
    flower->SetLives(0);
    if (animatorGemComponent)
        animatorGemComponent->UpdateLivesParameter(0, false);
    flower->Crush(DestroyType::None);
}

Vec3 PredatoryFlowerGemComponent::GetPositionToCollect() const
{
    return GetPosition();
}

Vec3 PredatoryFlowerGemComponent::GetPosition() const
{
    // The target object is optional; without it gems fly to the flower's own position.
    return gemsTarget ? gemsTarget->Position() : Owner().Position();
}

bool PredatoryFlowerGemComponent::IsNotNull() const
{
    // A crushed flower counts as gone although its object may still exist, and so does an inactive
    // one.
    const auto& flower = gemController();
    return flower && !flower->destroyed() && Owner().ActiveInHierarchy();
}
}

template class engine::Registered<game::PredatoryFlowerController>;
template class engine::Registered<game::PredatoryFlowerGemComponent>;
