#pragma once

#include "core/Game.h"
#include "engine/ui/controls/Toggle.h"
#include "services/social/FacebookAPIController.h"
#include "ui/system/WindowController.h"

namespace game
{
class ViewMenuMessageController;

/// A card of the task book's messages or of the lives window: it knows its page and its size.
class CardBaseController : public Component
{
public:
    static void Describe(Description<CardBaseController>& d);

    /// Takes its own rectangle when none is set, and puts the labels under it into the player's language.
    virtual void Init();
    void Init(const Ref<ViewMenuMessageController>& owner);
    float getHeight() const;
    float getWidth() const;
    void SetPositoion(float x, float y);

    Ref<RectTransform> rect;

protected:
    Ref<ViewMenuMessageController> view;
};

/// Up to four friends of one group: those who asked for a life, or those who sent one. A card remembers its own friends,
/// so that taking lives deletes their requests and no other's.
class MessageCardController final : public CardBaseController
{
public:
    static void Describe(Description<MessageCardController>& d);
    using CardBaseController::Init;

    void Init(const Ref<ViewMenuMessageController>& owner, bool sendHeart, int startIndex, int count);
    /// The receive button: takes the sent lives, as far as the lives' cap allows.
    void ReciveLives();
    /// The send button: opens the send window with the pleading friends checked.
    void SendLives();

    bool isSendHeart = false;
    int startIndex = 0;
    int count = 0;
    std::vector<FriendRef> friends;

private:
    void Show();

    std::vector<Ref<Image>> avatarList;
    std::vector<Ref<SceneObject>> avatarObjectList;
    Ref<Text> textCount;
    Ref<Text> textDescription;
    Ref<Image> imageIcon;
    Ref<SceneObject> buttonReceive;
    Ref<SceneObject> buttonSend;
    AssetRef<Sprite> spriteSend;
    AssetRef<Sprite> spriteReceive;
    /// The painted portrait that stands for a friend with no picture.
    AssetRef<Sprite> defaultAvatar;
};

/// The card that asks the player to connect to the social network.
class FacebookNotConnectedCard final : public CardBaseController
{
public:
    static void Describe(Description<FacebookNotConnectedCard>& d);
    using CardBaseController::Init;

    void Init(const Ref<ViewMenuMessageController>& owner) { CardBaseController::Init(owner); }
    /// Starts the login and, once it has settled with a connection, takes the card away.
    void Connect();

private:
    Routine WaitForConnection();
};

/// One friend to check in the send or ask window, with the friend's picture. Friends' levels are not known, so none
/// is shown.
class CheckCardController final : public CardBaseController
{
public:
    static void Describe(Description<CheckCardController>& d);
    using CardBaseController::Init;

    void Init(FriendRef friendRecord);
    bool isCheck() const;
    void Check(bool value);

    FriendRef friendRecord;

private:
    Ref<Toggle> toggle;
    Ref<Text> textName;
    Ref<Image> avatar;
};

/// The window that sends lives to friends or asks them for some, once a calendar day each.
class WindowSendAskHeart final : public WindowController
{
public:
    static void Describe(Description<WindowSendAskHeart>& d);

    void OnStart() override;
    using WindowController::Launch;
    void Launch(bool sendWindow, bool fillAskFriends);
    void FillContent(bool fillAskFriends);
    void CheckAll();
    const std::vector<Ref<CheckCardController>>& cards() const { return checkCards; }

protected:
    void SetHead() override;
    void SetTasks() override {}
    Routine MainCoroutine() override;

private:
    /// The date global that locks this window for the day.
    std::string DayLock() const { return isSendWindow ? "SendHearts" : "AskHearts"; }

    AssetRef<Template> checkCardPref;
    Ref<RectTransform> content;
    float xPosition = 0.0f;
    Ref<Text> textButton;
    Ref<Text> textAlreadyUse;
    Ref<Toggle> checkAll;
    std::vector<Ref<CheckCardController>> checkCards;
    bool isSendWindow = true;
};

}
