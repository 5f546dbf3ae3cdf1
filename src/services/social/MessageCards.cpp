/*
 * Turns the pleading and giving friends into cards, and runs the window that sends or asks for
 * lives. A message card copies its slice of friends from FacebookAPIController, draws it, and on a
 * tap either adds the given lives to the player's hearts or opens the send window. That window
 * lays out a card with a tick for each friend; its main coroutine sends the ticked ids, waits for
 * the answer and locks the day on success. Actions that can empty the friends' lists then take the
 * heart event off the message queue.
 */
#include "services/social/MessageCards.h"

#include "boot/loading/Controllers.h"
#include "core/services/TimeController.h"
#include "engine/describe/Description.h"
#include "engine/describe/Template.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "events/MessageQuereController.h"
#include "locale/LocaleController.h"
#include "maphud/book/ViewMenuMessageController.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"
#include "ui/system/WindowManager.h"

#include <fmt/format.h>

namespace game
{
namespace
{
// How many portraits a card can show; its count and text may speak of more friends than that.
constexpr int avatarsPerCard = 4;

std::string Label(const std::string& tag)
{
    return LocaleController::instance().GetLabel(tag);
}

// Must follow the deletion of requests, since it looks at the lists as they then stand. While a
// plea or a gift remains, the event stays queued.
void RemoveHeartEventIfDone()
{
    if (!FacebookAPIController::instance().heartAvailable() && Controllers::messageQuereController)
        Controllers::messageQuereController->RemoveFromQuere(TypesOfEvents::HeartEvent);
}

/// The friend's picture once it has come; till then, and for a friend without one, the painted portrait.
void ShowPortrait(const Ref<Image>& image, const FriendRef& friendRecord, const AssetRef<Sprite>& painted)
{
    // Asked anew at each drawing, so a picture that arrives later appears the next time the card
    // is shown.
    const auto picture = friendRecord ? friendRecord->Picture() : nullptr;
    image->sprite = picture ? picture : painted;
}

DateTime Today()
{
    return TimeController::Now().date();
}

Routine OpenBookOnceClear(Ref<WindowManager> manager, int page)
{
    // The wait also ends when the manager is gone, which is why it is tested again before use.
    co_await Until([manager] { return !manager || !manager->IsOpened(true); });
    if (manager)
        manager->LaunchTasks(page, false);
}
}

void WindowManager::LaunchSendHeartWindow(bool fillAskFriends)
{
    // The sound is skipped when no sound manager exists yet; the same guard stands at the other
    // sounds here.
    if (SoundManager::instantiated())
        SoundManager::instance()->PlayWindowOpenClose();
    Open<WindowSendAskHeart>("WindowSendAskHearts",
                             [fillAskFriends](WindowSendAskHeart& window) { window.Launch(true, fillAskFriends); });
}

void WindowManager::LaunchAskHeartWindow()
{
    if (SoundManager::instantiated())
        SoundManager::instance()->PlayWindowOpenClose();
    Open<WindowSendAskHeart>("WindowSendAskHearts", [](WindowSendAskHeart& window) { window.Launch(false, false); });
}

void WindowManager::LaunchTasksAndCloseAll(int view)
{
    windows.CloseAll();
    // The book opens from a coroutine because the windows may still count as open right after
    // CloseAll.
    StartCoroutine(OpenBookOnceClear(Ref<WindowManager>(this), view));
}

void CardBaseController::Describe(Description<CardBaseController>& d)
{
    d.Field("rect", &CardBaseController::rect);
}

void CardBaseController::Init()
{
    if (!rect)
        rect = GetComponent<RectTransform>();
    LocaleController::instance().InitAllLabels(OwnerRef());
}

void CardBaseController::Init(const Ref<ViewMenuMessageController>& owner)
{
    view = owner;
    Init();
}

float CardBaseController::getHeight() const
{
    // Falls back to the component, so a card can be measured before Init has set rect. Without a
    // rectangle the size is 0.
    const auto own = rect ? rect : GetComponent<RectTransform>();
    return own ? own->size().y : 0.0f;
}

float CardBaseController::getWidth() const
{
    const auto own = rect ? rect : GetComponent<RectTransform>();
    return own ? own->size().x : 0.0f;
}

void CardBaseController::SetPositoion(float x, float y)
{
    if (const auto own = rect ? rect : GetComponent<RectTransform>())
        own->SetAnchoredPosition({x, y});
}

void MessageCardController::Describe(Description<MessageCardController>& d)
{
    d.Inherit<CardBaseController>();
    d.Field("avatarList", &MessageCardController::avatarList);
    d.Field("avatarObjectList", &MessageCardController::avatarObjectList);
    d.Field("textCount", &MessageCardController::textCount);
    d.Field("textDescription", &MessageCardController::textDescription);
    d.Field("imageIcon", &MessageCardController::imageIcon);
    d.Field("buttonReceive", &MessageCardController::buttonReceive);
    d.Field("buttonSend", &MessageCardController::buttonSend);
    d.Field("spriteSend", &MessageCardController::spriteSend);
    d.Field("spriteReceive", &MessageCardController::spriteReceive);
    d.Operation("ReciveLives", &MessageCardController::ReciveLives);
    d.Operation("SendLives", &MessageCardController::SendLives);
}

// Fills the card with the friends from firstIndex on, at most friendsCount. The slice is the
// card's own copy, so it does not shrink when the controller's lists do; ReciveLives checks it
// again for that reason.
void MessageCardController::Init(const Ref<ViewMenuMessageController>& owner, bool sendHeart, int firstIndex, int friendsCount)
{
    // The painted portrait is saved once, before Show first overwrites it. On a later Init the
    // first image may already hold a friend's picture.
    if (!defaultAvatar && !avatarList.empty() && avatarList.front())
        defaultAvatar = avatarList.front()->sprite;
    isSendHeart = sendHeart;
    startIndex = firstIndex;
    friends = FacebookAPIController::instance().FriendsOf(sendHeart, firstIndex, friendsCount);
    // Counts the friends really found: of 6 friends, a card from index 4 with room for 4 holds 2.
    count = static_cast<int>(friends.size());
    Show();
    CardBaseController::Init(owner);
}

void MessageCardController::Show()
{
    if (buttonSend)
        buttonSend->SetActive(isSendHeart);
    if (buttonReceive)
        buttonReceive->SetActive(!isSendHeart);
    if (textCount)
        textCount->text = std::to_string(count);
    // One friend gives the bare name. With three, the first name is followed by the "andMore"
    // label, the number 2 and the "friend" label.
    std::string names = friends.empty() ? "" : friends.front()->name + " ";
    if (count >= 2)
        names += fmt::format("{} {} {}", Label("andMore"), count - 1, Label("friend"));
    for (int i = 0; i < avatarsPerCard; ++i)
    {
        // Places past the last friend are hidden; the same bound keeps friends[i] inside the list.
        if (i < static_cast<int>(avatarObjectList.size()) && avatarObjectList[i])
            avatarObjectList[i]->SetActive(i < count);
        if (i < static_cast<int>(avatarList.size()) && avatarList[i] && i < count)
            ShowPortrait(avatarList[i], friends[i], defaultAvatar);
    }
    if (textDescription)
        textDescription->text =
            Label("yourFriend") + "<color=#2A88D0FF>" + names + "</color>" +
            (isSendHeart ? Label("sentHeart") : fmt::format("{} {} {}!", Label("giftHeart"), count, Label("live")));
    if (imageIcon)
    {
        // The card's rectangle sizes the icon, so that both kinds stand alike.
        imageIcon->sprite = isSendHeart ? spriteSend : spriteReceive;
    }
}

// Takes as many of the card's gifts as the player has room for. With full hearts it only shows a
// message, and the gifts stay for later.
void MessageCardController::ReciveLives()
{
    const int lives = GameState::GetVariable(TypesOfVariable::Heart);
    if (lives >= GameState::maxHearts)
    {
        WindowManager::instance()->LaunchMessageView(Label("maxLives"));
        return;
    }
    auto& social = FacebookAPIController::instance();
    // A life already taken elsewhere is not given twice.
    std::erase_if(friends,
                  [&](const FriendRef& entry) { return !social.CheckFriendID(FacebookAPIController::SendLive, entry->id); });
    count = static_cast<int>(friends.size());
    // If maxHearts were 5, a player with 3 lives and a card of 4 givers would take min(4, 5 - 3) =
    // 2, leaving 2 givers on the card.
    const int taken = std::min(count, GameState::maxHearts - lives);
    GameState::SetVariable(lives + taken, TypesOfVariable::Heart);
    // The card's own friends give their lives, each request deleted by its friend.
    for (int i = 0; i < taken; ++i)
        social.DeleteRequest(FacebookAPIController::SendLive, friends[i]->id);
    // The loop above took its friends from the front, so the same stretch is dropped here. Until
    // now the card's copy kept those records alive while DeleteRequest removed them from the
    // controller's list.
    friends.erase(friends.begin(), friends.begin() + taken);
    count = static_cast<int>(friends.size());
    // A card with gifts left is redrawn with the new count. An empty one is removed by the view,
    // which runs the routine in place of the card that goes.
    if (count > 0)
        Show();
    else if (view)
        view->StartCoroutine(view->DisappearCardSecond(GetComponent<RectTransform>()));
    // Saved once the new number of lives is set and the spent gifts are deleted.
    GameState::SaveAsync();
    RemoveHeartEventIfDone();
    if (SoundManager::instantiated())
        SoundManager::instance()->PlayLifeGet();
}

void MessageCardController::SendLives()
{
    // Nothing is sent yet: the window opens with the pleading friends ticked, and their pleas stay
    // until the player confirms and the network accepts.
    WindowManager::instance()->LaunchSendHeartWindow(true);
    RemoveHeartEventIfDone();
}

void FacebookNotConnectedCard::Describe(Description<FacebookNotConnectedCard>& d)
{
    d.Inherit<CardBaseController>();
    d.Operation("Connect", &FacebookNotConnectedCard::Connect);
}

void FacebookNotConnectedCard::Connect()
{
    // Login raises authenticating before the wait below first looks at it; started earlier, the
    // wait could end before the login began.
    FacebookAPIController::instance().Login();
    if (SoundManager::instantiated())
        SoundManager::instance()->PlayButtonClick();
    StartCoroutine(WaitForConnection());
}

Routine FacebookNotConnectedCard::WaitForConnection()
{
    co_await Until([] { return !FacebookAPIController::instance().authenticating; });
    // After a failed or cancelled login the card stays, so the player can try again.
    if (FacebookAPIController::instance().isConnected && view)
        view->StartCoroutine(view->DisappearCardSecond(GetComponent<RectTransform>()));
}

void CheckCardController::Describe(Description<CheckCardController>& d)
{
    d.Inherit<CardBaseController>();
    d.Field("toggle", &CheckCardController::toggle);
    d.Field("textName", &CheckCardController::textName);
    d.Field("avatar", &CheckCardController::avatar);
}

void CheckCardController::Init(FriendRef record)
{
    friendRecord = std::move(record);
    if (textName && friendRecord)
        textName->text = friendRecord->name;
    // The sprite already on the avatar serves as the painted portrait, so this expects a fresh
    // card. On a reused one, a friend without a picture would show the former friend's.
    if (avatar)
        ShowPortrait(avatar, friendRecord, avatar->sprite);
    CardBaseController::Init();
}

bool CheckCardController::isCheck() const
{
    // A card without a toggle counts as not ticked and so is never sent.
    return toggle && toggle->isOn();
}

void CheckCardController::Check(bool value)
{
    if (toggle)
        toggle->SetIsOn(value);
}

void WindowSendAskHeart::Describe(Description<WindowSendAskHeart>& d)
{
    d.Inherit<WindowController>();
    d.Field("checkCardPref", &WindowSendAskHeart::checkCardPref);
    d.Field("content", &WindowSendAskHeart::content);
    d.Field("xPosition", &WindowSendAskHeart::xPosition);
    d.Field("textButton", &WindowSendAskHeart::textButton);
    d.Field("textAlreadyUse", &WindowSendAskHeart::textAlreadyUse);
    d.Field("checkAll", &WindowSendAskHeart::checkAll);
    d.Operation("CheckAll", &WindowSendAskHeart::CheckAll);
}

void WindowSendAskHeart::OnStart()
{
    WindowController::OnStart();
    WindowManager::instance()->CloseTaskMenu();
}

void WindowSendAskHeart::Launch(bool sendWindow, bool fillAskFriends)
{
    // Set first, because the button's label, FillContent and SetHead read it to choose between
    // sending and asking.
    isSendWindow = sendWindow;
    if (textButton)
        textButton->text = Label(isSendWindow ? "sent" : "ask");
    FillContent(fillAskFriends);
    WindowController::Launch();
}

void WindowSendAskHeart::SetHead()
{
    if (const auto article = Owner().Find("Head/Article"))
        if (const auto text = article->GetComponent<Text>())
            text->text = Label(isSendWindow ? "pushLives" : "getLives");
}

// Lays the friends out in two columns, or shows a notice instead when this day's request has
// already gone out. A locked window gets no cards, so MainCoroutine finds no ids and sends
// nothing.
void WindowSendAskHeart::FillContent(bool fillAskFriends)
{
    const auto locked = GameState::GetDateGlobalVariableNullable(DayLock());
    if (textAlreadyUse)
        textAlreadyUse->Owner().SetActive(false);
    // Only the calendar day is compared: a request late in the evening no longer locks the window
    // after midnight.
    if (locked && locked->date() == Today())
    {
        if (textAlreadyUse)
        {
            textAlreadyUse->Owner().SetActive(true);
            textAlreadyUse->text = Label(isSendWindow ? "alreadyUseSendHearts" : "alreadyUseAskHearts");
        }
        return;
    }
    if (!checkCardPref || !checkCardPref->root || !content)
        return;
    const auto& social = FacebookAPIController::instance();
    float height = 0.0f;
    int placed = 0;
    for (const FriendRef& friendRecord : social.GetAllFriends())
    {
        const auto card = engine::Instantiate(checkCardPref->root, content->OwnerRef())->GetComponent<CheckCardController>();
        if (!card)
            continue;
        card->Init(friendRecord);
        // Ticks the friends who asked for a life and unticks the others. In the other cases the
        // toggle stays as the prefab has it.
        if (isSendWindow && fillAskFriends)
            card->Check(social.CheckFriend(friendRecord->id));
        // Even places go left, odd ones right. With cards 100 high and xPosition 150 the first
        // three stand at (-150, -50), (150, -50) and (-150, -150).
        const bool left = placed % 2 == 0;
        card->SetPositoion(left ? -xPosition : xPosition, -(height + card->getHeight() * 0.5f));
        ++placed;
        // The row's height is added only after its right card, so both cards of a row share one y.
        if (!left)
            height += card->getHeight();
        checkCards.push_back(card);
    }
    // An odd last card has not added its row yet. In the example of three cards, height goes from
    // 100 to 200, and the content is tall enough to show it.
    if (placed % 2 == 1 && !checkCards.empty())
        height += checkCards.back()->getHeight();
    content->SetSize({content->size().x, height});
}

void WindowSendAskHeart::CheckAll()
{
    // A window without the common toggle unticks all its cards.
    const bool on = checkAll && checkAll->isOn();
    for (const auto& card : checkCards)
        if (card)
            card->Check(on);
}

// Sends or asks for lives with the ticked friends, then closes the window. If nobody is ticked it
// ends at once, without a request and without closing.
Routine WindowSendAskHeart::MainCoroutine()
{
    std::vector<std::string> ids;
    for (const auto& card : checkCards)
        if (card && card->isCheck() && card->friendRecord)
            ids.push_back(card->friendRecord->id);
    if (ids.empty())
        co_return;
    auto& social = FacebookAPIController::instance();
    // The answer lies in shared memory because the network may call back after this coroutine is
    // gone. An empty optional means no answer yet, which differs from an answer of false.
    auto answer = std::make_shared<std::optional<bool>>();
    const auto answered = [answer](bool sent) { *answer = sent; };
    if (isSendWindow)
        social.SendLives(ids, answered);
    else
        social.AskLives(ids, answered);
    co_await Until([answer] { return answer->has_value(); });
    // Only a request that went out locks the day: a failed or cancelled one may be tried again.
    if (**answer)
    {
        GameState::SetDateGlobalVariable(DayLock(), Today());
        // SendLives has deleted the answered pleas before it gave its answer, so the check here
        // sees the final lists. Asking removes no pleas and needs no check.
        if (isSendWindow)
            RemoveHeartEventIfDone();
        GameState::SaveAsync();
    }
    // The window closes after a failure too; with the day unlocked, the player may open it again
    // and retry.
    CloseByUser();
    // The coroutine stays alive until the window is destroyed, and the reference lets the test
    // work when the window is already gone.
    co_await Until([self = Ref<WindowSendAskHeart>(this)] { return !self || self->isDestroyed; });
}

}

template class engine::Registered<game::CardBaseController>;
template class engine::Registered<game::MessageCardController>;
template class engine::Registered<game::FacebookNotConnectedCard>;
template class engine::Registered<game::CheckCardController>;
template class engine::Registered<game::WindowSendAskHeart>;
