#pragma once

#include "core/Game.h"

namespace engine
{
struct HttpForm;
}

namespace game
{

/// Save files, packed for support.
struct UploadSavesScheme
{
    /// For each file a line with its name, and one with its bytes in Base64. Empty after an error, which is logged.
    std::string Serialize() const;

    std::vector<std::string> files;
};

/// Sends files to the game server, with the ids of the device and the player. With no address set, nothing is sent.
class BinaryFileUploader
{
public:
    static Routine StartUploadFile(std::string bytes, std::string buildNumber);
    static Routine Post(std::string url, HttpForm form);
};

}
