/*
 * Keeps the latest log messages in two bounded queues, one for errors and one for the rest, and
 * prints the changed queue into its text on every message. Init registers a small transport with
 * Logger that forwards messages to Log, and OnDestroy takes it out again.
 */
#include "debug/screens/LogScreen.h"

#include "engine/describe/Description.h"
#include "engine/ui/Text.h"

namespace game
{

class LogScreen::Transport final : public ILogTransport
{
public:
    explicit Transport(Ref<LogScreen> screen) : screen(std::move(screen)) {}
    void Log(LogLevel logLevel, const std::string&, const std::string& message) override
    {
        // The unnamed string argument is dropped, so only the message reaches the page; nothing is
        // forwarded once the reference is empty.
        if (screen)
            screen->Log(logLevel, message);
    }

private:
    Ref<LogScreen> screen;
};

void LogScreen::Describe(Description<LogScreen>& d)
{
    d.Inherit<DebugBaseScreen>();
    d.Field("logs", &LogScreen::logs);
    d.Field("errors", &LogScreen::errors);
}

void LogScreen::Init()
{
    logsItems.clear();
    errorsItems.clear();
    // A second Init would otherwise leave the old transport registered, and each message would be
    // queued twice.
    if (transport)
        Logger::UnregisterLogTransport(transport);
    transport = std::make_shared<Transport>(this);
    Logger::RegisterLogTransport(transport);
}

void LogScreen::OnDestroy()
{
    // The exchange empties the member as it unregisters, so a repeated call finds nothing to do.
    if (transport)
        Logger::UnregisterLogTransport(std::exchange(transport, nullptr));
}

void LogScreen::Log(LogLevel logLevel, const std::string& message)
{
    // Relies on the order of LogLevel: Error and whatever ranks above it go to the error queue.
    const bool isError = logLevel >= LogLevel::Error;
    auto& queue = isError ? errorsItems : logsItems;
    queue.push_back(message);
    ShrinkQueue(queue);
    // The message is queued even when no text is assigned.
    if (const auto& target = isError ? errors : logs)
        target->text = PrintList(queue);
}

std::string LogScreen::PrintList(const std::deque<std::string>& lines)
{
    std::string text;
    const std::size_t shown = std::min(lines.size(), maxElements);
    // Walks from the back: a, b, c prints as c, b, a, and an empty queue gives an empty string.
    for (std::size_t i = 0; i < shown; ++i)
        text += "\n" + lines[lines.size() - 1 - i];
    return text;
}

void LogScreen::ShrinkQueue(std::deque<std::string>& queue)
{
    while (queue.size() > maxElements)
        queue.pop_front();
}

}

template class engine::Registered<game::LogScreen>;
