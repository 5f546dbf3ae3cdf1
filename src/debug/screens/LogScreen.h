#pragma once

#include "core/log/Logger.h"
#include "debug/DebugViews.h"

#include <deque>

namespace game
{

/// The overlay's page of the newest lines of the log, the errors apart. It hears the log from the overlay's start, shown or not.
class LogScreen final : public DebugBaseScreen, public IInitable
{
public:
    static constexpr std::size_t maxElements = 20;

    static void Describe(Description<LogScreen>& d);

    void Init() override;
    void OnDestroy() override;
    void Log(LogLevel logLevel, const std::string& message);

    /// The newest lines first, each after a line break.
    static std::string PrintList(const std::deque<std::string>& lines);
    static void ShrinkQueue(std::deque<std::string>& queue);

    const std::deque<std::string>& logLines() const { return logsItems; }
    const std::deque<std::string>& errorLines() const { return errorsItems; }

private:
    /// Hears the log for the screen, which the log must not keep alive.
    class Transport;

    Ref<Text> logs;
    Ref<Text> errors;
    std::deque<std::string> logsItems;
    std::deque<std::string> errorsItems;
    std::shared_ptr<Transport> transport;
};

}
