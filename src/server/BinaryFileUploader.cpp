/*
 * Packs save files into one text and posts data to the server as a form, waiting until the request
 * is done and logging the outcome.
 */
#include "server/BinaryFileUploader.h"

#include "core/log/Logger.h"
#include "core/settings/Definitions.h"
#include "core/util/PathManager.h"
#include "engine/base/Console.h"
#include "engine/platform/Http.h"
#include "state/PlayingData.h"
#include "state/files/Codecs.h"

namespace game
{

std::string UploadSavesScheme::Serialize() const
{
    try
    {
        std::string packed;
        // A file "a.dat" holding the two bytes "Hi" adds the lines "a.dat" and "SGk=". An
        // exception on one file drops the whole pack, not just that file.
        for (const std::string& file : files)
            packed += PathData::GetFilenameFromPath(file) + "\n" + Base64::Encode(FileReader::ReadFileAsBytes(file)) + "\n";
        return packed;
    }
    catch (const std::exception& error)
    {
        Logger::LogError(std::string("Serialize error: ") + error.what());
        return "";
    }
}

Routine BinaryFileUploader::StartUploadFile(std::string bytes, std::string buildNumber)
{
    HttpForm form;
    form.AddField("backup", std::move(buildNumber));
    form.AddBinaryData("saves", std::move(bytes));
    co_await Post(Definitions::instance()->Urls.SavesUploadUrl, std::move(form));
}

Routine BinaryFileUploader::Post(std::string url, HttpForm form)
{
    if (url.empty())
        co_return;
    // The ids are added here, so a form from any caller carries them.
    form.AddField("id", PlayingData::instance().deviceId());
    form.AddField("playerId", std::to_string(PlayingData::instance().GetPlayerId()));
    const auto request =
        HttpRequest::Post(url, std::move(form), static_cast<float>(Definitions::instance()->Urls.DefaultTimeoutSeconds));
    // Capturing by reference works because request lives in this coroutine's frame, which stays
    // alive across the wait.
    co_await Until([&request] { return request.isDone(); });
    Console::Log(request.error().empty() ? "Sending file done!" : request.error());
}

}
