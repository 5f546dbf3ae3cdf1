#pragma once

#include "server/Message.h"
#include "support/LoopbackServer.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace servertest
{
/// A game server on this machine for one test: it answers the game's messages by their op codes, as the real one does,
/// and notes each that it received. Starting it points the game at it; it answers the connection check and, with what
/// `data` holds, the server data of a start.
class TestGameServer
{
public:
    using Answer = std::function<game::Message(const game::Message& request)>;

    TestGameServer();
    ~TestGameServer();

    /// Answers messages of that op code so, in place of the built-in answer.
    void On(game::OpCode opCode, Answer answer);
    /// The messages received so far, in order.
    std::vector<game::Message> Received() const;
    std::vector<game::Message> Received(game::OpCode opCode) const;
    /// While it is down the server notes each message and refuses it, as one behind a broken network would.
    void SetDown(bool down);

    /// The answer to the server data of a start, a JSON object ("serverTime", "config", "playerInfo").
    std::string data = R"({"serverTime": "2026-05-01T09:30:00Z", "playerInfo": {"playerId": 5120, "letters": []}})";

private:
    support::LoopbackServer server;
    mutable std::mutex lock;
    std::map<game::OpCode, Answer> answers;
    std::vector<game::Message> received;
    bool down = false;
};
}
