#pragma once

#include "core/Game.h"
#include "server/CloudSaveManager.h"
#include "server/Message.h"
#include "services/social/SocialNetwork.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game
{
struct SaveDescription;

/// One friend on the social network.
struct FriendsJson
{
    std::string id;
    /// The friend's pending plea for a life, and the pending life the friend sent.
    std::string idRequestSend;
    std::string idRequestReceive;
    std::string name;
    std::string pictureURL;
    /// The downloaded picture, empty until it has come (and when it could not be read).
    AssetRef<Texture> texture;

    /// Downloads `pictureURL` and keeps it, cut round, as `texture`.
    static Routine LoadTexture(std::shared_ptr<FriendsJson> friendRecord);
    /// The whole picture, pivot at its centre; none until it has come.
    AssetRef<Sprite> Picture() const;
};
using FriendRef = std::shared_ptr<FriendsJson>;

/// The player's connection to the social network: the account ties the cloud saves on the game server, and its friends
/// send and ask each other lives. Players have no network to connect to; testers sign in through the test network.
class FacebookAPIController : public std::enable_shared_from_this<FacebookAPIController>
{
public:
    /// The request messages of lives.
    static constexpr const char* SendLive = "SendLive";
    static constexpr const char* AskLive = "AskLive";

    /// Made on first use, when its start-up begins.
    static FacebookAPIController& instance();
    static void Instantiate() { instance(); }
    /// Puts another library in place, as a new start would, and starts it up. The test network only in the debug mode.
    static void UseNetwork(std::unique_ptr<SocialNetwork> network);
    /// Whether a player could connect at all: buttons that lead to the network are hidden otherwise.
    static bool CanConnect();

    /// Whether the network's library has started (not whether the player is logged in).
    bool authenticated() const;
    bool autoLogin() const;
    void setAutoLogin(bool value) const;

    void Authenticate();
    void Login();
    void Logout();
    /// Ties the account to the game server; nothing without an access token.
    std::optional<RoutineHandle> SendConnectFacebookRequest(OpCode opCode);
    /// Confirms the import of the account's own save; a save from elsewhere ends the connection.
    Routine ImportSave(std::string foundSaves, ImportSource importSource);
    void GetMyId(std::function<void(std::string)> callback);
    void LoadFriendsList();
    const std::vector<FriendRef>& GetAllFriends() const { return friendsList; }
    FriendRef FindFriend(const std::string& id) const;
    /// The network's screens hide the game, which pauses, and show it again with the time scale it had.
    void OnHideEngine(bool isGameShown);

    // Friends' lives.
    bool heartAvailable() const { return !sendPeople.empty() || !receivePeople.empty(); }
    /// Friends who asked the player for a life.
    int sendHeart() const { return static_cast<int>(sendPeople.size()); }
    /// Lives that friends sent the player.
    int receiveHeart() const { return static_cast<int>(receivePeople.size()); }
    /// Reads the pending requests; false without a connection.
    bool CheckSystemEvent();
    /// Sends a life to each; `answered` tells whether the network took the request without error or cancel. Only then
    /// are the friends' pleas deleted.
    void SendLives(const std::vector<std::string>& friends, std::function<void(bool)> answered = {});
    void AskLives(const std::vector<std::string>& friends, std::function<void(bool)> answered = {});
    /// Deletes the friend's pending request of that kind and drops the friend from its list.
    void DeleteRequest(const std::string& requestName, const std::string& friendId);
    bool CheckFriend(const std::string& id) const;
    bool CheckFriendID(const std::string& requestName, const std::string& id) const;
    /// The id of entry `number` of the pleading (`sendHeart`) or giving friends; empty past the list.
    std::string GetFirstFriendID(bool sendHeart, int number) const;
    std::string GetFriendName(const std::string& id) const;
    /// The friends of a card: those from `startIndex`, at most `count`.
    std::vector<FriendRef> FriendsOf(bool sendHeart, int startIndex, int count) const;
    /// The picture of entry `count` of the pleading or giving friends; none past the list or before it has come.
    AssetRef<Sprite> GetCurrentFriendTexture(bool sendHeart, int count) const;

    bool authenticating = false;
    bool isConnected = false;
    std::vector<FriendRef> friendsList;
    std::vector<FriendRef> sendPeople;
    std::vector<FriendRef> receivePeople;
    const std::vector<std::string> permissions{"public_profile"};

private:
    void InitCallback();
    void LoginResult(std::optional<SocialResult> result);
    void ConnectFacebookOnResponse(ResponseStatus status, const Message& message);
    void FacebookFriendsList(std::optional<SocialResult> result);
    void ResponseResult(std::optional<SocialResult> result);
    void Start();

    std::unique_ptr<SocialNetwork> network = SocialNetwork::MakeAbsent();
    /// The time scale from before the network's screens hid the game.
    std::optional<float> scaleBeforeHiding;
};

}
