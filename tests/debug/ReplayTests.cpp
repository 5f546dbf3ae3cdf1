/*
 * Checks that a recorded play can be repeated exactly. One group runs playtest's commands
 * in-process, writing a record with the bot and comparing the JSON line of the play with that of
 * its replay. Another covers the record's file format and name. The rest go through the game's own
 * scenes: NavigationController::turnsRecordToReplay hands a record to the next level, which takes
 * it and plays its turns, so it has to be set before the restart. The monkey runs at the end look
 * for faults without a record.
 */
#include "board/files/TileMapLevelLoader.h"
#include "boot/loading/LoadingScreen.h"
#include "boot/loading/NavigationController.h"
#include "core/util/StringFunctions.h"
#include "debug/DebugMode.h"
#include "debug/replay/TurnsRecord.h"
#include "debug/replay/TurnsRecorderController.h"
#include "engine/platform/Files.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "playtest/script/runs/Unattended.h"
#include "support/TestLevel.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace game
{
namespace
{

/// The line that playtest prints, without its timings.
nlohmann::json PlaytestLine(const std::vector<std::string>& words)
{
    // The output is parsed whole, so the command must print one JSON value and nothing else.
    std::ostringstream output;
    EXPECT_EQ(playtest::RunUnattended(words, output), playtest::passed) << output.str();
    auto line = nlohmann::json::parse(output.str());
    // Timings differ between two runs of the same play; what remains must be equal field by field.
    line.erase("step_ms_p99");
    line.erase("search_ms_p50");
    return line;
}

TEST(Replay, TheBotsRecordPlaysToTheSameBoard)
{
    const TemporaryDirectory folder;
    support::LevelSketch sketch{"g b r y p g", "b C D y r p", "y H W p g y", "r V D b y r", "p g r r b g"};
    const auto level = sketch.Moves(5).WriteTo(folder.path());

    for (const std::string player : {"best", "random"})
    {
        // The record is named after the level file and the seed: x.tmx with seed 7 gives
        // x-7.replay. Both players use the same name in the same folder, so the replay has to run
        // before the next player overwrites it.
        const auto played = PlaytestLine({"bot", "--file", level, "--seed", "7", "--player", player, "--record", folder.path()});
        EXPECT_EQ(played["result"], "lost");
        EXPECT_EQ(played["moves"], 5);
        EXPECT_EQ(PlaytestLine({"replay", folder.path() / (level.stem().string() + "-7.replay")}), played);
    }

    std::ostringstream unread;
    EXPECT_EQ(playtest::RunUnattended({"bot", "--level", "9999"}, unread), playtest::unusable);
    // A level file is not a record, and must be turned down with the same code as a level that
    // does not exist.
    EXPECT_EQ(playtest::RunUnattended({"replay", level}, unread), playtest::unusable);
}

TEST(Replay, AStoryLevelPlaysTheSameFromItsFile)
{
    // A file used to play as level 0 of the story, on whose first levels a dragonfly draws its way at random. No tile sets
    // lie beside it, so it plays with the game's own.
    const TemporaryDirectory folder;
    TileMapLevelLoader story;
    ASSERT_TRUE(story.LoadLevel(LevelType::Narrative, 18));
    const auto file = folder.path() / "018.tmx";
    Files::WriteAtomically(file, story.GetLevelText(), Files::Durability::Lazy);

    auto fromFile = PlaytestLine({"bot", "--file", file, "--seed", "1", "--record", folder.path()});
    const auto replayed = PlaytestLine({"replay", folder.path() / "018-1.replay"});
    // Compared before "level" is removed, so a replay must report the same level as the play it
    // repeats.
    EXPECT_EQ(replayed, fromFile);
    // A play from a file and one by number name their level differently; apart from that the two
    // lines must agree.
    fromFile.erase("level");
    auto byNumber = PlaytestLine({"bot", "--level", "18", "--seed", "1"});
    byNumber.erase("level");
    EXPECT_EQ(fromFile, byNumber);
}

TEST(Replay, ALessonLevelReplaysFrameForFrame)
{
    // The bot plays a lesson with the lesson set up but idle, which changes what runs on which frame. A replay that left
    // the lesson out played the bonus on other frames.
    const TemporaryDirectory folder;
    support::LevelSketch sketch{"g b r y p g b", "b p y g r p y", "y g b p g y b", "p r r g b p r", "g b y r p g b"};
    sketch.Goal("RedGem", 6)
        .Moves(12)
        .board()
        .Step(1, "Level5_Match; up; match; 0")
        .Mark(1, {2, 1}, {"attribute_changeable", "attribute_hinted"})
        .Mark(1, {3, 1}, {"attribute_changeable"});
    const auto level = sketch.WriteTo(folder.path());

    const auto played = PlaytestLine({"bot", "--file", level, "--seed", "6", "--record", folder.path()});
    // Makes sure that the play runs through to a win, so that the bonus is part of what the replay
    // has to match.
    EXPECT_EQ(played["result"], "won");
    EXPECT_EQ(PlaytestLine({"replay", folder.path() / (level.stem().string() + "-6.replay")}), played);
}

TEST(Replay, TheFileKeepsEveryTurnExactlyAndRefusesUnknownOnes)
{
    TurnsRecord record;
    // Quotes, attributes and a self-closed element are there because the level's XML is stored as
    // text inside JSON and must come back unchanged.
    record.LevelXmlRoot = R"(<map a="1"><layer name="x"><data>1,2</data></layer><layer name="y"/></map>)";
    // Two of the words exceed the range of a signed 32-bit integer and would change if they were
    // read back as one.
    record.RandomState = {1, 0xffffffff, 0x80000000, 4};
    record.RecordedTurns = {std::make_shared<BoardTurn>(Vec2i(1, 2), Vec2i(1, 3)), std::make_shared<MortarTurn>(Vec2i(4, 5)),
                            std::make_shared<CounterLongTapTurn>("Ice"), std::make_shared<ClickTurn>()};
    // A third has no exact binary form, so the float survives only if enough digits are written.
    // The comparison below is exact on purpose.
    record.RecordedTurns[0]->TurnTime = 1000.0f / 3.0f;
    const std::string text = record.Serialize();

    // The reader takes a turn's type as a number or as a name: 1 and "Mortar" are the same.
    // Writing gives the number again, hence the comparison with the original text.
    const auto read = TurnsRecord::Deserialize(StringFunctions::ReplaceAll(text, R"("TurnType":1)", R"("TurnType":"Mortar")"));
    EXPECT_EQ(read->Serialize(), text);
    EXPECT_EQ(read->LevelXmlRoot, record.LevelXmlRoot);
    EXPECT_EQ(read->RandomState, record.RandomState);
    EXPECT_EQ(read->RecordedTurns[0]->TurnTime, 1000.0f / 3.0f);
    // Three ways to be unknown: a number outside the known types, a name in the wrong case, and a
    // missing TurnType key.
    for (const char* broken : {R"("TurnType":5)", R"("TurnType":"mortar")", R"("Type":1)"})
        EXPECT_ANY_THROW(TurnsRecord::Deserialize(StringFunctions::ReplaceAll(text, R"("TurnType":1)", broken))) << broken;
}

TEST(Replay, TheFileIsNamedByPlayerDateAndLevel)
{
    // Day and month have two digits, but the year is its last two digits without a leading zero:
    // 2009 gives 9 and 2100 gives 0. The time is padded throughout.
    const std::pair<DateTime, std::string> cases[] = {
        {DateTime(2026, 3, 5, 14, 7, 9, DateTimeKind::Utc), "[123]05-03-26-(14-07-09)(42).replay"},
        {DateTime(2009, 12, 31, 0, 0, 1, DateTimeKind::Utc), "[123]31-12-9-(00-00-01)(42).replay"},
        {DateTime(2100, 1, 2, 23, 59, 59, DateTimeKind::Utc), "[123]02-01-0-(23-59-59)(42).replay"}};
    support::TestLevel level({"g b r y p", "r r g r b"});
    const auto recorder = TurnsRecorderController::instance();
    for (const auto& [date, name] : cases)
    {
        recorder->currentTurnsRecord->PlayerId = 123;
        recorder->currentTurnsRecord->LevelNumber = 42;
        recorder->currentTurnsRecord->Date = date;
        EXPECT_EQ(recorder->GetFileName(), name);
    }
}

TEST(Replay, ThePickersStartASavedPlayAndThenALevelOfTheBuild)
{
    support::TestLevel level({"g b r y p", "r r g r b"});
    // Waits until the control exists and the loading screen is gone before tapping. A failed
    // assertion inside leaves only the lambda, and the test goes on.
    const auto press = [&level](const std::string& path) {
        ASSERT_TRUE(support::StepUntil([&] { return FindObject(path) && !FindComponent<LoadingScreen>(); })) << path;
        ASSERT_TRUE(level.script.Run("wait 2\ntap " + path)) << level.script.error();
    };
    const auto awaitLevel = [] {
        return support::StepUntil([] { return SceneController::instance() && SceneController::instance()->status->isReady(); });
    };

    level.Play({2, 1}, {2, 0});
    const auto played = level.Rows();
    DebugMode::Switch();
    for (const char* control : {"Panel/Open", "LevelTab", "SaveReplay", "Fold"})
        press(control);
    // The picker's row for a saved play bears the file's name, so the same string is used below to
    // tap it.
    const std::string file = TurnsRecorderController::instance()->GetFileName();

    level.scene()->BackToMenu();
    press("Actions/Replays");
    ASSERT_TRUE(support::StepUntil([] { return Scenes::Active().Name() == "SelectReplay"; }));
    press("Picker/Internal");
    press(file);
    ASSERT_TRUE(awaitLevel());
    // The level is ready before its recorded turns have been played. The board may be compared
    // only once the replay has ended and the gems have come to rest.
    ASSERT_TRUE(support::StepUntil([] { return !NavigationController::isReplaying; }));
    level.Settle();
    EXPECT_EQ(level.Rows(), played);

    // Leaving a level that was started from the picker leads back to the picker, so the path
    // through the menu is not needed a second time.
    level.scene()->BackToMenu();
    press("Picker/InBuild");
    press("Content/001");
    ASSERT_TRUE(awaitLevel());
    EXPECT_EQ(NavigationController::lastLevel, 1);
    // The first board has two rows; a taller one shows that a different level was loaded and not
    // the replay again.
    EXPECT_GT(level.Rows().size(), played.size());
}

TEST(Replay, ARepeatHandsTheRecordOverAgainAndEachNewLevelTakesIt)
{
    support::TestLevel level({"g b r y p", "r r g r b"});
    level.Play({2, 1}, {2, 0});
    const auto record = TurnsRecorderController::instance()->currentTurnsRecord;
    ASSERT_EQ(record->RecordedTurns.size(), 1u);
    // Right after a restart the old controller may still be the instance. Comparing with it makes
    // sure that the wait ends on the new level.
    const auto replaying = [](const Ref<SceneController>& before) {
        return support::StepUntil([&before] {
            return SceneController::instance() && SceneController::instance() != before && NavigationController::isReplaying;
        });
    };

    // Both are set before the restart, since the new level takes the record as it starts.
    TurnsRecorderController::repeatReplay = true;
    NavigationController::turnsRecordToReplay = record;
    Ref<SceneController> played = level.scene();
    played->Restart();
    for (int round = 0; round < 2; ++round)
    {
        ASSERT_TRUE(replaying(played)) << round;
        // Taken, so that the next level of the picker is no replay.
        EXPECT_EQ(NavigationController::turnsRecordToReplay, nullptr);
        EXPECT_EQ(TurnsRecorderController::instance()->currentTurnsRecord, record);
        // The next round must wait for yet another level, so the one now running becomes the one
        // to differ from.
        played = SceneController::instance();
        // With the repeat on, the record is handed over again when the replay is through, and the
        // following level finds it waiting.
        ASSERT_TRUE(support::StepUntil([&record] { return NavigationController::turnsRecordToReplay == record; })) << round;
    }
    // The flag is static and would make later tests repeat their replays.
    TurnsRecorderController::repeatReplay = false;
}

TEST(Replay, AFirstTapLeftOverFromTheLastPairIsNotTappedAgain)
{
    // Tapping a far gem and then a line bomb leaves the bomb as the first tap of the next pair. A replay that tapped both
    // cells of each recorded pair tapped the bomb twice, which sets it off where the player had swapped it.
    support::TestLevel level({"g b r y p g", "b p y g r p", "y g H p g y", "p r b g b p", "g b y r p g"});
    level.Tap({5, 0});
    level.Tap({2, 2});
    level.Tap({2, 3});
    level.Settle();
    const auto played = level.Rows();
    const auto record = TurnsRecorderController::instance()->currentTurnsRecord;
    // Three taps make two recorded pairs: (5,0) with (2,2), then (2,2) with (2,3). The first pair
    // is too far apart to swap, so a single move is spent.
    ASSERT_EQ(record->RecordedTurns.size(), 2u);
    ASSERT_EQ(level.MovesSpent(), 1);

    NavigationController::turnsRecordToReplay = record;
    const Ref<SceneController> before = level.scene();
    before->Restart();
    ASSERT_TRUE(support::StepUntil([&before] {
        return SceneController::instance() && SceneController::instance() != before && NavigationController::isReplaying;
    }));
    // The wait above for the replay to begin is needed first; without it this condition could hold
    // before the replay had started.
    ASSERT_TRUE(support::StepUntil([] { return !NavigationController::isReplaying; }));
    level.Settle();
    EXPECT_EQ(level.MovesSpent(), 1);
    EXPECT_EQ(level.Rows(), played);
}

TEST(Replay, TheRepeatToggleShowsOnlyWhileAReplayRuns)
{
    support::TestLevel level({"g b r y p", "r r g r b"});
    level.Play({2, 1}, {2, 0});
    const auto record = TurnsRecorderController::instance()->currentTurnsRecord;
    DebugMode::Switch();
    for (const char* control : {"Panel/Open", "LevelTab"})
    {
        ASSERT_TRUE(support::StepUntil([&] { return static_cast<bool>(FindObject(control)); })) << control;
        ASSERT_TRUE(level.script.Run(std::string("wait 2\ntap ") + control)) << level.script.error();
    }
    // Shows that the page is really open, so that the missing toggle below means something.
    ASSERT_TRUE(FindObject("MatchThree"));
    EXPECT_FALSE(FindObject("MatchThree/Repeat"));

    NavigationController::turnsRecordToReplay = record;
    const Ref<SceneController> played = level.scene();
    const auto replaying = [&played] {
        return SceneController::instance() && SceneController::instance() != played && NavigationController::isReplaying;
    };
    played->Restart();
    ASSERT_TRUE(support::StepUntil(replaying));
    // Leaves the panel some frames to notice the replay and show its toggle.
    support::StepSeconds(0.5f);
    EXPECT_TRUE(FindObject("MatchThree/Repeat"));
}

TEST(Monkey, PlaysAFewMinutesWithoutAFault)
{
    EXPECT_GT(PlaytestLine({"monkey", "--seed", "1", "--frames", "10000"})["windows"], 0);
    // This one is asked whether to leave the game in its first minute, and stays.
    const auto stays = PlaytestLine({"monkey", "--seed", "175", "--frames", "2000"});
    // Reaching the full number of frames shows that the question about leaving did not cut the run
    // short.
    EXPECT_GE(stays["frames"], 2000);
    EXPECT_EQ(stays["quit"], false);
}

}
}
