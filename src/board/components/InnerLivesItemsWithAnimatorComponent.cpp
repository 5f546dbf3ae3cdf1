/*
 * Shows an object's lives as items and takes one out per hit: the hit that leaves n lives takes
 * the item at index n. Hit moves it from `livesItems` to `destroyingLivesItems`, animates it,
 * flies it to the counter if it counts, and destroys it; in fast mode this is done at once. Two
 * counts are shared with OnDestroy, the scores still owed by items on their way and the holds on
 * the static area. OnDestroy settles them, so a routine that resumes later must not score or
 * release again.
 */
#include "board/components/InnerLivesItemsWithAnimatorComponent.h"

#include "board/components/IComponentsGem.h"
#include "board/components/MultipleCellGemComponent.h"
#include "board/gems/GemController.h"
#include "board/goals/ScoreController.h"
#include "board/turn/TurnController.h"
#include "boot/start/GameConfig.h"
#include "core/log/Logger.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "core/tween/AnimatorFunctions.h"
#include "core/tween/CommonOperations.h"
#include "debug/bot/BotDebug.h"
#include "effects/gems/GemEffectsDatabase.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"

#include <fmt/format.h>

namespace game
{
void GemLiveItem::Describe(Description<GemLiveItem>& d)
{
    d.Field("Animator", &GemLiveItem::Animator);
    d.Field("ItemSprite", &GemLiveItem::ItemSprite);
    d.Field("TransformToMoveToCounter", &GemLiveItem::TransformToMoveToCounter);
    d.Field("parentController", &GemLiveItem::parentController);
    d.Operation("SetCanChangeSortingLayer", &GemLiveItem::SetCanChangeSortingLayer);
    d.Operation("SetNeedToChangeSortingLayer", &GemLiveItem::SetNeedToChangeSortingLayer);
}

// Goes through the parent, which lifts the other items being destroyed as well; without a parent
// nothing happens.
void GemLiveItem::SetNeedToChangeSortingLayer()
{
    if (parentController)
        parentController->LiveItemOnNeedToChangeSortingLayer(this);
}

void GemLiveItem::SetSortingLayerToScreenUi()
{
    if (!ItemSprite)
        return;
    ItemSprite->sortingLayer = GameConfig::instance()->Match3InterfaceSortingLayer;
    ItemSprite->sortingOrder = GemEffectsDatabase::MoveToCounterSortingOrder;
}

void InnerLivesItemsWithAnimatorComponent::Describe(Description<InnerLivesItemsWithAnimatorComponent>& d)
{
    d.Inherit<AnimatorGemComponent>();
    d.Field("maxTimeToWaitForDestroying", &InnerLivesItemsWithAnimatorComponent::maxTimeToWaitForDestroying);
    d.Field("timeBetweenClicksAnimation", &InnerLivesItemsWithAnimatorComponent::timeBetweenClicksAnimation);
    d.Field("livesItems", &InnerLivesItemsWithAnimatorComponent::livesItems);
    d.Operation("OnBasketDestroyingAnimationEnd", &InnerLivesItemsWithAnimatorComponent::OnBasketDestroyingAnimationEnd);
}

void InnerLivesItemsWithAnimatorComponent::PreInit(const Ref<GemController>& gemController, const BaseMechanic* gemMechanic)
{
    AnimatorGemComponent::PreInit(gemController, gemMechanic);
    SetAnimatorsEnabled(false);
}

void InnerLivesItemsWithAnimatorComponent::OnDestroy()
{
    AnimatorGemComponent::OnDestroy();
    // Pays the scores of items whose flight has not finished: with two on the way, two are added.
    // FlyToCounter lowers the count itself when it scores, so none is paid twice.
    for (; currentNonScoredRunningItemsDestroying > 0; --currentNonScoredRunningItemsDestroying)
        AddToScoreInternal();
    // From here on HoldStaticArea takes no new hold and FlyToCounter leaves without scoring.
    destroyed = true;
    if (currentStaticHolds <= 0 || !SceneController::Status())
        return;
    Logger::LogError(fmt::format("{0}: currentStaticHolds is {1}", Owner().Name(), currentStaticHolds));
    while (currentStaticHolds > 0)
        ReleaseStaticArea();
}

GemComponent::OverrideStatus InnerLivesItemsWithAnimatorComponent::OnBoardPrepare()
{
    const OverrideStatus status = AnimatorGemComponent::OnBoardPrepare();
    DestroyNonCurrentLivesItems();
    return status;
}

void InnerLivesItemsWithAnimatorComponent::DestroyNonCurrentLivesItems()
{
    // With 2 lives and 4 items, indexes 3 and 2 go. The emptiness test matters for negative lives,
    // where even a size of zero is greater than `lives` and pop_back on an empty vector is
    // undefined.
    for (; std::ssize(livesItems) > gemController()->lives && !livesItems.empty(); livesItems.pop_back())
        if (livesItems.back())
            Destroy(livesItems.back()->OwnerRef());
}

InnerLivesItemsWithAnimatorComponent::Items InnerLivesItemsWithAnimatorComponent::GetCurrentLivesItems() const
{
    Items items;
    // Runs from the highest life still held down to index 0: 2 lives and 3 items give indexes 1
    // and 0. Places emptied by TakeItem are left out.
    for (int i = std::min(gemController()->lives, static_cast<int>(livesItems.size())) - 1; i >= 0; --i)
        if (livesItems[i])
            items.push_back(livesItems[i]);
    return items;
}

void InnerLivesItemsWithAnimatorComponent::SetAnimatorsEnabled(bool enable)
{
    AnimatorGemComponent::SetAnimatorsEnabled(enable);
    for (const auto& item : livesItems)
        if (item && item->Animator)
            item->Animator->SetEnabled(enable);
}

Routine InnerLivesItemsWithAnimatorComponent::FadingCoroutine(float time, float startAlpha, float targetAlpha, bool smooth,
                                                              StatusHolder status)
{
    SetAnimatorsEnabled(true);
    if (targetAlpha == 1.0f)
        DestroyNonCurrentLivesItems();
    co_await AnimatorGemComponent::FadingCoroutine(time, startAlpha, targetAlpha, smooth, status);
}

GemComponent::OverrideStatus InnerLivesItemsWithAnimatorComponent::Vibrate(bool ignoreDestroyed)
{
    // The routine needs a status to write to, but nobody reads this one; the host learns of the
    // claim from the return value.
    StartCoroutine(VibrateCoroutine(ignoreDestroyed, NewStatus()));
    return OneCall;
}

Routine InnerLivesItemsWithAnimatorComponent::VibrateCoroutine(bool ignoreDestroyed, StatusHolder status)
{
    // Started, not awaited, so the base's vibration runs alongside the items' triggers.
    StartCoroutine(AnimatorGemComponent::VibrateCoroutine(ignoreDestroyed, status));
    *status = OneCall;
    co_await TriggerItemsInTurn("vibrate");
}

Routine InnerLivesItemsWithAnimatorComponent::ClickEffect(StatusHolder status)
{
    *status = OneCall;
    co_await TriggerItemsInTurn("click");
}

Routine InnerLivesItemsWithAnimatorComponent::TriggerItemsInTurn(std::string trigger)
{
    for (const auto& item : GetCurrentLivesItems())
    {
        // A hit may have taken it out meanwhile.
        if (!item || !item->Animator || std::ranges::count(livesItems, item) == 0)
            continue;
        item->Animator->SetTrigger(trigger);
        co_await Seconds(timeBetweenClicksAnimation);
    }
}

Routine InnerLivesItemsWithAnimatorComponent::DestroyingCoroutine(DestroyType type, StatusHolder status)
{
    *status = OneCall;
    // Hit takes its own item off `destroyingLivesItems` before it ends, so the wait below is for
    // items of earlier hits, and is limited in time.
    co_await Hit(0, type);
    co_await CommonOperations::WaitUntilWithTimer([this] { return destroyingLivesItems.empty(); }, maxTimeToWaitForDestroying);
}

// A second run of this hook scores nothing more, as TakeItem then finds the place empty.
GemComponent::OverrideStatus InnerLivesItemsWithAnimatorComponent::BeforeOnDestroyActions()
{
    // A crush in fast mode plays no destruction, which is what takes the last item out.
    if (BotDebug::isFast && gemController()->isDestroyed.Get())
        CountItemAtOnce(0);
    return None;
}

// Null for an index out of range or a place already emptied, so an item can be taken just once.
Ref<GemLiveItem> InnerLivesItemsWithAnimatorComponent::TakeItem(int index)
{
    if (index < 0 || index >= std::ssize(livesItems))
        return nullptr;
    // Its place stays, so that spare items behind it cannot move up and be taken for it.
    return std::exchange(livesItems[index], nullptr);
}

void InnerLivesItemsWithAnimatorComponent::CountItemAtOnce(int index)
{
    const auto item = TakeItem(index);
    if (!item)
        return;
    if (IsThatCounts())
        AddToScoreInternal();
    Destroy(item->OwnerRef());
}

// `currentLives` is the number left after the hit. With 5 lives and 3 items, the hits that leave 4
// and 3 find no item and score directly if they count; the one that leaves 2 takes index 2.
Routine InnerLivesItemsWithAnimatorComponent::Hit(int currentLives, DestroyType /*type*/)
{
    if (currentLives != 0)
        UpdateLivesParameter(currentLives, true);
    else if (animator)
        StartCoroutine(AnimatorFunctions::SetIntegerAndWaitForEnd(animator, "Lives", 0, maxTimeToWaitForDestroying, true,
                                                                  [this] { OnBasketDestroyingAnimationEnd(); }));
    // An object may have more lives than there is room to show.
    if (currentLives >= std::ssize(livesItems) && IsThatCounts())
        AddToScoreInternal();
    if (BotDebug::isFast)
    {
        CountItemAtOnce(currentLives);
        co_return;
    }

    const auto item = TakeItem(currentLives);
    if (!item)
        co_return;
    // Fixed once, because the answer may differ after the waits, and the increment here has to
    // match the decrement in FlyToCounter.
    const bool counts = IsThatCounts();
    if (counts)
        ++currentNonScoredRunningItemsDestroying;
    // Listed so that DestroyingCoroutine can wait for it and a layer change can reach it.
    destroyingLivesItems.push_back(item);
    item->Animator->SetInteger("Lives", currentLives);
    item->Animator->SetTrigger(counts ? "beforeMovingToCounter" : "destroyNotCounted");
    if (!item->Animator->Enabled())
        Logger::LogError("liveItem animator is not enabled");
    HoldStaticArea();

    co_await GemEffectsDatabase::Animate(gemController(), WaitForItem(item));
    if (counts)
        co_await FlyToCounter(item);

    // Leaving the list is what lets a waiting DestroyingCoroutine finish. The release after it
    // does nothing if OnDestroy has already dropped the holds.
    std::erase(destroyingLivesItems, item);
    ReleaseStaticArea();
    Destroy(item->OwnerRef());
}

Routine InnerLivesItemsWithAnimatorComponent::WaitForItem(Ref<GemLiveItem> item)
{
    // The trigger was set just before, so a frame passes for the animator to act on it before its
    // state is tested.
    co_await NextFrame();
    co_await CommonOperations::WaitUntilWithTimer([item] { return AnimatorFunctions::IsStateEnd(item->Animator); },
                                                  maxTimeToWaitForAnimations);
}

Routine InnerLivesItemsWithAnimatorComponent::FlyToCounter(Ref<GemLiveItem> item)
{
    item->Animator->SetEnabled(false);
    co_await MoveToCounterIfNeed(item->TransformToMoveToCounter);
    // OnDestroy has by then paid for this item; going on would score it twice and take the count
    // below zero.
    if (destroyed)
        co_return;
    --currentNonScoredRunningItemsDestroying;
    AddToScoreInternal();
    item->Animator->SetEnabled(true);
    co_await AnimatorFunctions::SetTriggerAndWaitForEnd(item->Animator, "finishedMovingToCounter", maxTimeToWaitForAnimations);
}

void InnerLivesItemsWithAnimatorComponent::AddToScoreInternal()
{
    if (const auto goals = SceneController::Goals())
        goals->AddScore(gemController()->namebaseName(), true);
}

void InnerLivesItemsWithAnimatorComponent::HoldStaticArea()
{
    if (destroyed || !SceneController::Status())
        return;
    ++currentStaticHolds;
    // The setting is read again in ReleaseStaticArea, so it must not change while holds are out,
    // or the release would go to the other counter.
    if (ExternalSettingsDefinition::instance()->useIncreaseCollectCounterInsteadHold)
        SceneController::Turn()->IncreaseCollectCounter();
    else
        SceneController::Status()->HoldStaticArea();
}

void InnerLivesItemsWithAnimatorComponent::ReleaseStaticArea()
{
    // Calls beyond the holds taken end here, such as one from a routine that resumes after
    // OnDestroy has let go of them all.
    if (currentStaticHolds <= 0)
        return;
    --currentStaticHolds;
    if (!ExternalSettingsDefinition::instance()->useIncreaseCollectCounterInsteadHold)
        SceneController::Status()->ReleaseStaticArea();
    else if (const auto turn = SceneController::Turn())
        turn->DicreaseCollectCounter();
}

void InnerLivesItemsWithAnimatorComponent::OnBasketDestroyingAnimationEnd()
{
    // An object without a MultipleCellGemComponent has no cells to free here, but the board is
    // marked as moving either way.
    if (const auto cells = componentsGem() ? componentsGem()->TryGetGemComponent<MultipleCellGemComponent>() : nullptr)
        cells->FreeCells();
    SceneController::MarkBoardMoving();
}

void InnerLivesItemsWithAnimatorComponent::LiveItemOnNeedToChangeSortingLayer(const Ref<GemLiveItem>& sender)
{
    sender->SetSortingLayerToScreenUi();
    // Null entries are dropped first, because the loop uses the items without a test.
    std::erase(destroyingLivesItems, nullptr);
    for (const auto& item : destroyingLivesItems)
        if (item->IsCanChangeSortingLayer())
            item->SetSortingLayerToScreenUi();
}
}

template class engine::Registered<game::GemLiveItem>;
template class engine::Registered<game::InnerLivesItemsWithAnimatorComponent>;
