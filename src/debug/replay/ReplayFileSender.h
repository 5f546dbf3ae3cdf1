#pragma once

#include <string>

namespace game
{

/// Sends a replay file to the game server, without waiting for the answer.
class ReplayFileSender
{
public:
    static constexpr std::size_t MaxLengthToSend = 1048576;

    /// It reports only to the log.
    static void StartUploadFile(const std::string& localFilePath);
};

}
