#pragma once

#include "core/log/Logger.h"

#include <deque>

namespace game
{

class EngineLogTransport final : public ILogTransport
{
public:
    void Log(LogLevel logLevel, const std::string& rawMessage, const std::string& message) override;
};

/// Keeps lines in memory, and appends them to a file in the data directory when asked or when there are too many.
class FileLogTransport final : public ILogTransport, public ILogSaver, public ILogDeleter
{
public:
    FileLogTransport(const std::string& fileName, std::size_t queueLimit, bool autoSaveWhenQueueLimit);

    void Log(LogLevel logLevel, const std::string& rawMessage, const std::string& message) override;
    bool Save(const std::vector<LogLevel>& levels) override;
    std::string GetPath() const override { return fullLogFilePath; }
    bool Delete() override;

    bool IsFileExists() const;
    /// Starts the file with a header that names the time and the device.
    bool CreateFileWithInfo() const;

private:
    struct QueueItem
    {
        LogLevel level;
        std::string message;
    };

    bool Append(const std::string& text) const;

    std::deque<QueueItem> messagesQueue;
    std::string fullLogFilePath;
    std::size_t queueLimit;
    bool autoSaveWhenQueueLimit;
};

}
