#include "services/social/MessageCards.h"

#include "engine/describe/Description.h"
#include "engine/ui/RectTransform.h"
#include "maphud/book/ViewMenuMessageController.h"

namespace game
{

void CardBaseController::Describe(Description<CardBaseController>& /*d*/) {}

float CardBaseController::getHeight() const
{
    const auto rect = GetComponent<RectTransform>();
    return rect ? rect->size().y : 0.0f;
}

void MessageCardController::Describe(Description<MessageCardController>& d)
{
    d.Inherit<CardBaseController>();
}

void MessageCardController::Init(const Ref<ViewMenuMessageController>& owner, bool sendHeart, int startIndex, int count)
{
    CardBaseController::Init(owner);
    isSendHeart = sendHeart;
    firstFriend = startIndex;
    friends = count;
}

void FacebookNotConnectedCard::Describe(Description<FacebookNotConnectedCard>& d)
{
    d.Inherit<CardBaseController>();
}

}

template class engine::Registered<game::MessageCardController>;
template class engine::Registered<game::FacebookNotConnectedCard>;
