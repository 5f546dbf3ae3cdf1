/*
 * Registers a transport that records log lines, then changes the stack trace setting of single log
 * kinds and reads the frames back out of the formatted text. The fixture registers the transport
 * before each test and afterwards removes it and sets the trace settings again, because those
 * belong to the static Logger and would carry over into later tests.
 */
#include "core/log/Logger.h"
#include "engine/base/Fault.h"
#include "support/Support.h"

namespace game
{
namespace
{

using testing::HasSubstr;
using testing::Not;

/// Keeps the lines of the log as its transports get them.
struct Lines final : ILogTransport
{
    void Log(LogLevel, const std::string& rawMessage, const std::string& message) override
    {
        raw.push_back(rawMessage);
        formatted.push_back(message);
    }
    std::vector<std::string> raw;
    std::vector<std::string> formatted;
};

class StackTraces : public testing::Test
{
protected:
    void SetUp() override { Logger::RegisterLogTransport(lines); }
    void TearDown() override
    {
        Logger::UnregisterLogTransport(lines);
        // Exceptions are set apart from the loop because they go back to ScriptOnly, the setting
        // that the exception test relies on without setting it first.
        for (const auto type : {LogType::Log, LogType::Warning, LogType::Error, LogType::Assert})
            Logger::SetStackTraceLogType(type, StackTraceLogType::None);
        Logger::SetStackTraceLogType(LogType::Exception, StackTraceLogType::ScriptOnly);
    }

    /// The frames of the last line.
    std::vector<std::string> Frames() const
    {
        std::vector<std::string> frames;
        const std::string& line = lines->formatted.back();
        // The marker is six characters long, so a frame begins at + 6. For the last frame find
        // gives npos, and the length stays so large that substr simply takes the rest of the line.
        for (auto at = line.find("\n  at "); at != std::string::npos; at = line.find("\n  at ", at + 1))
            frames.push_back(line.substr(at + 6, line.find('\n', at + 1) - at - 6));
        return frames;
    }

    std::shared_ptr<Lines> lines = std::make_shared<Lines>();
};

TEST_F(StackTraces, AKindCarriesTheStackItIsSetToAfterItsLineButNotInTheCallersText)
{
    Logger::LogError("plain");
    EXPECT_EQ(lines->formatted.back().find('\n'), std::string::npos) << "at start an error carries no stack";

    Logger::SetStackTraceLogType(LogType::Error, StackTraceLogType::ScriptOnly);
    Logger::LogError("with the game's frames");
    const auto own = Frames();
    ASSERT_FALSE(own.empty()) << lines->formatted.back();
    EXPECT_EQ(lines->raw.back(), "with the game's frames");
    // A frame looks like "program+0x12", so the part before the plus sign names the binary it
    // belongs to.
    const std::string program = own.front().substr(0, own.front().find('+'));
    for (const auto& frame : own)
        EXPECT_TRUE(frame.starts_with(program + "+0x")) << frame;

    Logger::SetStackTraceLogType(LogType::Error, StackTraceLogType::Full);
    Logger::LogError("with every frame");
    const auto every = Frames();
    EXPECT_GT(every.size(), own.size());
    // ScriptOnly kept just the frames of the program itself, so a frame with another beginning
    // shows that Full adds those of other binaries.
    EXPECT_TRUE(std::ranges::any_of(every, [&](const auto& frame) { return !frame.starts_with(program); }))
        << "the C library's frames are there too";

    Logger::LogWarning("a warning");
    EXPECT_TRUE(Frames().empty()) << "each kind has its own setting";
}

TEST_F(StackTraces, AnExceptionKeepsItsOwnStackUnlessSetToNone)
{
    const support::LogWatch watch;
    // Guarded catches the fault and logs it, so the test goes on; the name given to it turns up in
    // the logged text only while a stack is kept.
    Guarded("the test", [] { throw engine::Fault("thrown"); });
    EXPECT_THAT(lines->formatted.back(), HasSubstr("in the test"));

    Logger::SetStackTraceLogType(LogType::Exception, StackTraceLogType::None);
    Guarded("the second test", [] { throw engine::Fault("thrown again"); });
    EXPECT_THAT(lines->formatted.back(), testing::AllOf(HasSubstr("thrown again"), Not(HasSubstr("in the second test"))));
}

}
}
