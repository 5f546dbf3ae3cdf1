#pragma once

#include "engine/base/Signal.h"

#include <string>
#include <string_view>

namespace engine
{

/// The engine's log. Everything but plain messages goes to the standard error stream.
namespace Console
{

enum class Kind
{
    Message,
    Warning,
    Error,
    Exception
};

struct Entry
{
    Kind kind;
    std::string text;
    std::string trace;
};

void Log(std::string text);
void Warn(std::string text);
void Error(std::string text);
/// Logs the exception that is being handled; call it inside a catch.
void ReportException(std::string_view place);

int ExceptionCount();
/// The least kind that is printed.
void SetPrintedFrom(Kind kind);
Signal<const Entry&>& OnEntry();

}

/// Runs the action; an exception from it is logged with its place and goes no further.
template <class Action>
void Guarded(std::string_view place, Action&& action)
{
    try
    {
        action();
    }
    catch (...)
    {
        Console::ReportException(place);
    }
}

}
