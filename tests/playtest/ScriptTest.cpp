/*
 * Feeds scripts of line commands to playtest::Script and checks what comes of them: the text
 * printed, the error left by a failed line, and the state of the engine and the game. Most tests
 * build a Script over an output stream, run one or more batches of lines through it, and then read
 * the stream or the game's shared controllers. Cutscenes print one JSON object a line, which the
 * tests parse and compare field by field. Small helpers stand in for a pipe, journal the mouse at
 * each step, and find the first spoken line of a scene.
 */
#include "playtest/script/Script.h"
#include "boot/loading/Controllers.h"
#include "characters/base/Characters.h"
#include "cutscenes/dialogs/Dialog.h"
#include "cutscenes/tracks/talk/TalkTrack.h"
#include "engine/describe/Description.h"
#include "engine/input/Input.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Files.h"
#include "engine/render/Screen.h"
#include "engine/timeline/TimelineAsset.h"
#include "locale/LocaleController.h"
#include "playtest/script/ChapterTexts.h"
#include "state/GameState.h"
#include "support/Support.h"
#include "support/TestLevel.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <sstream>
#include <streambuf>

using namespace engine;
using testing::HasSubstr;

TEST(Script, PlaysItsLinesInOrder)
{
    // With the clock frozen, only the script's own "clock 90" can move it, so the difference at
    // the end is exactly 90 seconds. A running clock would add the time that the test itself
    // takes.
    Calendar::Freeze(Calendar::UtcNow());
    const DateTime before = Calendar::UtcNow();
    support::OpenPack("test", {{"Sign.template.json", R"({"components": {"Canvas": {}, "Text": {"text": "Hello there"}}})"}});
    std::ostringstream output;
    playtest::Script script(output);

    // The comment, the empty line and the carriage return before a line feed must all be passed
    // over. If the return stayed on the line, it would become part of the name of the object to
    // show.
    ASSERT_TRUE(script.Run("# a comment\n\nshow test/Sign\r\nuntil Sign(Clone)\nclock 90\ntree")) << script.error();
    EXPECT_THAT(output.str(), HasSubstr("Sign(Clone) \"Hello there\"\n"));
    EXPECT_EQ(Calendar::UtcNow() - before, TimeSpan::FromSeconds(90));
}

/// Hands out one line at a time, as a pipe does, and notes what the script had printed by each request.
class LinesOnRequest final : public std::streambuf
{
public:
    // The output is held by reference, to be read afresh at each request, so the stream must
    // outlive this buffer.
    LinesOnRequest(std::vector<std::string> lines, const std::ostringstream& output) : lines(std::move(lines)), output(output) {}

    std::vector<std::string> printedBefore;

protected:
    // The stream calls this when it has used up the characters it was given. One line with its
    // line feed is handed out at a time, so a reader that takes a line comes back only when it
    // wants the next.
    int_type underflow() override
    {
        // The notes also count the lines handed out. At the third request two notes stand, a third
        // is added, and lines[2] goes out; at the fourth the sizes are equal and the input ends
        // without another note.
        if (printedBefore.size() == lines.size())
            return traits_type::eof();
        printedBefore.push_back(output.str());
        // The line is kept in a member because setg only points into it: the characters must stay
        // in place until the next request.
        line = lines[printedBefore.size() - 1] + '\n';
        setg(line.data(), line.data(), line.data() + line.size());
        return traits_type::to_int_type(line.front());
    }

private:
    std::vector<std::string> lines;
    const std::ostringstream& output;
    std::string line;
};

TEST(Script, AnswersALineBeforeReadingTheNext)
{
    support::OpenPack("test", {{"Sign.template.json", R"({"components": {"Canvas": {}, "Text": {"text": "Hello there"}}})"}});
    std::ostringstream output;
    LinesOnRequest pipe({"show test/Sign", "tree", "wait 1"}, output);
    std::istream input(&pipe);
    playtest::Script script(output);

    ASSERT_TRUE(script.Run(input)) << script.error();
    ASSERT_EQ(pipe.printedBefore.size(), 3u);
    // The third note is taken when "wait 1" is asked for, so it must already hold the whole answer
    // to "tree". A script that read ahead would have left it without the sign's text.
    EXPECT_THAT(pipe.printedBefore[2], HasSubstr("Sign(Clone) \"Hello there\""));
}

