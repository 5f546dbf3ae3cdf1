#pragma once

#include "core/Game.h"
#include "core/log/Logger.h"

namespace game
{

/// A button of the log page that shows how much stack the lines of one kind carry, and steps it on when pressed: none, the
/// game's own frames, every frame.
class StackTraceOption final : public Component
{
public:
    static void Describe(Description<StackTraceOption>& d);

    void OnEnable() override { Refresh(); }
    void Cycle();
    void Refresh();

    static StackTraceLogType Next(StackTraceLogType stackTrace);

private:
    LogType logType = LogType::Error;
    /// The kind of line as the button names it, before its setting.
    std::string caption;
    Ref<Text> label;
};

}
