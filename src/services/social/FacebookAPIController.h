#pragma once

namespace game
{

/// The player's friends on the social network, for the lives they send each other. This build signs in to no network:
/// the player is never connected and no friend asks for or sends a life.
class FacebookAPIController
{
public:
    static FacebookAPIController& instance()
    {
        static FacebookAPIController controller;
        return controller;
    }
    /// Whether the network's library has started.
    bool authenticated() const { return false; }

    static bool isConnected() { return false; }
    /// Friends who asked the player for a life.
    static int sendHeart() { return 0; }
    /// Lives that friends sent the player.
    static int receiveHeart() { return 0; }
    static bool heartAvailable() { return false; }
};

}