TEST(Script, NamesTheLineThatFailed)
{
    // Each pair is a bad line and a part of the reason expected for it. They cover an unknown
    // command, missing, malformed and surplus arguments, objects that are not there, a wait that
    // runs out, and values out of range.
    const std::pair<std::string, std::string> cases[] = {{"jump", "no such command"},       {"wait", "missing"},
                                                         {"wait 2x", "not a whole number"}, {"wait 1 2", "too many"},
                                                         {"tap Nothing", "no active"},      {"until Nothing", "waited 60 s"},
                                                         {"key Any", "no such key"},        {"click 5 9000", "off the screen"},
                                                         {"size 0 10", "no screen"}};
    for (const auto& [line, reason] : cases)
    {
        playtest::Script script;
        EXPECT_FALSE(script.Run("wait 1\n" + line + "\nwait 1"));
        EXPECT_THAT(script.error(), testing::AllOf(testing::StartsWith("line 2: " + line), HasSubstr(reason)));
    }
}

TEST(Script, FailsOnALoggedException)
{
    const support::LogWatch log;
    // The exception is thrown inside the engine's loop and not by a command, so the script can
    // learn of it only through the log. The count of one below shows that the run did not go on
    // collecting more of them through the wait.
    Loop::On(Loop::Stage::EndOfStep).Add([] { throw std::runtime_error("broken"); });
    playtest::Script script;
    EXPECT_FALSE(script.Run("wait 10"));
    EXPECT_EQ(log.exceptions, 1);
}

TEST(Script, DragsBetweenThePixelsThatTheBoardGivesItsCells)
{
    // Three rows, so that a drag counted from the wrong edge lands on the wrong pair.
    support::TestLevel level({"p y b", "g b r", "r r g"});
    // The board's own description gives the pixel of each cell, so the test holds no layout
    // numbers and checks that the description and the drag agree on where a cell is.
    const auto cells = nlohmann::json::parse(playtest::LevelPlayer(level.script).Describe())["cells"];
    const auto pixel = [&cells](int column, int row) {
        for (const auto& cell : cells)
            if (cell["column"] == column && cell["row"] == row)
                return fmt::format("{} {}", cell["x"].get<int>(), cell["y"].get<int>());
        return std::string("no such cell");
    };

    // Row 0 is the bottom one: the swap brings the r of "g b r" down into "r r g" and makes three
    // in a row, which spends the move. Counted from the top, the same cells would give "p y r" and
    // "g b b", which match nothing.
    ASSERT_TRUE(level.script.Run("drag " + pixel(2, 1) + " " + pixel(2, 0))) << level.script.error();
    level.Settle();
    EXPECT_EQ(level.MovesSpent(), 1);
}

TEST(Script, ALevelStartedFromTheMapPutsTheManorAwayAsTheGameDoes)
{
    std::ostringstream output;
    playtest::Script script(output);
    ASSERT_TRUE(script.Run("start\nwait 10")) << script.error();
    ASSERT_TRUE(game::Controllers::Map && game::Controllers::Map->ActiveInHierarchy());
    // Kept to be compared once the level has started: an equal handle means that the same figures
    // lived on, and not that new ones were made in their place.
    const auto figures = game::Controllers::Characters;
    for (const auto& root : {game::Controllers::Map, figures})
        EXPECT_TRUE(root && root->GetComponent<game::CharacterGroupController>()) << "each root is a group of the map";
    ASSERT_TRUE(script.Run("level 3\nwait 5")) << script.error();
    ASSERT_TRUE(game::Controllers::Map) << "the manor outlives the map's scene";
    EXPECT_FALSE(game::Controllers::Map->ActiveInHierarchy()) << "and is not drawn behind the level";
    EXPECT_TRUE(figures && game::Controllers::Characters == figures) << "and so do its figures";
}

