/*
 * Prints an entry to standard error if its kind is high enough, then passes it to the listeners
 * whatever its kind. Log, Warn, Error and ReportException each build an entry and end in Write.
 */
#include "engine/base/Console.h"

#include "engine/base/Fault.h"

#include <fmt/format.h>

namespace engine::Console
{
namespace
{

int exceptionCount = 0;
Kind printedFrom = Kind::Warning;

void Write(const Entry& entry)
{
    // Indexed by Kind, so it must keep that enum's order, as the comparison below also relies on
    // it.
    constexpr const char* prefixes[] = {"", "warning: ", "error: ", "exception: "};
    if (entry.kind >= printedFrom)
        std::fprintf(stderr, "%s%s%s%s\n", prefixes[static_cast<int>(entry.kind)], entry.text.c_str(),
                     entry.trace.empty() ? "" : "\n", entry.trace.c_str());
    OnEntry()(entry);
}

}

void Log(std::string text)
{
    Write({Kind::Message, std::move(text)});
}

void Warn(std::string text)
{
    Write({Kind::Warning, std::move(text)});
}

void Error(std::string text)
{
    Write({Kind::Error, std::move(text)});
}

void ReportException(std::string_view place)
{
    ++exceptionCount;
    Entry entry{Kind::Exception, "Unknown exception", fmt::format("in {}", place)};
    try
    {
        // Throws the exception in hand again so that the catches can sort it by type. Fault comes
        // first because it is a std::exception too.
        throw;
    }
    catch (const Fault& fault)
    {
        entry.text = fault.what();
        entry.trace += "\n" + fault.Trace();
    }
    catch (const std::exception& exception)
    {
        entry.text = exception.what();
    }
    catch (...)
    {
        entry.text += " of no standard class";
    }
    Write(entry);
}

int ExceptionCount()
{
    return exceptionCount;
}

void SetPrintedFrom(Kind kind)
{
    printedFrom = kind;
}

Signal<const Entry&>& OnEntry()
{
    static auto& signal = *new Signal<const Entry&>;
    return signal;
}

}
