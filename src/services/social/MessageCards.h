#pragma once

#include "core/Game.h"

namespace game
{
class ViewMenuMessageController;

/// A card of the task book's messages: it knows its page and its height.
class CardBaseController : public Component
{
public:
    static void Describe(Description<CardBaseController>& d);

    void Init(const Ref<ViewMenuMessageController>& owner) { view = owner; }
    float getHeight() const;

protected:
    Ref<ViewMenuMessageController> view;
};

/// Up to four friends of one group: those who asked for a life, or those who sent one.
class MessageCardController final : public CardBaseController
{
public:
    static void Describe(Description<MessageCardController>& d);

    void Init(const Ref<ViewMenuMessageController>& owner, bool sendHeart, int startIndex, int count);

    bool isSendHeart = false;
    int firstFriend = 0;
    int friends = 0;
};

/// The card that asks the player to connect to the social network.
class FacebookNotConnectedCard final : public CardBaseController
{
public:
    static void Describe(Description<FacebookNotConnectedCard>& d);
};

}
