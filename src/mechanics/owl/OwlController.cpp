/*
 * Runs the owl cages and their keys, from the level record to the opened cage. Both components
 * join the shared OwlOnLevelController in Init and list themselves there. A destroyed key goes
 * through LeaveForCage, which hands it to that controller with its flight settings, while
 * GetDamageFromKey takes a life from a cage and crushes it when none is left. A cage that has a
 * cell also runs a coroutine that reports the resting board to its animator and now and then asks
 * for attention.
 */
#include "mechanics/owl/OwlController.h"

#include "board/components/AnimatorGemComponent.h"
#include "board/field/BoardController.h"
#include "board/field/ExceptionsData.h"
#include "board/generation/GenerationController.h"
#include "board/goals/LimitationController.h"
#include "boot/bundles/Bundles.h"
#include "core/services/Presentation.h"
#include "core/util/StringFunctions.h"
#include "covers/portals/GemInPortalController.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "level/status/SceneStatusController.h"
#include "mechanics/base/Counters.h"
#include "mechanics/base/OutlinedText.h"
#include "mechanics/owl/OwlMechanic.h"
#include "mechanics/owl/OwlOnLevelController.h"
#include "sound/SoundManager.h"

namespace game
{
namespace
{
// Adds the level's owl controller and returns it, so whichever cage or key starts first brings it
// in. Null when the scene has no add-ons, which is why the callers test the result.
Ref<OwlOnLevelController> JoinOwls()
{
    const auto addOns = SceneController::AddOns();
    if (!addOns)
        return nullptr;
    addOns->Add<OwlOnLevelController>();
    return addOns->Get<OwlOnLevelController>();
}

// Counts as 0 while there is no panel or no limit, so the differences taken from it stay defined.
int MadeMoves()
{
    const auto panel = SceneController::Panel();
    const auto limit = panel ? panel->limit() : nullptr;
    return limit ? limit->madeMoves() : 0;
}
}

OwlTileMap::OwlTileMap(const pugi::xml_node& element) : ObjectTileMap(element)
{
    // A value that does not parse as a number leaves the default in place: unreadable lives stay
    // 8.
    for (const LevelProperty& property : LevelProperty::AllOf(element))
        if (property.name == "lives")
            lives = StringFunctions::ParseNumber<int>(property.value).value_or(lives);
        else if (property.name == "selectPriority")
            selectPriority = StringFunctions::ParseNumber<int>(property.value).value_or(selectPriority);
}

OwlKeyTileMap::OwlKeyTileMap(const pugi::xml_node& element, std::string tileName)
    : ObjectTileMap(element), nameSprite(std::move(tileName))
{
}

void OwlController::Describe(Description<OwlController>& d)
{
    d.Inherit<GemController>();
}

std::string OwlController::kind() const
{
    return OwlKeys::Kind;
}

std::string OwlController::namebaseName() const
{
    return OwlKeys::Cage;
}

std::string OwlController::spriteBundle() const
{
    return Bundles::Match3::Mechanics::owl_cage();
}

void OwlKeyController::Describe(Description<OwlKeyController>& d)
{
    d.Inherit<GemController>();
}

std::string OwlKeyController::kind() const
{
    return OwlKeys::Kind;
}

std::string OwlKeyController::namebaseName() const
{
    // The colour comes first here: a gemColor of "Red" gives "RedOwlKey", whereas the template is
    // named "owlKeyRed".
    return gemColor + "OwlKey";
}

std::string OwlKeyController::spriteBundle() const
{
    return Bundles::Match3::Mechanics::owl_cage();
}

bool OwlKeyController::CanBeAbsorbedByGoo() const
{
    return !blockedFrozen() && !destroyed() && !change() && !move() && !gripped() && IsInCell();
}

Routine OwlKeyController::CrushToPositionCoroutine(Vec3 /*targetPosition*/, DestroyType type)
{
    // The target position is ignored on purpose: the ordinary crush runs DestroyingCoroutine, and
    // from there the key sets off for its cage.
    return CrushCoroutine(type, std::nullopt);
}

void OwlGemComponent::Describe(Description<OwlGemComponent>& d)
{
    using Self = OwlGemComponent;
    d.Inherit<GemComponent>();
    d.Field("framesBeforeStatesUpdate", &Self::framesBeforeStatesUpdate);
    d.Field("cageLockTarget", &Self::cageLockTarget);
    d.Field("livesText", &Self::livesText);
    d.Field("skippedTurnsToAttentionRange", &Self::skippedTurnsToAttentionRange);
    d.Field("selectPriority", &Self::selectPriority);
    d.Field("hitSound", &Self::hitSound);
}

void OwlGemComponent::InputParameters(const OwlTileMap& record)
{
    selectPriority = record.selectPriority;
    gemController()->SetLives(record.lives);
    UpdateText();
}

void OwlGemComponent::Init()
{
    owlsOnLevelController = JoinOwls();
    if (const auto generation = SceneController::Generation())
        generation->AddDictionary(OwlKeys::Kind);
    if (owlsOnLevelController)
        owlsOnLevelController->AddToList(this);
    animatorGemComponent = componentsGem()->TryGetGemComponent<AnimatorGemComponent>();
    UpdateText();
    // The flag keeps a repeated Init from starting a second loop. An owl without a cell starts
    // none, and a later Init can still do so once it has one.
    if (!watching && gemController()->myCell())
    {
        watching = true;
        gemController()->StartCoroutine(Watching());
    }
}

void OwlGemComponent::UpdateText()
{
    if (livesText)
        livesText->SetText(std::to_string(gemController()->lives));
}

void OwlGemComponent::SetTrigger(const char* trigger)
{
    if (const auto animator = animatorGemComponent ? animatorGemComponent->GetAnimator() : nullptr)
        animator->SetTrigger(trigger);
}

GemComponent::Answer<bool> OwlGemComponent::ConditionToCrush(DestroyType type, KindBomb /*bombType*/)
{
    // An empty answer leaves the decision to others. It is given once the lives are gone, so that
    // the crush started by GetDamageFromKey is not refused here.
    if (gemController()->lives < 1)
        return {};
    if (type == DestroyType::Mortar)
        GetDamageFromKey();
    // Stays false even if the mortar has just taken the last life, since GetDamageFromKey has then
    // called Crush itself.
    return {false, OneCall};
}

void OwlGemComponent::GetDamageFromKey()
{
    const auto& cage = gemController();
    // Hits that arrive after the last life are dropped, so neither the counters nor the crush run
    // twice for one cage.
    if (cage->lives < 1)
        return;
    cage->SetLives(cage->lives - 1);
    // A hit also restarts the wait for the next call for attention.
    lastMadeMovesWhenDamageOrAttention = MadeMoves();
    if (animatorGemComponent)
        animatorGemComponent->UpdateLivesParameter(cage->lives, true);
    UpdateText();
    // Every hit counts as a key, the mortar's included; the cage itself is counted once, below,
    // with its last life. A cage of 3 lives adds 3 keys and 1 crush.
    Counters::instance()->owls().AddKey(1);
    if (hitSound)
        SoundManager::instance()->PlaySound(hitSound);
    if (cage->lives > 0)
    {
        SetTrigger("hit");
        return;
    }
    Counters::instance()->owls().AddCrush(1);
    // The lives must already be 0 at this point, because ConditionToCrush answers false to any
    // crush while one is left.
    cage->Crush(DestroyType::None);
}

void OwlGemComponent::Select()
{
    SetTrigger("selected");
}

Vec3 OwlGemComponent::LockPosition() const
{
    // Falls back to the cage's own object when no lock target is set.
    return (cageLockTarget ? cageLockTarget : gemController()->OwnerRef())->Position();
}

Routine OwlGemComponent::Watching()
{
    for (;;)
    {
        // The bounds are inclusive, so 60 means 61 frames between two attention checks, and 0
        // still waits one. The value must not be negative: the co_await in this loop is the only
        // place where the coroutine yields.
        for (int frame = 0; frame <= framesBeforeStatesUpdate; ++frame)
        {
            co_await NextFrame();
            // The owl only fidgets while the board rests.
            const auto status = SceneController::Status();
            const auto animator = animatorGemComponent ? animatorGemComponent->GetAnimator() : nullptr;
            if (animator && status)
                animator->SetBool("boardStatic", status->isStaticArea());
        }
        LaunchAttentionIfNeed();
    }
}

void OwlGemComponent::LaunchAttentionIfNeed()
{
    const auto status = SceneController::Status();
    if (!status || !status->isStaticArea())
        return;
    const int made = MadeMoves();
    // Nothing is drawn before the first check, which therefore only picks a number and shows no
    // emotion. With 5 drawn and the last hit or emotion at move 10, the trigger fires at the first
    // resting check from move 15 on, and a new number is drawn.
    if (randomedSkippedTurnsToAttention)
    {
        if (made - lastMadeMovesWhenDamageOrAttention < *randomedSkippedTurnsToAttention)
            return;
        lastMadeMovesWhenDamageOrAttention = made;
        SetTrigger("emotion");
    }
    // The two ends of the range may be set in either order.
    const auto [least, most] = std::minmax(skippedTurnsToAttentionRange.x, skippedTurnsToAttentionRange.y);
    randomedSkippedTurnsToAttention = Random::Looks().Range(least, most + 1);
}

GemComponent::OverrideStatus OwlGemComponent::BeforeOnDestroyActions()
{
    if (owlsOnLevelController)
        owlsOnLevelController->DeleteFromList(this);
    return None;
}

void OwlGemComponent::OnDestroy()
{
    if (owlsOnLevelController)
        owlsOnLevelController->DeleteFromList(this);
    GemComponent::OnDestroy();
}

void OwlKeyGemComponent::Describe(Description<OwlKeyGemComponent>& d)
{
    using Self = OwlKeyGemComponent;
    d.Inherit<GemComponent>();
    d.Field("movingToCageSettings", &Self::movingToCageSettings);
    d.Field("additionalDelayBeforeDestroying", &Self::additionalDelayBeforeDestroying);
}

void OwlKeyGemComponent::InputParameters(const OwlKeyTileMap& record)
{
    gemController()->SetCoordinates(record.coordinates);
}

void OwlKeyGemComponent::Init()
{
    owlsOnLevelController = JoinOwls();
    if (const auto generation = SceneController::Generation())
        generation->AddDictionary(OwlKeys::Kind);
    // Only a key that stands in a cell is listed, and addedToKeyList remembers it for the clean-up
    // hooks.
    if (owlsOnLevelController && gemController()->myCell())
    {
        owlsOnLevelController->AddKeyToList(this);
        addedToKeyList = true;
    }
}

// Takes the key off the list and starts its flight. Clearing the flag afterwards keeps
// BeforeOnDestroyActions from sending the same key again and OnDestroy from removing it twice.
void OwlKeyGemComponent::LeaveForCage()
{
    if (owlsOnLevelController)
    {
        owlsOnLevelController->DeleteKeyFromList(this);
        owlsOnLevelController->OwlKeyOnCrush(this, movingToCageSettings);
    }
    addedToKeyList = false;
}

Routine OwlKeyGemComponent::DestroyingCoroutine(DestroyType /*type*/, StatusHolder /*status*/)
{
    LeaveForCage();
    if (additionalDelayBeforeDestroying > 0.0f)
        co_await Presentation::Pause(additionalDelayBeforeDestroying);
}

GemComponent::OverrideStatus OwlKeyGemComponent::BeforeOnDestroyActions()
{
    // A crush that shows nothing (the bot's fast play, or a key that becomes a special) runs no destroying routine.
    if (addedToKeyList && gemController()->isDestroyed.Get())
        LeaveForCage();
    return None;
}

GemComponent::Answer<Ref<GemInPortalController>> OwlKeyGemComponent::PostProcessInPortalCopy(
    const Ref<GemInPortalController>& controller)
{
    if (controller)
        controller->alphaDependsOnScale = true;
    return {controller};
}

void OwlKeyGemComponent::OnDestroy()
{
    // Reached with the flag set when the key disappears without a crush: it leaves the list but
    // flies to no cage.
    if (addedToKeyList && owlsOnLevelController)
        owlsOnLevelController->DeleteKeyFromList(this);
    GemComponent::OnDestroy();
}

void OwlKeyRandomColorToSpecificGemComponent::Describe(Description<OwlKeyRandomColorToSpecificGemComponent>& d)
{
    d.Inherit<RandomColorToSpecificGemComponent>();
}

GemColor OwlKeyRandomColorToSpecificGemComponent::GetRandomKeyColorConsiderChancesAndNeighbours(const Ref<BoardController>& board,
                                                                                                int column, int row)
{
    // The owl kind is requested before the draw, because GetKindName then names a template of that
    // kind.
    if (const auto generation = SceneController::Generation())
        generation->AddDictionary(OwlKeys::Kind);
    const ExceptionsData exceptions = board->FindGemExceptions(column, row);
    return OwlKeys::keys.GetColorByElementName(OwlKeys::keys.GetRandomKeyColorConsiderChances(board, &exceptions));
}

KindName OwlKeyRandomColorToSpecificGemComponent::GetKindName(GemColor gemColor) const
{
    return {OwlKeys::Kind, OwlKeys::keys.GetElementNameByColor(gemColor)};
}
}

// These stand outside namespace game because an explicit instantiation has to appear in a
// namespace that encloses its template.
template class engine::Registered<game::OwlController>;
template class engine::Registered<game::OwlKeyController>;
template class engine::Registered<game::OwlGemComponent>;
template class engine::Registered<game::OwlKeyGemComponent>;
template class engine::Registered<game::OwlKeyRandomColorToSpecificGemComponent>;
