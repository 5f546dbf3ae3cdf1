/*
 * Checks a saved replay and posts it as a form with the ids of the device and the player; a failed
 * check ends in a log line and nothing is sent.
 */
#include "debug/replay/ReplayFileSender.h"

#include "core/frame/CoroutineManager.h"
#include "core/log/Logger.h"
#include "core/settings/Definitions.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "server/BinaryFileUploader.h"
#include "state/PlayingData.h"

namespace game
{

void ReplayFileSender::StartUploadFile(const std::string& localFilePath)
{
    const std::string& url = Definitions::instance()->Urls.ReplayUploadUrl;
    if (localFilePath.empty())
        return Logger::Log("Empty localFilePath!");
    auto text = Files::Read(localFilePath);
    if (!text)
        return Logger::Log("File at localFilePath doesn't exist!");
    // The limit itself is refused: a text of 1048575 bytes goes out, one of 1048576 does not.
    if (text->size() >= MaxLengthToSend)
        return Logger::Log("length of file is too big!");
    if (url.empty())
        return Logger::LogWarning("No server takes replays in this build");

    HttpForm form;
    form.AddField("id", PlayingData::instance().deviceId());
    form.AddField("playerId", std::to_string(PlayingData::instance().GetPlayerId()));
    form.AddField("file", std::move(*text));
    // Only the last part of the path is sent: "/a/b.replay" becomes "b.replay".
    form.AddField("filename", std::filesystem::path(localFilePath).filename());
    CoroutineManager::StartRoutine(BinaryFileUploader::Post(url, std::move(form)));
    Logger::Log("Sending file done!");
}

}
