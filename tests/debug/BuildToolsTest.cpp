/*
 * Checks small developer tools: the record of a commit, a stopwatch, the text view of the board
 * and the capture of a frame as a PNG. Clock, screen size and data folder are replaced by values
 * the tests set, so measured times, picture sizes and file places are known exactly. What the
 * tools produce is read back from the log, from a text or from the file on disk.
 */
#include "debug/build/CommitInfo.h"
#include "debug/build/DeveloperTools.h"
#include "engine/assets/Assets.h"
#include "engine/base/Console.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "support/Support.h"
#include "support/TestLevel.h"

#include <sstream>

using namespace game;

namespace
{

// ToDecryptedString gives the same text whether or not the record is obscured, so a caller need
// not know which form it holds.
TEST(CommitInfo, ShowsItsTextsInClearWhetherTheContentKeptThemObscuredOrNot)
{
    CommitInfo unset;
    unset.Encrypt();
    EXPECT_FALSE(unset.isEncrypted) << "nothing set, nothing to obscure";
    EXPECT_EQ(unset.ToDecryptedString(), "(-) - [-]");

    CommitInfo partly("2026-12-29 12:00", "", "35919c2");
    EXPECT_EQ(partly.Message, "-");
    EXPECT_TRUE(partly.IsSomethingSet());

    // The message mixes Latin and Cyrillic letters, so the way there and back has to keep
    // characters of several bytes whole.
    CommitInfo record("2026-12-29 12:00", "Die Laternen brennen: фонари горят", "35919c2");
    const std::string clear = record.ToDecryptedString();
    record.Encrypt();
    EXPECT_TRUE(record.isEncrypted);
    EXPECT_NE(record.Message, "Die Laternen brennen: фонари горят");
    EXPECT_EQ(record.ToDecryptedString(), clear);
    EXPECT_EQ(clear, "(2026-12-29 12:00) Die Laternen brennen: фонари горят [35919c2]");
    const std::string once = record.Message;
    // The flag isEncrypted guards against a second pass, after which a single decoding would no
    // longer give the clear text.
    record.Encrypt();
    EXPECT_EQ(record.Message, once) << "a second time does nothing";

    EXPECT_EQ(CommitInfo::EncryptKey().size(), 8u);
    EXPECT_EQ(CommitInfo::Encode(""), "");
    EXPECT_EQ(CommitInfo::Decode(""), "");
    // The asterisk is not in the base64 alphabet, so the text is refused with an exception and not
    // decoded in part.
    EXPECT_THROW(CommitInfo::Decode("not*base64"), std::exception);
}

TEST(Stopwatch, GathersItsMeasurementsAndShowsThemLargestFirst)
{
    double now = 0.0;
    // The stopwatch reads this variable instead of the real clock, so a measurement lasts exactly
    // as many milliseconds as are added to it.
    Stopwatch::timeOfDay = [&now] { return now; };
    support::LogWatch log;
    const auto measure = [&](const std::string& message, double milliseconds) {
        Stopwatch watch;
        watch.Start();
        now += milliseconds;
        watch.Stop(message);
        return watch.delta();
    };

    Stopwatch::StartLogAggregation();
    measure("five", 5);
    measure("twenty", 20);
    measure("ten", 10);
    EXPECT_EQ(log.text.find("Stopwatch"), std::string::npos) << "nothing is shown while gathering";
    // While gathering, a message may be used once; a repeated one is refused, not added to the
    // first.
    EXPECT_THROW(measure("ten", 1), std::invalid_argument);
    // Showing follows the order the list has, so the sorting has to come first. The measurements
    // were made as 5, 20, 10, an order that neither matches the result nor is its reverse.
    Stopwatch::SortAggregatedLogs();
    Stopwatch::ShowAggregatedLogs();
    const auto at = [&](const std::string& line) { return log.text.find(line); };
    ASSERT_NE(at("Stopwatch: twenty 20"), std::string::npos) << log.text;
    EXPECT_LT(at("Stopwatch: twenty 20"), at("Stopwatch: ten 10"));
    EXPECT_LT(at("Stopwatch: ten 10"), at("Stopwatch: five 5"));

    // From here on a measurement is logged as soon as it stops.
    Stopwatch::StopLogAggregation();
    measure("at once", 2.5);
    EXPECT_NE(at("Stopwatch: at once 2.5"), std::string::npos);

    // The clock gives the time of day, which falls back at midnight. The difference is kept as it
    // is, 1,000 - 86,399,000 = -86,398,000, so a caller may meet a negative time.
    now = 86'399'000.0;
    Stopwatch overMidnight;
    overMidnight.Start();
    now = 1000.0;
    overMidnight.Stop("over midnight");
    EXPECT_LT(overMidnight.delta(), 0.0);
}

TEST(BoardGrid, WritesTheBoardsColoursRowByRowFromTheTop)
{
    const TestLevel level({"b r", "g y"});
    // The drawing stands in the bottom left corner of the board; its other cells hold nothing.
    std::vector<std::string> lines;
    std::istringstream grid(ArrayController::BoardText());
    for (std::string line; std::getline(grid, line);)
        lines.push_back(line);
    // With at least three lines the first cannot belong to the two drawn rows, so it must show
    // empty cells.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_TRUE(lines.front().starts_with("X\tX\t"));
    // The drawn rows are the last two lines, upper row first. Every cell is followed by a tab, the
    // last one too.
    EXPECT_TRUE(lines[lines.size() - 2].starts_with(" <color=#0000ffff>B</color>\t<color=#ffa500ff>R</color>\tX\t"));
    EXPECT_TRUE(lines.back().starts_with("<color=#008000ff>G</color>\t<color=#ffff00ff>Y</color>\tX\t"));
    EXPECT_TRUE(lines.back().ends_with("\t"));
    // A colour without a letter of its own gets the same X as an empty cell.
    EXPECT_EQ(ArrayController::GetLetterColor("Purple"), "X");
}

TEST(CaptureGIF, SavesOneFrameOfTheMainCameraAtItsWidth)
{
    const auto folder = std::filesystem::path(testing::TempDir()) / "capture";
    // The pictures go beside the data folder, not into it, so the data path is set one level below
    // the folder that is searched.
    Application::SetDataPath(folder / "data");
    Screen::SetSize(1280, 720);
    SceneObject::Create("Main Camera")->AddComponent<Camera>();
    support::LogWatch log;
    SceneObject::Create("Capture")->AddComponent<CaptureGIF>();
    // The capture is made while the loop runs, not when the component is added.
    Loop::Step(3);

    const auto picture = Files::Read(folder / "PNGsForGIF" / "Capture_.png");
    ASSERT_TRUE(picture);
    // The width and the height stand big-endian in the header's first chunk.
    const auto word = [&](std::size_t at) {
        // A plain char may be signed; without the cast a byte above 127 would become negative and
        // spoil the higher bits of the sum.
        return (static_cast<unsigned char>((*picture)[at]) << 24) | (static_cast<unsigned char>((*picture)[at + 1]) << 16) |
               (static_cast<unsigned char>((*picture)[at + 2]) << 8) | static_cast<unsigned char>((*picture)[at + 3]);
    };
    // The PNG signature takes 8 bytes and the chunk's length and type 4 each, so the width starts
    // at byte 16 and the height at 20. The height keeps the screen's shape: 512 * 720 / 1280 =
    // 288.
    EXPECT_EQ(word(16), 512);
    EXPECT_EQ(word(20), 288);
    EXPECT_NE(log.text.find("Screenshot Captured!"), std::string::npos);
}

TEST(CaptureGIF, TheTestersButtonMakesANewCaptureEachPressAndNamesItsFile)
{
    const auto prefab = Assets::Find<CaptureGIF>("firstrun_ui/DebugFrameCapture");
    ASSERT_TRUE(prefab);
    const auto folder = std::filesystem::path(testing::TempDir()) / "button";
    Application::SetDataPath(folder / "data");
    Screen::SetSize(1024, 768);
    SceneObject::Create("Main Camera")->AddComponent<Camera>();
    const support::LogWatch log;
    const auto button = SceneObject::Create("Capture")->AddComponent<FrameCaptureButton>();
    button->capturePrefab = prefab;
    button->label = SceneObject::Create("Label")->AddComponent<Text>();

    button->Capture();
    Loop::Step(3);
    EXPECT_TRUE(std::filesystem::exists(folder / "PNGsForGIF" / "Capture_.png"));
    EXPECT_EQ(button->label->text, "Saved: Capture_.png");

    // Removed so that finding the file again proves a new capture; both presses use the same file
    // name.
    std::filesystem::remove(folder / "PNGsForGIF" / "Capture_.png");
    button->Capture();
    Loop::Step(3);
    EXPECT_TRUE(std::filesystem::exists(folder / "PNGsForGIF" / "Capture_.png")) << "a second press captures again";
    EXPECT_EQ(FindComponents<CaptureGIF>().size(), 1U) << "the earlier capture has gone";
}

}
