#pragma once

#include "engine/platform/Files.h"

#include <functional>
#include <memory>
#include <thread>

namespace httplib
{
class Server;
}

namespace support
{
/// A real HTTPS server on this machine, with a certificate made for the one test. Give it its routes, then start it.
class LoopbackServer
{
public:
    LoopbackServer();
    ~LoopbackServer();

    httplib::Server& routes() { return *server; }
    /// Also installs the real HTTP backend, trusting this server alone and giving up on a stall after a second.
    void Start();
    void Stop();
    /// "127.0.0.1:<port>"
    const std::string& host() const { return address; }

private:
    engine::TemporaryDirectory folder;
    std::unique_ptr<httplib::Server> server;
    std::string address;
    std::jthread listener;
};

/// Steps until the condition holds, leaving real time for the network; false when it hasn't after half a minute.
bool StepUntilNetwork(const std::function<bool()>& condition);
}
