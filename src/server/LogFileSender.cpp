/*
 * Registers itself with the logger during static initialization, then, when called with a log's
 * path, reads the file and posts its text as a form field in a background routine.
 */
#include "server/LogFileSender.h"

#include "core/frame/CoroutineManager.h"
#include "core/log/Logger.h"
#include "core/settings/Definitions.h"
#include "engine/base/Console.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "server/BinaryFileUploader.h"

namespace game
{
namespace
{
/// The log reaches the server through this sender.
const bool sendsTheLog = (Logger::SetFileSender(&LogFileSender::StartUploadFile), true);
}

void LogFileSender::StartUploadFile(const std::string& localFilePath)
{
    // The limit is in bytes and is itself refused: a file of 92159 bytes is sent, one of 92160 is
    // not.
    constexpr std::size_t sizeLimit = 92160;
    if (localFilePath.empty())
        return Console::Log("Empty localFilePath!");
    auto text = Files::Read(localFilePath);
    if (!text)
        return Console::Log("File at localFilePath doesn't exist!");
    if (text->size() >= sizeLimit)
        return Console::Log("length of file is too big!");

    HttpForm form;
    form.AddField("log", std::move(*text));
    // The form takes over the text, so the upload does not depend on this function's locals after
    // it returns.
    CoroutineManager::StartRoutine(BinaryFileUploader::Post(Definitions::instance()->Urls.LogUploadUrl, std::move(form)));
}

}
