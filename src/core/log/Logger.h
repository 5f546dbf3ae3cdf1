#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace game
{

enum class LogLevel
{
    All,
    Debug,
    Warn,
    Error,
    Exception,
    Off
};

/// The kinds of line that the stack-trace options are set for.
enum class LogType
{
    Log,
    Warning,
    Error,
    Exception,
    Assert
};

/// How much of the calling stack a line carries: none, the frames of the game's own program, or every frame.
enum class StackTraceLogType
{
    None,
    ScriptOnly,
    Full
};

/// Receives every line of the log: the caller's own text, and the line with its level and time.
class ILogTransport
{
public:
    virtual ~ILogTransport() = default;
    virtual void Log(LogLevel logLevel, const std::string& rawMessage, const std::string& message) = 0;
};

class ILogSaver
{
public:
    virtual ~ILogSaver() = default;
    /// Writes out the waiting lines of these levels, or of all levels for an empty list.
    virtual bool Save(const std::vector<LogLevel>& levels) = 0;
    virtual std::string GetPath() const = 0;
};

class ILogDeleter
{
public:
    virtual ~ILogDeleter() = default;
    virtual bool Delete() = 0;
};

/// The game's log. From its first use it goes to the console and to "log.txt", and takes in the engine's exceptions.
class Logger
{
public:
    static void Log(const std::string& message, const std::string& tag = "");
    static void LogWarning(const std::string& message, const std::string& tag = "");
    static void LogError(const std::string& message, const std::string& tag = "");
    /// Also writes the file at once.
    static void LogException(const std::string& message, const std::string& stackTrace, const std::string& tag = "");

    static void RegisterLogTransport(std::shared_ptr<ILogTransport> transport);
    static void UnregisterLogTransport(const std::shared_ptr<ILogTransport>& transport);

    /// The first transport of exactly this class.
    template <class T>
    static std::shared_ptr<T> GetLogTransport()
    {
        return std::dynamic_pointer_cast<T>(TransportOfClass(typeid(T)));
    }

    static void Save(const std::vector<LogLevel>& levels);
    static void SendToServer(bool ignoreAvailability);
    static bool savingToFtpAvailable();
    static void Delete();

    /// The stack that lines of a kind carry after their text. At start only exceptions carry one, their own.
    static void SetStackTraceLogType(LogType type, StackTraceLogType stackTrace);
    static StackTraceLogType GetStackTraceLogType(LogType type);
    static LogType TypeOf(LogLevel level);

    /// How a saved log file reaches the server: the game's sender installs itself, and without it nothing is sent.
    static void SetFileSender(void (*send)(const std::string& localFilePath));
    /// Whether logs may be sent unasked: the debug mode installs itself, and without it they may not.
    static void SetSendingAllowed(bool (*allowed)());

private:
    static std::shared_ptr<ILogTransport> TransportOfClass(const std::type_info& type);
};

}
