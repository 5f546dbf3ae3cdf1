/*
 * Formats each message into one line, adds a call stack where the options ask for it, and passes
 * the line to the registered transports. The list of transports is built on first use, which also
 * starts listening for exceptions on the console. Saving, sending and deleting pick out the
 * transports that implement the matching interface. A logged exception is saved before it is sent,
 * because the sender receives only the path of the file.
 */
#include "core/log/Logger.h"

#include "core/log/LogTransports.h"
#include "engine/base/Console.h"
#include "engine/base/EnumNames.h"
#include "engine/platform/Calendar.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>

namespace game
{
using namespace engine;

namespace
{

using Transports = std::vector<std::shared_ptr<ILogTransport>>;

constexpr std::size_t fileQueueLimit = 1000;

// Counts the logger's own frames as well, so fewer remain for the code that called it.
constexpr int deepestCallStack = 24;

/// By kind of line, in the order of LogType.
std::array<StackTraceLogType, 5> stackTraceTypes = {StackTraceLogType::None, StackTraceLogType::None, StackTraceLogType::None,
                                                    StackTraceLogType::ScriptOnly, StackTraceLogType::None};

// Both hooks may be null, and are tested before each call.
void (*fileSender)(const std::string& localFilePath) = nullptr;
bool (*sendingAllowed)() = nullptr;

void ExceptionsLogHandler(const Console::Entry& entry)
{
    // Logging writes to the console, which calls here again. After a failure the guard stays down for good.
    static bool canLog = true;
    // The kind is tested first, so that an ordinary entry does not take the guard down.
    if (entry.kind != Console::Kind::Exception || !std::exchange(canLog, false))
        return;
    Guarded("the log", [&entry] {
        Logger::LogException(entry.text, entry.trace);
        canLog = true;
    });
}

Transports& LogTransports()
{
    // The list is allocated once and never destroyed, so code that runs during program exit can
    // still log.
    static Transports& transports = *[] {
        const auto file = std::make_shared<FileLogTransport>("log.txt", fileQueueLimit, true);
        // Clears the file left by an earlier run; otherwise new lines would be appended to it.
        file->Delete();
        Console::OnEntry().Add(ExceptionsLogHandler);
        return new Transports{std::make_shared<EngineLogTransport>(), file};
    }();
    return transports;
}

template <class T>
std::vector<std::shared_ptr<T>> TransportsThatAre()
{
    // The cast works across unrelated interfaces: the file transport is found as a saver and as a
    // deleter, the console one as neither. The result shares ownership, so later changes to the
    // list do not affect a loop over it.
    std::vector<std::shared_ptr<T>> found;
    for (const auto& transport : LogTransports())
        if (auto match = std::dynamic_pointer_cast<T>(transport))
            found.push_back(std::move(match));
    return found;
}

std::string Demangled(const char* name)
{
    int status = 0;
    // The returned buffer comes from malloc and must be freed, after its text is copied. A name
    // that cannot be demangled, such as that of a C function, is used as it stands.
    char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string text = status == 0 && readable ? readable : name;
    std::free(readable);
    return text;
}

/// The frames from the logger's caller outward, a line each: the module and the offset in it (which a symbolizer turns into
/// a source line), and the function where the module names it. The game's own frames are those of the program itself.
std::string CallStack(StackTraceLogType kind, const void* caller)
{
    std::array<void*, deepestCallStack> frames{};
    const int count = backtrace(frames.data(), deepestCallStack);
    // Finding the caller's address skips the logger's own frames. If it is not among the captured
    // ones, the trace starts at the first frame.
    const auto first = std::find(frames.begin(), frames.begin() + count, caller);
    Dl_info program{};
    // An address inside this function identifies the program's own module, against which the
    // frames are compared below.
    dladdr(reinterpret_cast<const void*>(&CallStack), &program);
    std::string trace;
    for (auto frame = first == frames.begin() + count ? frames.begin() : first; frame != frames.begin() + count; ++frame)
    {
        Dl_info owner{};
        const bool known = dladdr(*frame, &owner) != 0 && owner.dli_fname;
        if (kind == StackTraceLogType::ScriptOnly && (!known || owner.dli_fbase != program.dli_fbase))
            continue;
        if (!known)
        {
            trace += fmt::format("\n  at {}", *frame);
            continue;
        }
        // A return address points past its call, so one is subtracted to land inside the call
        // instruction: base 0x1000 and frame 0x1235 give 0x234.
        const auto offset = static_cast<const char*>(*frame) - static_cast<const char*>(owner.dli_fbase) - 1;
        trace += fmt::format("\n  at {}+{:#x}", std::filesystem::path(owner.dli_fname).filename().string(), offset);
        if (owner.dli_sname)
            trace += " " + Demangled(owner.dli_sname);
    }
    return trace;
}

/// The caller is the return address into the code that called the logger: its call stack starts there.
void InternalLog(LogLevel level, const std::string& message, const std::string& tag, const void* caller)
{
    std::string line = fmt::format("[{}] [{}] {}{}", EnumName(level), Calendar::Now().ToString("HH:mm:ss"),
                                   tag.empty() ? "" : "[" + tag + "] ", message);
    // Exceptions are left out because their text already holds the stack of the throw.
    if (const auto kind = Logger::GetStackTraceLogType(Logger::TypeOf(level));
        kind != StackTraceLogType::None && level != LogLevel::Exception)
        line += CallStack(kind, caller);
    // Loops over a copy, so a transport may register or unregister others while it logs.
    for (const auto& transport : Transports(LogTransports()))
        transport->Log(level, message, line);
}

}

// This and the next two must stay out of line and read the return address themselves. Inlined, or
// moved to a helper, the address would belong to another frame and the stack would start in the
// wrong place.
[[gnu::noinline]] void Logger::Log(const std::string& message, const std::string& tag)
{
    InternalLog(LogLevel::Debug, message, tag, __builtin_return_address(0));
}

[[gnu::noinline]] void Logger::LogWarning(const std::string& message, const std::string& tag)
{
    InternalLog(LogLevel::Warn, message, tag, __builtin_return_address(0));
}

[[gnu::noinline]] void Logger::LogError(const std::string& message, const std::string& tag)
{
    InternalLog(LogLevel::Error, message, tag, __builtin_return_address(0));
}

void Logger::LogException(const std::string& message, const std::string& stackTrace, const std::string& tag)
{
    // An exception carries the stack of where it was thrown, not of the handler that logs it.
    const bool withTrace = GetStackTraceLogType(LogType::Exception) != StackTraceLogType::None;
    InternalLog(LogLevel::Exception, withTrace ? message + "\n" + stackTrace : message, tag, nullptr);
    // Must come before sending. It also empties the file transport's queue, so waiting debug lines
    // are dropped.
    Save({LogLevel::Warn, LogLevel::Error, LogLevel::Exception});
    SendToServer(false);
}

void Logger::SetStackTraceLogType(LogType type, StackTraceLogType stackTrace)
{
    // The kind is the index, so a new LogType needs its own entry in the array; an index beyond it
    // throws.
    stackTraceTypes.at(static_cast<std::size_t>(type)) = stackTrace;
}

StackTraceLogType Logger::GetStackTraceLogType(LogType type)
{
    return stackTraceTypes.at(static_cast<std::size_t>(type));
}

LogType Logger::TypeOf(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Warn:
        return LogType::Warning;
    case LogLevel::Error:
        return LogType::Error;
    case LogLevel::Exception:
    case LogLevel::Off:
        return LogType::Exception;
    // Takes All and Debug. LogType::Assert is not returned for any level.
    default:
        return LogType::Log;
    }
}

void Logger::RegisterLogTransport(std::shared_ptr<ILogTransport> transport)
{
    // Null is refused because the loops over the list dereference its entries untested. A
    // transport registered twice gets each line twice, and unregistering removes one entry at a
    // time.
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
    // With ignoreAvailability set, the permission hook is not asked at all.
    if (!ignoreAvailability && !savingToFtpAvailable())
        return Console::Log("Saving to FTP is not available!");
    Console::Log("Start sending logs!");
    // Nothing is saved here: lines still waiting in a queue are not in the file that is sent.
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
