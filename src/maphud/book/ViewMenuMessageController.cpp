/*
 * Fills the messages page with cards and animates them by scale. The connection state picks the
 * content: cards for groups of friends, or a single no-connection card. New cards start at scale
 * zero, and the appear and disappear routines run them through a slight overshoot. Layout and
 * content size rely on cards of equal height.
 */
#include "maphud/book/ViewMenuMessageController.h"

#include "engine/describe/Description.h"
#include "engine/describe/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/social/FacebookAPIController.h"
#include "services/social/MessageCards.h"

#include <numbers>

namespace game
{
namespace
{
/// Each card covers up to this many friends.
constexpr int friendsPerCard = 4;

// A quarter sine wave: fast at first, slowing to the end. Halfway through the duration it gives
// about 0.71.
float CardEaseOut(float t, float duration)
{
    return std::clamp(std::sin(t / duration * std::numbers::pi_v<float> / 2.0f), 0.0f, 1.0f);
}

// Plays two legs through three scales, each leg with its own clock starting at zero.
Routine ScaleThrough(Ref<RectTransform> card, std::array<float, 3> keys, std::array<float, 2> durations)
{
    for (int k = 0; k < 2; ++k)
        for (float t = 0.0f; t < durations[k]; t += Time::Delta())
        {
            // Tested again after each wait, since the card may be gone by then; the timing runs on
            // regardless.
            if (card)
            {
                const float scale = LerpUnclamped(keys[k], keys[k + 1], CardEaseOut(t, durations[k]));
                card->Owner().SetLocalScale(Vec3(scale, scale, 1.0f));
            }
            co_await NextFrame();
        }
    // The last frame of a leg falls short of its end, so the final scale is set exactly here. With
    // zero durations this is the only scale set.
    if (card)
        card->Owner().SetLocalScale(Vec3(keys[2], keys[2], 1.0f));
}
}

void ViewMenuMessageController::Describe(Description<ViewMenuMessageController>& d)
{
    d.Inherit<ViewMenuTaskBaseController>();
    d.Field("itemMessageCard", &ViewMenuMessageController::itemMessageCard);
    d.Field("facebookNoConnectionMessageCard", &ViewMenuMessageController::facebookNoConnectionMessageCard);
    d.Field("maskImage", &ViewMenuMessageController::maskImage);
}

void ViewMenuMessageController::Instantiate()
{
    // Later calls add nothing, which prevents duplicate cards; while the flag stays set, a change
    // of connection does not rebuild the page either.
    if (isInstantiate)
        return;
    isHorizontal = false;
    if (!rectContent && content)
        rectContent = content->GetComponent<RectTransform>();
    SetIsWait(false);
    if (FacebookAPIController::instance().isConnected)
    {
        // Counts across both groups, so the receive cards continue the numbering of the send
        // cards.
        int placed = 0;
        for (const auto& [sendHeart, friendsInGroup] : {std::pair{true, FacebookAPIController::instance().sendHeart()},
                                                        std::pair{false, FacebookAPIController::instance().receiveHeart()}})
            for (int first = 0; first < friendsInGroup; first += friendsPerCard)
                if (itemMessageCard && itemMessageCard->root && content)
                {
                    const auto object = engine::Instantiate(itemMessageCard->root, content);
                    const auto card = object->GetComponent<MessageCardController>();
                    // Ten friends make three cards, starting at 0, 4 and 8 and covering 4, 4 and
                    // 2.
                    if (card)
                        card->Init(this, sendHeart, first, std::min(friendsPerCard, friendsInGroup - first));
                    // Matches the first scale of AppearCard, so the card does not flash at full
                    // size before it grows.
                    object->SetLocalScale(Vec3(0.0f));
                    AddItem(object, content, placed, card ? card->getHeight() : 0.0f, -1);
                    ++placed;
                }
    }
    else if (facebookNoConnectionMessageCard && facebookNoConnectionMessageCard->root && content)
    {
        const auto object = engine::Instantiate(facebookNoConnectionMessageCard->root, content);
        const auto card = object->GetComponent<FacebookNotConnectedCard>();
        if (card)
            card->Init(this);
        object->SetLocalScale(Vec3(0.0f));
        AddItem(object, content, 0, card ? card->getHeight() : 0.0f, -1);
    }
    isInstantiate = true;
}

void ViewMenuMessageController::RefreshCardPositions()
{
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (const auto& card = cards[i])
        {
            // Stacks centres downwards: at height 200 they lie at -100, -300 and -500. Each card
            // multiplies its own height by its index, so unequal heights would overlap or leave
            // gaps.
            const float h = card->size().y;
            card->SetAnchoredPosition({0.0f, -(h * 0.5f + h * static_cast<float>(i))});
        }
}

void ViewMenuMessageController::SetSizeContent(const Ref<SceneObject>& contentObject, int cardsCount, float size)
{
    // Without a connection the content is one card tall, whatever count is passed.
    ViewMenuTaskBaseController::SetSizeContent(
        contentObject, FacebookAPIController::instance().isConnected ? static_cast<float>(cardsCount) * size : size);
}

Routine ViewMenuMessageController::AppearCards()
{
    co_await ViewMenuTaskBaseController::AppearCards();
    if (maskImage)
        maskImage->SetEnabled(true);
}

Routine ViewMenuMessageController::DisappearCards()
{
    co_await ViewMenuTaskBaseController::DisappearCards();
    if (maskImage)
        maskImage->SetEnabled(true);
}

Routine ViewMenuMessageController::AppearCard(Ref<RectTransform> card)
{
    // Grows past full size to 1.05, then settles back in the shorter second leg.
    return ScaleThrough(std::move(card), {0.0f, 1.05f, 1.0f}, {time * 1.5f, time});
}

Routine ViewMenuMessageController::DisappearCard(Ref<RectTransform> card)
{
    return ScaleThrough(std::move(card), {1.0f, 1.05f, 0.0f}, {time, time * 1.5f});
}

Routine ViewMenuMessageController::DisappearCardSecond(Ref<RectTransform> card)
{
    // The card is copied rather than moved, because it is needed for the deletion, which must wait
    // until the shrinking ends.
    co_await ScaleThrough(card, {1.0f, 1.05f, 0.0f}, {time, time * 1.5f});
    if (card)
        DeleteItem(card->OwnerRef(), content);
}

}

template class engine::Registered<game::ViewMenuMessageController>;
