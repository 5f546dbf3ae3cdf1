/*
 * Answers the game's messages over a loopback HTTP server: each POST to /api is decoded, noted,
 * and then refused or answered. The handler and the test's own calls meet in `received`, `answers`
 * and `down`, which one mutex guards. The constructor points the game's server URL here and the
 * destructor clears it.
 */
#include "server/TestGameServer.h"

#include "core/settings/Definitions.h"

#include <httplib.h>

namespace servertest
{
using game::Message;
using game::OpCode;

TestGameServer::TestGameServer()
{
    server.routes().Post("/api", [this](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard guard(lock);
        const auto message =
            request.has_file("message") ? Message::Decode(request.get_file_value("message").content) : std::nullopt;
        if (!message)
        {
            response.status = 400;
            return;
        }
        // Noted before the check for `down`, so Received() also shows refused messages.
        received.push_back(*message);
        if (down)
        {
            response.status = 503;
            return;
        }
        Message answer{message->opCode};
        // A registered answer goes first and can replace even the server data. With neither, a
        // bare message with the request's op code goes back. Answers run under the lock, which is
        // not recursive, so they must not call On, Received or SetDown.
        if (const auto found = answers.find(message->opCode); found != answers.end())
            answer = found->second(*message);
        else if (message->opCode == OpCode::ServerData)
            answer = Message::WithJson(OpCode::Response, data);
        response.set_content(answer.Encode(), "application/octet-stream");
    });
    server.Start();
    game::Definitions::instance()->Urls.ServerUrl = "https://" + server.host() + "/api";
}

TestGameServer::~TestGameServer()
{
    game::Definitions::instance()->Urls.ServerUrl.clear();
    server.Stop();
}

void TestGameServer::On(OpCode opCode, Answer answer)
{
    const std::lock_guard guard(lock);
    answers[opCode] = std::move(answer);
}

std::vector<Message> TestGameServer::Received() const
{
    const std::lock_guard guard(lock);
    return received;
}

std::vector<Message> TestGameServer::Received(OpCode opCode) const
{
    std::vector<Message> matching;
    // The other overload locks and copies; locking here as well would lock the same mutex twice.
    for (const Message& message : Received())
        if (message.opCode == opCode)
            matching.push_back(message);
    return matching;
}

void TestGameServer::SetDown(bool isDown)
{
    const std::lock_guard guard(lock);
    down = isDown;
}
}
