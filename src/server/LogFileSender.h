#pragma once

#include <string>

namespace game
{

/// Sends a log file to the game server, without waiting for the answer.
class LogFileSender
{
public:
    /// Refusals go to the engine's console. With no server set, nothing is sent.
    static void StartUploadFile(const std::string& localFilePath);
};

}
