/*
 * Delivers log lines to the engine's console at once, and to a file by way of a queue in memory.
 * Lines wait in the queue until a save takes them all out, keeps the wanted levels and appends
 * those to the file, which gets its header first if it does not exist. File errors are reported to
 * the console and by a false result.
 */
#include "core/log/LogTransports.h"

#include "engine/base/Console.h"
#include "engine/platform/Application.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Device.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace game
{
using namespace engine;

void EngineLogTransport::Log(LogLevel logLevel, const std::string& rawMessage, const std::string& /*message*/)
{
    // The raw text goes out without level, time or stack. Exceptions take the last branch, as
    // plain lines.
    if (logLevel == LogLevel::Error)
        Console::Error(rawMessage);
    else if (logLevel == LogLevel::Warn)
        Console::Warn(rawMessage);
    else
        Console::Log(rawMessage);
}

FileLogTransport::FileLogTransport(const std::string& fileName, std::size_t queueLimit, bool autoSaveWhenQueueLimit)
    : fullLogFilePath(Application::persistentDataPath() / (fileName.empty() ? "log.txt" : fileName)), queueLimit(queueLimit),
      autoSaveWhenQueueLimit(autoSaveWhenQueueLimit)
{
}

void FileLogTransport::Log(LogLevel logLevel, const std::string& /*rawMessage*/, const std::string& message)
{
    // The test for an empty queue matters when the limit is 0, since there would be no line to
    // pop.
    if (!messagesQueue.empty() && messagesQueue.size() >= queueLimit)
    {
        // This save leaves out debug lines, and as it empties the queue they are dropped.
        if (autoSaveWhenQueueLimit)
            Save({LogLevel::Error, LogLevel::Exception, LogLevel::Warn});
        else
            messagesQueue.pop_front();
    }
    messagesQueue.push_back({logLevel, message});
}

bool FileLogTransport::Save(const std::vector<LogLevel>& levels)
{
    std::string text;
    // The queue is emptied before anything is written, so lines of other levels, and lines whose
    // write fails, are not kept for a later save.
    for (const QueueItem& item : std::exchange(messagesQueue, {}))
        if (levels.empty() || std::ranges::find(levels, item.level) != levels.end())
            text += item.message + "\n";
    return CreateFileWithInfo() && Append(text);
}

bool FileLogTransport::Append(const std::string& text) const
{
    std::ofstream file(fullLogFilePath, std::ios::app | std::ios::binary);
    // The flush brings write errors out while the stream is still being tested. A file that did
    // not open fails here too.
    if (file << text << std::flush)
        return true;
    Console::Error(fmt::format("Can't write {}", fullLogFilePath));
    return false;
}

bool FileLogTransport::IsFileExists() const
{
    std::error_code error;
    // On an error this overload returns false instead of throwing, so the file is then treated as
    // missing.
    const bool exists = std::filesystem::exists(fullLogFilePath, error);
    if (error)
        Console::Error(error.message());
    return exists;
}

bool FileLogTransport::CreateFileWithInfo() const
{
    if (IsFileExists())
        return true;
    const DateTime now = Calendar::Now();
    return Append(fmt::format("/// File created at {} {}\r/// Platform: {}, Device Model: {} ({})\r\r\n",
                              now.ToString("yyyy-MM-dd"), now.ToString("HH:mm:ss"), Application::platformName(), Device::model(),
                              Device::name()));
}

bool FileLogTransport::Delete()
{
    std::error_code error;
    // A missing file is not an error, so deleting twice succeeds both times. Lines still in the
    // queue stay there.
    std::filesystem::remove(fullLogFilePath, error);
    if (error)
        Console::Error(error.message());
    return !error;
}

}