/// The lines that a script printed, as JSON.
std::vector<nlohmann::json> JsonLines(const std::string& output)
{
    // A line that is not JSON makes parse throw, so stray text in the output fails the test that
    // reads it.
    std::vector<nlohmann::json> lines;
    std::istringstream printed(output);
    for (std::string line; std::getline(printed, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(Script, ACutsceneOnTheMapTellsEachClipAndMarkerAsItComesAndItsStop)
{
    std::ostringstream output;
    playtest::Script script(output);
    // The manor the game shows, its areas laid out with their objects.
    ASSERT_TRUE(script.Run("stage\ncutscene map/LightsAtDusk")) << script.error();
    const auto lines = JsonLines(output.str());
    // The count is asserted before the lines are indexed up to 8. The first tells of the unbound
    // tracks, the last of the stop, and the seven between of clips and markers.
    ASSERT_EQ(lines.size(), 9u) << output.str();
    EXPECT_EQ(lines[0]["unbound"], nlohmann::json::array());
    // The whole object is compared, so a field too many fails as surely as one that is missing.
    EXPECT_EQ(lines[1], nlohmann::json::parse(R"({"time":0.0,"track":"HouseLights.Study.Heart","kind":"Animation",
        "clip":"Animation LampSwell","start":0.0,"end":4.0,"object":"Manor(Clone)/01_Area/HouseLights/Study/Heart"})"));
    EXPECT_EQ(lines[3]["clip"], "Audio background_Location_ambient") << "a clip is named by its kind and what it names";
    EXPECT_EQ(lines[5], nlohmann::json::parse(R"({"time":5.0,"track":"HouseLights.Parlour","kind":"Activation",
        "clip":"Activation","start":5.0,"end":10.0,"object":"Manor(Clone)/01_Area/HouseLights/Parlour"})"));
    EXPECT_EQ(lines[6]["marker"], "Shake");
    EXPECT_EQ(lines[8], nlohmann::json::parse(R"({"time":10.0,"stopped":true})"));
}

TEST(Script, ACutsceneTellsAClipShorterThanAStepAndWhatAWaitPlaysAgainOnce)
{
    SceneObject::Create("Lamp");
    const TemporaryDirectory folder;
    const auto file = folder.path() / "Waits.timeline.json";
    // The lamp's first clip lasts 0.005 s and falls between two steps of a sixtieth: step 30 is at
    // 0.5 and step 31 at about 0.517. Its second clip at 3.6 and the marker at 3.7 lie in the last
    // second before the Talk clip ends at 4, so they are passed again when that second is
    // replayed.
    Files::WriteAtomically(file, R"({"tracks": [
        {"name": "Lamp", "kind": "Activation", "clips": [{"start": 0.51, "end": 0.515}, {"start": 3.6, "end": 3.8}]},
        {"name": "Talk", "kind": "Probe", "clips": [{"start": 2, "end": 4, "replaysLastSecond": 3},
                                                    {"start": 4, "end": 4.5, "holdFor": 120}]},
        {"name": "Markers", "kind": "Signal", "unbound": true, "markers": [{"time": 3.7, "signal": "Shake"}]}]})");
    std::ostringstream output;
    playtest::Script script(output);
    ASSERT_TRUE(script.Run("cutscene " + file.native())) << script.error();
    const auto lines = JsonLines(output.str());
    std::vector<std::string> told;
    // The lines about unbound tracks and the stop are left out. A marker has no start, so its time
    // is told instead, which gives "Markers 3.7".
    for (const auto& line : lines)
        if (line.contains("clip") || line.contains("marker"))
            told.push_back(fmt::format("{} {}{}", line["track"].get<std::string>(),
                                       line.value("start", line["time"].get<double>()),
                                       line.contains("withinAStep") ? " within a step" : ""));
    // The order is that of time across the tracks, not that of the file, and what was replayed
    // stands here once.
    EXPECT_THAT(told, testing::ElementsAre("Lamp 0.51 within a step", "Talk 2", "Lamp 3.6", "Markers 3.7", "Talk 4"))
        << output.str();
    EXPECT_EQ(lines.back()["stopped"], true);
}

namespace
{
/// Writes down, each step, what the mouse does beside the left button's clicks.
class PointerJournal final : public Component
{
public:
    static void Describe(Description<PointerJournal>&) {}
    // Reads the input once a step, so a button held for n steps adds n, while a click counts on
    // the one step of its release.
    void OnUpdate() override
    {
        wheel += Input::mouseScrollDelta().y;
        heldSteps += Input::GetMouseButton() ? 1 : 0;
        rightClicks += Input::GetMouseButtonUp(MouseButton::Right) ? 1 : 0;
        lastPoint = Input::mousePosition();
    }

    // The sum of the turns with their signs: turns in opposite directions cancel out.
    float wheel = 0;
    int heldSteps = 0;
    int rightClicks = 0;
    Vec2 lastPoint{0};
};
}

// An explicit instantiation must stand in a namespace that encloses the template's, so it cannot
// go into the unnamed one above with the class.
template class engine::Registered<PointerJournal>;

TEST(Script, TurnsTheWheelHoldsAndClicksTheRightButton)
{
    Screen::SetSize(200, 100);
    const auto journal = SceneObject::Create("Journal")->AddComponent<PointerJournal>();
    playtest::Script script;
    ASSERT_TRUE(script.Run("wheel 20 10 3\nwheel 20 10 -1\nhold 150 50 1.5\nrclick 5 95\nrclick 6 95")) << script.error();
    // Three notches one way and one back: 3 - 1 = 2.
    EXPECT_EQ(journal->wheel, 2);
    // 1.5 seconds at 60 steps a second.
    EXPECT_EQ(journal->heldSteps, 90);
    EXPECT_EQ(journal->rightClicks, 2);
    // The script counts pixels from the top left and the engine from the bottom left, and the
    // pointer stands at a pixel's middle. So 6 95 on a screen 100 high becomes 6 + 0.5 across and
    // 100 - 95 - 0.5 = 4.5 up.
    EXPECT_EQ(journal->lastPoint, Vec2(6.5f, 4.5f));
    // A hold of no length is refused, and so is a point beyond the screen's width of 200.
    EXPECT_FALSE(script.Run("hold 150 50 0"));
    EXPECT_FALSE(script.Run("wheel 500 10 1"));
}

TEST(Script, ACutsceneThatWaitsForThePlayerIsAnsweredAsAPlayerWould)
{
    std::ostringstream output;
    playtest::Script script(output);
    // The first scene of the story asks for the hero's name, then shows a letter and a dialog.
    ASSERT_TRUE(script.Run("start\nwait 30\nclosewindows\ncutscene chapter1/S101_0")) << script.error();
    const auto lines = JsonLines(output.str());
    std::vector<std::string> kinds;
    for (const auto& line : lines)
        if (line.contains("clip"))
            kinds.push_back(line["kind"]);
    for (const char* waiting : {"EnterName", "Letter", "Dialog"})
        EXPECT_THAT(kinds, testing::Contains(waiting));
    // A clip still waiting for the player would hold the scene back from its end, so the stop as
    // the last line shows that each wait was answered.
    EXPECT_EQ(lines.back()["stopped"], true) << output.str();
}

TEST(Script, ARequestForARatingOverTheMapIsTappedAwayBeforeATaskIsPaidOnItsCard)
{
    std::ostringstream output;
    playtest::Script script(output);
    // It stands over the map and the book would open under it.
    ASSERT_TRUE(script.Run("start\nwait 30\nclosewindows\nset Crystal 1\nrating\nwait 60")) << script.error();
    // Makes sure that the request really is up; otherwise its absence after the task would prove
    // nothing.
    ASSERT_TRUE(FindObject("Panel/Rate"));
    ASSERT_TRUE(script.Run("task 101")) << script.error();
    EXPECT_FALSE(FindObject("Panel/Rate"));
    EXPECT_EQ(game::GameState::GetPaidStageMission(), 101) << "the card under it was paid, and its stage begun";
    EXPECT_EQ(game::GameState::GetGlobalVariable("EstimateGame"), false) << "the player did not rate the game";
}

namespace
{

/// The tag of the first bubble that a cutscene of the content says.
std::string FirstBubbleOf(const std::string& cutscene)
{
    // First in the order of the tracks and of the clips in each, not by start time. A scene that
    // is not found, or has no bubble, gives an empty tag, which the caller must check for.
    const auto timeline = Assets::Find<TimelineAsset>(cutscene);
    if (timeline)
        for (const auto& track : timeline->tracks)
            for (const auto& clip : track->clips)
                if (const auto talk = std::dynamic_pointer_cast<game::TalkClip>(clip); talk && talk->bubble)
                    return talk->bubble->textTag;
    return {};
}

}

TEST(Script, ScenesOfTwoChaptersFilmedOverEachOtherEachSayTheirOwnLinesToTheLast)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start")) << script.error();
    auto& texts = game::LocaleController::instance();
    ASSERT_EQ(texts.textChapterNumber, 1);
    const std::string first = FirstBubbleOf("chapter1/S108_0");
    const std::string second = FirstBubbleOf("chapter2/S201_0");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    // Asks the shared texts anew at each call, so the same question can be put before, during and
    // after the scenes.
    const auto says = [&](const std::string& tag) { return texts.GetMissionBubbleLocale(tag, false) != nullptr; };
    ASSERT_TRUE(says(first));
    ASSERT_FALSE(says(second)) << "the game's chapter alone speaks at first";
    {
        // A scene of the second chapter starts while one of the game's is still up, and another over them both.
        auto laterScene = std::make_optional<playtest::ChapterTexts>("chapter2/S201_0");
        EXPECT_TRUE(says(second));
        EXPECT_TRUE(says(first)) << "the scene of the game's chapter still up goes on saying its lines";
        {
            const playtest::ChapterTexts another("chapter2/S202_0");
            // The scene that began first ends first, which nested blocks alone could not do; hence
            // the optional. The second chapter must stay loaded for the scene still up, and goes
            // only when that one leaves its block.
            laterScene.reset();
            EXPECT_TRUE(says(second)) << "the other chapter speaks until its last scene is over";
            EXPECT_TRUE(says(first));
        }
    }
    EXPECT_TRUE(says(first));
    EXPECT_FALSE(says(second)) << "the game's chapter alone once they are over";
}
