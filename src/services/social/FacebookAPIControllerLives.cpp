// The lives that friends send and ask each other, as requests of the social network.
#include "services/social/FacebookAPIController.h"

#include "boot/loading/Controllers.h"
#include "engine/render/Sprite.h"
#include "events/MessageQuereController.h"
#include "events/TransitEventManager.h"

#include <nlohmann/json.hpp>

namespace game
{
namespace
{
// Gifts and pleas carry the same data; ResponseResult tells them apart by the message text.
constexpr const char* liveData = R"({"Live":1})";
/// A deletion names the request alone; the player's own token never goes along.
constexpr const char* deletionToken = "request-deletion";

// A missing result, an error and a cancel all count as not sent.
bool Delivered(const std::optional<SocialResult>& result)
{
    return result && result->error.empty() && !result->cancelled;
}

std::string Field(const nlohmann::json& object, const char* key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

// Keeps a friend from entering the same list twice, and answers the membership checks below.
bool Holds(const std::vector<FriendRef>& list, const std::string& id)
{
    return std::ranges::any_of(list, [&](const FriendRef& entry) { return entry->id == id; });
}
}

// Asks for the requests waiting for the player. True means only that the question went out: the
// lists change later, in ResponseResult.
bool FacebookAPIController::CheckSystemEvent()
{
    if (!isConnected || !network->IsInitialized())
        return false;
    const auto self = weak_from_this();
    network->Graph("/me/apprequests", "GET", [self](std::optional<SocialResult> result) {
        if (const auto controller = self.lock())
            controller->ResponseResult(std::move(result));
    });
    return true;
}

// Sorts the pending requests into sendPeople (friends who asked for a life) and receivePeople
// (friends who gave one). It only adds; entries leave through DeleteRequest. One friend may stand
// in both lists, as the shared record has a separate request id for each.
void FacebookAPIController::ResponseResult(std::optional<SocialResult> result)
{
    if (!result || !result->error.empty())
        return;
    // Parsed without exceptions: text that is not JSON fails the object test and adds nothing.
    const nlohmann::json parsed = nlohmann::json::parse(result->rawResult, nullptr, false);
    if (parsed.is_object() && parsed.contains("data") && parsed["data"].is_array())
        for (const nlohmann::json& request : parsed["data"])
        {
            if (!request.is_object())
                continue;
            // A request without a proper "from" gives an empty sender, which is then looked up
            // like any other id.
            const std::string sender =
                request.contains("from") && request["from"].is_object() ? Field(request["from"], "id") : "";
            const std::string message = Field(request, "message");
            // Requests of someone who is not among the friends have nobody to show them by.
            const FriendRef known = FindFriend(sender);
            if (!known)
                continue;
            // For several pleas of one friend the first is kept along with its request id.
            // Messages other than the two known ones are passed over.
            if (message == AskLive && !Holds(sendPeople, sender))
            {
                known->idRequestSend = Field(request, "id");
                sendPeople.push_back(known);
            }
            else if (message == SendLive && !Holds(receivePeople, sender))
            {
                known->idRequestReceive = Field(request, "id");
                receivePeople.push_back(known);
            }
        }
    // The map shows the book's page of friends once, and keeps their button on its queue while anything waits there.
    if (heartAvailable())
    {
        TransitEventManager::instance().AddEvent(TypesOfEvents::HeartEvent);
        if (const auto& queue = Controllers::messageQuereController)
            queue->AddToQuere(TypesOfEvents::HeartEvent);
    }
}

// Offers a life to the given friends. The list of ids is copied into the callback, since the
// caller's vector may be gone when the answer comes.
void FacebookAPIController::SendLives(const std::vector<std::string>& friends, std::function<void(bool)> answered)
{
    const auto self = weak_from_this();
    network->AppRequest(SendLive, friends, liveData, SendLive, [self, friends, answered](std::optional<SocialResult> result) {
        const bool sent = Delivered(result);
        // The pleas are deleted before the caller is told, so that its callback already sees the
        // shortened list. WindowSendAskHeart relies on this when it checks whether any hearts are
        // left.
        if (const auto controller = self.lock(); controller && sent)
            for (const std::string& id : friends)
                controller->DeleteRequest(AskLive, id);
        if (answered)
            answered(sent);
    });
}

// Asking changes no list here, so the callback needs no controller.
void FacebookAPIController::AskLives(const std::vector<std::string>& friends, std::function<void(bool)> answered)
{
    network->AppRequest(AskLive, friends, liveData, AskLive, [answered](std::optional<SocialResult> result) {
        if (answered)
            answered(Delivered(result));
    });
}

// Removes a settled request both on the network and from the local list. A gift lives in
// receivePeople, a plea in sendPeople; any other name does nothing.
void FacebookAPIController::DeleteRequest(const std::string& requestName, const std::string& friendId)
{
    const bool gift = requestName == SendLive;
    if (!gift && requestName != AskLive)
        return;
    auto& list = gift ? receivePeople : sendPeople;
    for (const FriendRef& entry : list)
        if (entry->id == friendId)
        {
            std::string& request = gift ? entry->idRequestReceive : entry->idRequestSend;
            // An entry without a request id is still dropped from its list, but no call goes out.
            // The deletion's answer is not awaited.
            if (!request.empty())
                network->Graph("/" + request + "?access_token=" + deletionToken, "DELETE", {});
            // The record is shared with friendsList and perhaps with a card, so the spent id is
            // cleared there as well.
            request.clear();
        }
    // Erasing waits until the loop is over, because it would invalidate the loop's iterators.
    std::erase_if(list, [&](const FriendRef& entry) { return entry->id == friendId; });
}

bool FacebookAPIController::CheckFriend(const std::string& id) const
{
    return Holds(sendPeople, id);
}

bool FacebookAPIController::CheckFriendID(const std::string& requestName, const std::string& id) const
{
    if (requestName == SendLive)
        return Holds(receivePeople, id);
    if (requestName == AskLive)
        return Holds(sendPeople, id);
    return false;
}

std::string FacebookAPIController::GetFirstFriendID(bool sendHeart, int number) const
{
    // True picks the friends who plead for a life, false those who gave one; the lookups below
    // follow the same rule.
    const auto& list = sendHeart ? sendPeople : receivePeople;
    return number >= 0 && number < static_cast<int>(list.size()) ? list[number]->id : "";
}

std::string FacebookAPIController::GetFriendName(const std::string& id) const
{
    if (id.empty())
        return "";
    const FriendRef found = FindFriend(id);
    return found ? found->name : "";
}

AssetRef<Sprite> FacebookAPIController::GetCurrentFriendTexture(bool sendHeart, int count) const
{
    const auto& list = sendHeart ? sendPeople : receivePeople;
    return count >= 0 && count < static_cast<int>(list.size()) ? list[count]->Picture() : nullptr;
}

std::vector<FriendRef> FacebookAPIController::FriendsOf(bool sendHeart, int startIndex, int count) const
{
    const auto& list = sendHeart ? sendPeople : receivePeople;
    std::vector<FriendRef> friends;
    // Both ends are clipped. With 6 entries, a start of 4 and a count of 4 give entries 4 and 5. A
    // start of -2 with a count of 4 gives entries 0 and 1, as the end is still reckoned from -2.
    for (int i = std::max(0, startIndex); i < static_cast<int>(list.size()) && i < startIndex + count; ++i)
        friends.push_back(list[i]);
    return friends;
}
}
