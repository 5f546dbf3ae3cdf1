/*
 * Steps and displays the stack trace setting of one log type. The setting itself lives in Logger:
 * Cycle reads it, writes back what Next returns and calls Refresh, which reads it again for the
 * label. A change made elsewhere therefore shows at the next press or enabling.
 */
#include "debug/screens/StackTraceOption.h"

#include "engine/base/EnumNames.h"
#include "engine/describe/Description.h"
#include "engine/ui/Text.h"

namespace game
{

void StackTraceOption::Describe(Description<StackTraceOption>& d)
{
    d.Field("logType", &StackTraceOption::logType);
    d.Field("caption", &StackTraceOption::caption);
    d.Field("label", &StackTraceOption::label);
    d.Operation("Cycle", &StackTraceOption::Cycle);
}

StackTraceLogType StackTraceOption::Next(StackTraceLogType stackTrace)
{
    switch (stackTrace)
    {
    case StackTraceLogType::None:
        return StackTraceLogType::ScriptOnly;
    case StackTraceLogType::ScriptOnly:
        return StackTraceLogType::Full;
    case StackTraceLogType::Full:
        break;
    }
    // Full wraps round to None, and so would a value outside the listed cases.
    return StackTraceLogType::None;
}

void StackTraceOption::Cycle()
{
    Logger::SetStackTraceLogType(logType, Next(Logger::GetStackTraceLogType(logType)));
    Refresh();
}

void StackTraceOption::Refresh()
{
    // Without a label the setting still steps; it just isn't displayed.
    if (label)
        label->text = caption + ": " + EnumName(Logger::GetStackTraceLogType(logType));
}

}

template class engine::Registered<game::StackTraceOption>;
