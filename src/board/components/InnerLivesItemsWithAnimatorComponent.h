#pragma once

#include "board/components/AnimatorGemComponent.h"

namespace game
{
class InnerLivesItemsWithAnimatorComponent;

/// One life of an object, shown as a thing inside it. Its animator takes the parameters of the object's own.
class GemLiveItem final : public Component
{
public:
    static void Describe(Description<GemLiveItem>& d);

    /// These two are events of its clips: it is clear of the object, and it has to be drawn above the board now.
    void SetCanChangeSortingLayer() { canChangeSortingLayer = true; }
    void SetNeedToChangeSortingLayer();
    void SetSortingLayerToScreenUi();
    bool IsCanChangeSortingLayer() const { return canChangeSortingLayer; }

    Ref<engine::Animator> Animator;
    Ref<SpriteRenderer> ItemSprite;
    Ref<SceneObject> TransformToMoveToCounter;
    Ref<InnerLivesItemsWithAnimatorComponent> parentController;

private:
    bool canChangeSortingLayer = false;
};

/// Shows its object's lives as items. Each hit takes one out, which flies to its goal and counts there.
class InnerLivesItemsWithAnimatorComponent : public AnimatorGemComponent
{
public:
    using Items = std::vector<Ref<GemLiveItem>>;

    static void Describe(Description<InnerLivesItemsWithAnimatorComponent>& d);

    /// Counts the items that are still in flight.
    void OnDestroy() override;
    void PreInit(const Ref<GemController>& gemController, const BaseMechanic* gemMechanic) override;
    OverrideStatus OnBoardPrepare() override;
    /// The object counts item by item instead.
    OverrideStatus AddToScore() override { return OneCall; }
    OverrideStatus BeforeOnDestroyActions() override;
    OverrideStatus Vibrate(bool ignoreDestroyed) override;
    Routine FadingCoroutine(float time, float startAlpha, float targetAlpha, bool smooth, StatusHolder status) override;
    Routine DestroyingCoroutine(DestroyType type, StatusHolder status) override;
    Routine VibrateCoroutine(bool ignoreDestroyed, StatusHolder status) override;
    Routine ClickEffect(StatusHolder status) override;
    Routine Hit(int currentLives, DestroyType type) override;
    void SetAnimatorsEnabled(bool enable) override;

    /// Removes the items for which the object has no lives.
    void DestroyNonCurrentLivesItems();
    /// The last first.
    Items GetCurrentLivesItems() const;
    void OnBasketDestroyingAnimationEnd();
    void LiveItemOnNeedToChangeSortingLayer(const Ref<GemLiveItem>& sender);

    float maxTimeToWaitForDestroying = 20.0f;
    float timeBetweenClicksAnimation = 0.1f;
    /// The first stands for the last life to go. One that was taken out leaves an empty place.
    Items livesItems;

private:
    Ref<GemLiveItem> TakeItem(int index);
    void CountItemAtOnce(int index);
    Routine TriggerItemsInTurn(std::string trigger);
    Routine WaitForItem(Ref<GemLiveItem> item);
    Routine FlyToCounter(Ref<GemLiveItem> item);
    void AddToScoreInternal();
    void HoldStaticArea();
    void ReleaseStaticArea();

    Items destroyingLivesItems;
    int currentNonScoredRunningItemsDestroying = 0;
    int currentStaticHolds = 0;
    bool destroyed = false;
};
}
