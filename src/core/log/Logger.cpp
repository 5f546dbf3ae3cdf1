#include "core/log/Logger.h"

#include "core/log/LogTransports.h"
#include "engine/base/Console.h"
#include "engine/base/EnumNames.h"
#include "engine/platform/Calendar.h"

#include <fmt/format.h>

#include <algorithm>

namespace game
{
using namespace engine;

namespace
{

using Transports = std::vector<std::shared_ptr<ILogTransport>>;

constexpr std::size_t fileQueueLimit = 1000;

void (*fileSender)(const std::string& localFilePath) = nullptr;
bool (*sendingAllowed)() = nullptr;

void ExceptionsLogHandler(const Console::Entry& entry)
{
    // Logging writes to the console, which calls here again. After a failure the guard stays down for good.
    static bool canLog = true;
    if (entry.kind != Console::Kind::Exception || !std::exchange(canLog, false))
        return;
    Guarded("the log", [&entry] {
        Logger::LogException(entry.text, entry.trace);
        canLog = true;
    });
}

Transports& LogTransports()
{
    static Transports& transports = *[] {
        const auto file = std::make_shared<FileLogTransport>("log.txt", fileQueueLimit, true);
        file->Delete();
        Console::OnEntry().Add(ExceptionsLogHandler);
        return new Transports{std::make_shared<EngineLogTransport>(), file};
    }();
    return transports;
}

template <class T>
std::vector<std::shared_ptr<T>> TransportsThatAre()
{
    std::vector<std::shared_ptr<T>> found;
    for (const auto& transport : LogTransports())
        if (auto match = std::dynamic_pointer_cast<T>(transport))
            found.push_back(std::move(match));
    return found;
}

void InternalLog(LogLevel level, const std::string& message, const std::string& tag)
{
    const std::string line = fmt::format("[{}] [{}] {}{}", EnumName(level), Calendar::Now().ToString("HH:mm:ss"),
                                         tag.empty() ? "" : "[" + tag + "] ", message);
    for (const auto& transport : Transports(LogTransports()))
        transport->Log(level, message, line);
}

}

void Logger::Log(const std::string& message, const std::string& tag)
{
    InternalLog(LogLevel::Debug, message, tag);
}

void Logger::LogWarning(const std::string& message, const std::string& tag)
{
    InternalLog(LogLevel::Warn, message, tag);
}

void Logger::LogError(const std::string& message, const std::string& tag)
{
    InternalLog(LogLevel::Error, message, tag);
}

void Logger::LogException(const std::string& message, const std::string& stackTrace, const std::string& tag)
{
    InternalLog(LogLevel::Exception, message + "\n" + stackTrace, tag);
    Save({LogLevel::Warn, LogLevel::Error, LogLevel::Exception});
    SendToServer(false);
}

void Logger::RegisterLogTransport(std::shared_ptr<ILogTransport> transport)
{
    if (transport)
        LogTransports().push_back(std::move(transport));
}

void Logger::UnregisterLogTransport(const std::shared_ptr<ILogTransport>& transport)
{
    if (const auto found = std::ranges::find(LogTransports(), transport); found != LogTransports().end())
        LogTransports().erase(found);
}

std::shared_ptr<ILogTransport> Logger::TransportOfClass(const std::type_info& type)
{
    for (const auto& transport : LogTransports())
        if (const ILogTransport& held = *transport; typeid(held) == type)
            return transport;
    return nullptr;
}

void Logger::Save(const std::vector<LogLevel>& levels)
{
    for (const auto& saver : TransportsThatAre<ILogSaver>())
        saver->Save(levels);
}

void Logger::SendToServer(bool ignoreAvailability)
{
    if (!ignoreAvailability && !savingToFtpAvailable())
        return Console::Log("Saving to FTP is not available!");
    Console::Log("Start sending logs!");
    for (const auto& saver : TransportsThatAre<ILogSaver>())
        if (fileSender)
            fileSender(saver->GetPath());
}

bool Logger::savingToFtpAvailable()
{
    return sendingAllowed && sendingAllowed();
}

void Logger::SetFileSender(void (*send)(const std::string& localFilePath))
{
    fileSender = send;
}

void Logger::SetSendingAllowed(bool (*allowed)())
{
    sendingAllowed = allowed;
}

void Logger::Delete()
{
    for (const auto& deleter : TransportsThatAre<ILogDeleter>())
        deleter->Delete();
}

}
