/*
 * Lays out, slides and hides the cards on one page of the task book, leaving each card's own
 * flight to the derived page. AddItem and DeleteItem keep the cards list, the cards' places and
 * the content's size in step. The list drives the page's coming and going, which start one
 * AppearCard or DisappearCard per entry with a pause between them. Those flights are kept in
 * cardFlights so that StopCardsMotion can stop them halfway. isHorizontal picks the axis for
 * places, size and scrolling.
 */
#include "maphud/book/ViewMenuTaskBaseController.h"

#include "engine/describe/Description.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "maphud/book/MenuTasksController.h"
#include "maphud/cards/MissionController.h"
#include "ui/widgets/Scrolling.h"

#include <numbers>

namespace game
{

void ViewMenuTaskBaseController::Describe(Description<ViewMenuTaskBaseController>& d)
{
    d.Field("rectContent", &ViewMenuTaskBaseController::rectContent);
    d.Field("content", &ViewMenuTaskBaseController::content);
    d.Field("group", &ViewMenuTaskBaseController::group);
    d.Field("parent", &ViewMenuTaskBaseController::parent);
    d.Field("scrollRect", &ViewMenuTaskBaseController::scrollRect);
    d.Field("time", &ViewMenuTaskBaseController::time);
}

// The place comes from placed; insertIndex only sets the order in the list, and an index outside
// it, such as -1, appends. With size 100 and placed 2, a row puts the card at x 200 and a column
// at y -250, half a card further down.
void ViewMenuTaskBaseController::AddItem(const Ref<SceneObject>& cloneItemTask, const Ref<SceneObject>& contentObject, int placed,
                                         float size, int insertIndex)
{
    const auto rect = cloneItemTask->GetComponent<RectTransform>();
    if (!rect)
        return;
    rect->SetAnchoredPosition(isHorizontal ? Vec2(static_cast<float>(placed) * size, 0.0f)
                                           : Vec2(0.0f, -(static_cast<float>(placed) * size + size * 0.5f)));
    if (insertIndex >= 0 && insertIndex < static_cast<int>(cards.size()))
        cards.insert(cards.begin() + insertIndex, rect);
    else
        cards.push_back(rect);
    SetSizeContent(contentObject, placed + 1, size);
}

// The card starts at scale 0, unseen until a flight enlarges it. Unlike AddItem, this raises count
// itself, so the caller must not.
Ref<SceneObject> ViewMenuTaskBaseController::AddCustomCard(AssetRef<Template> prefab, std::function<void()> onClick,
                                                           int customCount, bool addToBeginning)
{
    if (!prefab || !prefab->root || !content)
        return nullptr;
    const auto card = engine::Instantiate(prefab->root, content);
    card->SetLocalScale(Vec3(0.0f));
    if (const auto button = card->GetComponentInChildren<ButtonScroll>())
        button->onClick.Add(card, std::move(onClick));
    const auto rect = card->GetComponent<RectTransform>();
    AddItem(card, content, customCount, rect ? rect->size().x : 0.0f, addToBeginning ? 0 : -1);
    ++count;
    return card;
}

void ViewMenuTaskBaseController::DeleteItem(const Ref<SceneObject>& cloneItemTask, const Ref<SceneObject>& contentObject)
{
    if (!cloneItemTask || !contentObject)
        return;
    // Counted while the card is still a child: with 4 children of width 300, the content shrinks
    // to 900.
    const int before = contentObject->ChildCount();
    const auto rect = cloneItemTask->GetComponent<RectTransform>();
    const auto found = std::ranges::find(cards, rect);
    // Taken before the erase; afterwards it is the index of the first card behind the gap, and the
    // cards from there on slide back by one size. A card that is not in the list gives
    // cards.size(), so nothing slides.
    const auto index = static_cast<std::size_t>(found - cards.begin());
    if (found != cards.end())
        cards.erase(found);
    const Vec2 size = rect ? rect->size() : Vec2(0.0f);
    for (std::size_t i = index; i < cards.size(); ++i)
        if (const auto& card = cards[i])
        {
            const Vec2 at = card->anchoredPosition();
            const Vec2 target = isHorizontal ? Vec2(at.x - size.x, at.y) : Vec2(at.x, at.y + size.y);
            StartCoroutine(ChangePosition(card, Vec3(at, 0.0f), Vec3(target, 0.0f), 0.2f));
        }
    if (isHorizontal && rectContent)
        StartCoroutine(ChangeSizeContent(rectContent->sizeDelta().x, size.x * static_cast<float>(before - 1), size.x));
    engine::Destroy(cloneItemTask);
    --count;
}

void ViewMenuTaskBaseController::SetSizeContent(const Ref<SceneObject>& contentObject, int cardsCount, float size)
{
    SetSizeContent(contentObject, static_cast<float>(cardsCount) * size);
}

void ViewMenuTaskBaseController::SetSizeContent(const Ref<SceneObject>& contentObject, float size)
{
    const auto rect = contentObject ? contentObject->GetComponent<RectTransform>() : nullptr;
    if (!rect)
        return;
    const Vec2 now = rect->sizeDelta();
    rect->SetSizeDelta(isHorizontal ? Vec2(size, now.y) : Vec2(now.x, size));
}

void ViewMenuTaskBaseController::SetScroll(bool enable)
{
    if (!scrollRect)
        return;
    (isHorizontal ? scrollRect->horizontal : scrollRect->vertical) = enable;
}

void ViewMenuTaskBaseController::SetActive(bool value)
{
    if (!group)
        return;
    // Only the group changes. The two flags keep a page that can't be seen from taking touches.
    group->alpha = value ? 1.0f : 0.0f;
    group->interactable = value;
    group->blocksRaycasts = value;
}

Routine ViewMenuTaskBaseController::ChangePosition(Ref<RectTransform> rect, Vec3 startPosition, Vec3 targetPosition,
                                                   float duration)
{
    // The mission card's isActive stays false for as long as it slides.
    const auto card = rect ? rect->GetComponent<MissionController>() : nullptr;
    if (card)
        card->isActive = false;
    for (float t = 0.0f; rect && t < duration; t += Time::Delta())
    {
        const float e = std::clamp(std::sin(t / duration * std::numbers::pi_v<float> / 2.0f), 0.0f, 1.0f);
        rect->SetAnchoredPosition(Vec2(LerpUnclamped(startPosition, targetPosition, e)));
        co_await NextFrame();
    }
    if (card)
        card->isActive = true;
    // The loop's last frame falls short of the target, so the exact place is set here.
    if (rect)
        rect->SetAnchoredPosition(Vec2(targetPosition));
}

Routine ViewMenuTaskBaseController::ChangeSizeContent(float startSize, float finishSize, float size)
{
    // The change is measured in cards: 900 to 600 at size 300 is 1, while a tenth of a card or
    // less is not animated. Size 0 leaves before the division.
    if (size == 0.0f || std::abs(startSize / size - finishSize / size) <= 0.1f)
        co_return;
    for (float t = 0.0f; t < time; t += Time::Delta())
    {
        SetSizeContent(content, startSize + (finishSize - startSize) * std::sin(t / time * std::numbers::pi_v<float> / 2.0f));
        co_await NextFrame();
    }
}

Routine ViewMenuTaskBaseController::AppearCards()
{
    // On a return the cards still stand where their departure left them, so their rest places are
    // restored before the flights start.
    if (isInstantiate)
        RefreshCardPositions();
    else
        Instantiate();
    SetActive(true);
    std::erase_if(cardFlights, [](const RoutineHandle& flight) { return !flight.IsRunning(); });
    // A copy, because cards may be added or deleted during the pauses, which would invalidate
    // iterators into the list itself.
    const auto snapshot = cards;
    for (const auto& card : snapshot)
    {
        cardFlights.push_back(StartCoroutine(AppearCard(card)));
        co_await Seconds(0.2f);
    }
    co_await Seconds(time);
    isAppear = true;
}

Routine ViewMenuTaskBaseController::DisappearCards()
{
    std::erase_if(cardFlights, [](const RoutineHandle& flight) { return !flight.IsRunning(); });
    const auto snapshot = cards;
    for (const auto& card : snapshot)
    {
        cardFlights.push_back(StartCoroutine(DisappearCard(card)));
        co_await Seconds(0.1f);
    }
    // Covers the last card's flight: in ViewMenuTasksController that takes time plus 1.5 times
    // time.
    co_await Seconds(time * 2.5f);
    SetActive(false);
}

void ViewMenuTaskBaseController::StopCardsMotion()
{
    // The sequence stops before the flights, so it can't launch another card while they are being
    // stopped.
    std::exchange(cardsMotion, nullptr).Stop();
    for (const auto& flight : std::exchange(cardFlights, {}))
        flight.Stop();
}

}
