#pragma once

#include "core/Game.h"

#include <functional>
#include <vector>

namespace engine
{
class ScrollView;
}

namespace game
{
class MenuTasksController;

/// A page of the task book: a scrolling row or column of cards that appear and leave one after another.
class ViewMenuTaskBaseController : public Component
{
public:
    static void Describe(Description<ViewMenuTaskBaseController>& d);

    /// Waits on an animation; the book does not close and the day's end waits while it is set.
    virtual bool isWait() const { return waiting; }
    virtual void SetIsWait(bool value) { waiting = value; }
    /// Builds the cards once.
    virtual void Instantiate() = 0;
    /// Every card at its rest place.
    virtual void RefreshCardPositions() = 0;
    /// Places a card and records it; the count is the caller's.
    virtual void AddItem(const Ref<SceneObject>& cloneItemTask, const Ref<SceneObject>& content, int count, float size,
                         int insertIndex);
    Ref<SceneObject> AddCustomCard(AssetRef<Template> prefab, std::function<void()> onClick, int customCount,
                                   bool addToBeginning);
    /// Closes the gap.
    virtual void DeleteItem(const Ref<SceneObject>& cloneItemTask, const Ref<SceneObject>& content);
    virtual void SetSizeContent(const Ref<SceneObject>& content, int count, float size);
    virtual void SetSizeContent(const Ref<SceneObject>& content, float size);
    virtual void SetScroll(bool enable);
    void SetActive(bool value);
    virtual Routine ChangePosition(Ref<RectTransform> rect, Vec3 startPosition, Vec3 targetPosition, float time);
    virtual Routine ChangeSizeContent(float startSize, float finishSize, float size);
    virtual Routine AppearCards();
    virtual Routine DisappearCards();
    /// Stops the page's coming or going halfway, so that the next one starts from a page at rest.
    virtual void StopCardsMotion();
    virtual Routine AppearCard(Ref<RectTransform> card) = 0;
    virtual Routine DisappearCard(Ref<RectTransform> card) = 0;

    /// Its cards have appeared at least once since it was built.
    bool appeared() const { return isAppear; }
    int cardCount() const { return count; }
    const std::vector<Ref<RectTransform>>& cardList() const { return cards; }

    Ref<RectTransform> rectContent;
    /// The cards are its children.
    Ref<SceneObject> content;
    Ref<CanvasGroup> group;
    Ref<MenuTasksController> parent;
    Ref<ScrollView> scrollRect;
    float time = 0.2f;
    bool isHorizontal = true;

protected:
    int count = 0;
    /// In the order of their places: the first is the leftmost or the topmost.
    std::vector<Ref<RectTransform>> cards;
    /// Set at the end of each appearance.
    bool isAppear = false;
    bool isInstantiate = false;
    /// The one coming or going of the cards, and each card's flight in it.
    RoutineHandle cardsMotion;
    std::vector<RoutineHandle> cardFlights;

private:
    bool waiting = false;
};

}
