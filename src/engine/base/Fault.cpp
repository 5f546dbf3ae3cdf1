/*
 * Stores the call stack when a Fault is made and turns it into text only when Trace is called.
 * Trace keeps the frames inside this program's own image as offsets from its base, and has them
 * named by the symbolizer while the allowance set by EnableSourceLines lasts.
 */
#include "engine/base/Fault.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>

namespace engine
{
namespace
{

constexpr int deepestTrace = 16;
/// A fault that repeats every frame would otherwise spend all the time in the symbolizer.
constexpr int mostTracesWithLines = 4;

int tracesWithLinesLeft = 0;

std::string SourceLines(const std::string& offsets)
{
    const auto command =
        fmt::format("llvm-symbolizer-19 --pretty-print --basenames --output-style=GNU --obj=/proc/{}/exe{}", getpid(), offsets);
    std::string lines;
    if (FILE* output = popen(command.c_str(), "r"))
    {
        for (int c = fgetc(output); c != EOF; c = fgetc(output))
            lines += static_cast<char>(c);
        pclose(output);
    }
    return lines;
}

}

Fault::Fault(const std::string& what) : std::logic_error(what), frames(deepestTrace)
{
    frames.resize(backtrace(frames.data(), deepestTrace));
}

void Fault::EnableSourceLines()
{
    tracesWithLinesLeft = mostTracesWithLines;
}

std::string Fault::Trace() const
{
    Dl_info program{};
    dladdr(&tracesWithLinesLeft, &program);
    std::string offsets;
    for (void* frame : frames)
    {
        Dl_info owner{};
        // A return address points past its call, so one byte less falls inside it: frame 0x401235
        // over base 0x400000 gives 0x1234, on the calling line.
        if (dladdr(frame, &owner) && owner.dli_fbase == program.dli_fbase)
            offsets += fmt::format(" {:#x}", static_cast<char*>(frame) - static_cast<char*>(program.dli_fbase) - 1);
    }
    if (tracesWithLinesLeft == 0 || offsets.empty())
        return offsets;
    --tracesWithLinesLeft;
    return SourceLines(offsets);
}

}
