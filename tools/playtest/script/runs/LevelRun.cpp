#include "playtest/script/runs/LevelRun.h"

#include "board/field/BoardController.h"
#include "boot/loading/NavigationController.h"
#include "debug/DebugMode.h"
#include "debug/bot/BotDebug.h"
#include "debug/bot/BotTurnController.h"
#include "debug/bot/PlayerBotController.h"
#include "debug/pickers/Labels.h"
#include "debug/replay/TurnsRecord.h"
#include "debug/replay/TurnsRecorderController.h"
#include "engine/base/Console.h"
#include "engine/platform/Files.h"
#include "engine/scene/Loop.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "playtest/script/LevelPlayer.h"
#include "state/PlayingData.h"
#include "ui/system/WindowManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <iostream>

namespace playtest
{
namespace
{

using namespace game;
using Line = nlohmann::ordered_json;
using Stopwatch = std::chrono::steady_clock;

/// Every run's level is loaded in this step, however many the start took.
constexpr std::uint64_t stepOfLevelLoad = 120;
constexpr int stuckFrames = 60 * Time::stepsPerSecond;
constexpr int longestBonusFrames = 300 * Time::stepsPerSecond;
/// The member that a record of ours has beyond the game's: the level and the seed as its run printed them.
constexpr const char* originMember = "Playtest";

double MillisecondsSince(Stopwatch::time_point start)
{
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

double Percentile(std::vector<double> values, std::size_t percent)
{
    if (values.empty())
        return 0.0;
    std::ranges::sort(values);
    return std::round(values[(values.size() - 1) * percent / 100] * 1000.0) / 1000.0;
}

/// FNV-1a, which is the same in every build.
std::string HashOf(const std::string& text)
{
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : text)
        hash = (hash ^ byte) * 0x100000001b3;
    return fmt::format("{:016x}", hash);
}

/// A new game in which one level is played without a hand.
class LevelRun
{
public:
    explicit LevelRun(PlayerBotController::Mode mode)
    {
        player.OpenGame();
        // The first loss of a game would open a tutorial.
        PlayingData::instance().IncrementTotalEndMoves();
        script.StepUntil([] { return Time::Step() >= stepOfLevelLoad; }, "the start");

        DebugMode::enableStatus = true;
        PlayerBotController::mode = mode;
        BotDebug::isBot = true;
        BotDebug::canMakeMovesIfNonStatic = false;
        // With no series to play, the level ends as it does for a player: no extra moves and no restart.
        BotDebug::Repeats = 0;
        searches = PlayerBotController::Searching.Subscribe([this](bool begins) {
            if (begins)
                searchStart = Stopwatch::now();
            else
                searchTimes.push_back(MillisecondsSince(searchStart));
        });
    }

    template <class Level>
    bool Load(const Level& source)
    {
        try
        {
            player.Load(source);
        }
        // The exception is in the log, and is counted with the rest.
        catch (const CommandFailed&) // NOLINT(bugprone-empty-catch)
        {
        }
        level = SceneController::instance();
        return static_cast<bool>(level);
    }

    /// Adds its figures to the line, which names the level and the seed.
    Verdict Play(Line line, std::ostream& output)
    {
        std::string result = PlayToDecision();
        const int moves = BotDebug::WholeMoves;
        const std::string board = HashOf(player.Describe());
        if (level->status->isEnd() && !PlayEnding())
            result = "stuck";

        line.update(Line{{"result", result},
                         {"moves", moves},
                         {"frames", Time::Frame()},
                         {"exceptions", Console::ExceptionCount()},
                         {"board", board},
                         {"step_ms_p99", Percentile(stepTimes, 99)},
                         {"search_ms_p50", Percentile(searchTimes, 50)}});
        output << line.dump() << '\n' << std::flush;
        return result == "stuck" || Console::ExceptionCount() > 0 ? failed : passed;
    }

private:
    void Step()
    {
        const std::size_t searchesBefore = searchTimes.size();
        const auto start = Stopwatch::now();
        Loop::Step();
        if (searchTimes.size() == searchesBefore)
            stepTimes.push_back(MillisecondsSince(start));
    }

    std::string PlayToDecision()
    {
        const SceneStatusController& status = *level->status;
        int shuffles = 0;
        for (int idleFrames = 0; idleFrames < stuckFrames; ++idleFrames)
        {
            const int moves = BotDebug::WholeMoves;
            const bool wasPlaying = status.isReady() && !status.isPause();
            Step();
            if (status.isEnd())
                return status.isSuccess() ? "won" : "lost";
            // Nothing but a shuffle pauses a level that nobody touches.
            shuffles += wasPlaying && status.isPause();
            if (BotDebug::WholeMoves != moves)
                idleFrames = shuffles = 0;
        }
        return shuffles > 1 && !level->currentBoard()->CheckMoves() ? "lost" : "stuck";
    }

    /// Plays until the closing window is up: for a win, that is after the bonus, when the board has been frozen.
    bool PlayEnding()
    {
        const SceneStatusController& status = *level->status;
        for (int frame = 0; frame < longestBonusFrames; ++frame)
        {
            if (WindowManager::instance()->IsOpened(false) && (status.isFrozen() || !status.isSuccess()))
                return true;
            Step();
        }
        return false;
    }

    Script script;
    LevelPlayer player{script};
    Ref<SceneController> level;
    Subscription searches;
    Stopwatch::time_point searchStart;
    std::vector<double> stepTimes;
    std::vector<double> searchTimes;
};

/// A level file plays as the level of the story that its name gives, read as the level picker reads it: "013.tmx" is the
/// thirteenth, and a name without a number is none. The first levels of the story have rules of their own.
void StartAsStoryLevelOf(const std::string& file)
{
    NavigationController::lastLevelType = LevelType::Narrative;
    NavigationController::lastLevel = LevelLabelInDirectory::GetLevelFromPath(file);
}

Verdict Refuse(const std::string& what)
{
    std::cerr << "playtest: cannot load " << what << '\n';
    return unusable;
}

}

Verdict PlayWithBot(const BotRun& run, std::ostream& output)
{
    LevelRun game(PlayerBotController::Mode::Unattended);
    BotDebug::currentLevel = run.picksBestSwap ? BotLevel::Professional : BotLevel::RandomMoves;
    Random::Play().Seed(run.seed);
    BotTurnController::dice.Seed(~run.seed);

    const bool isFile = !run.file.empty();
    const std::string name = isFile ? run.file.stem().string() : std::to_string(run.level);
    if (isFile)
        StartAsStoryLevelOf(run.file.string());
    if (!(isFile ? game.Load(run.file) : game.Load(run.level)))
        return Refuse("the level " + name);

    const auto record = TurnsRecorderController::instance()->currentTurnsRecord;
    const Line origin{{"level", isFile ? Line(run.file.string()) : Line(run.level)}, {"seed", run.seed}};
    const Verdict verdict = game.Play(origin, output);
    if (!run.recordFolder.empty())
    {
        Line file = Line::parse(record->Serialize());
        file[originMember] = origin;
        Files::WriteAtomically(std::filesystem::absolute(run.recordFolder) / fmt::format("{}-{}.replay", name, run.seed),
                               file.dump(), Files::Durability::Lazy);
    }
    return verdict;
}

Verdict PlayReplay(const std::filesystem::path& file, std::ostream& output)
{
    const auto text = Files::Read(file);
    if (!text)
        return Refuse(file);
    std::shared_ptr<TurnsRecord> record;
    try
    {
        record = TurnsRecord::Deserialize(*text);
    }
    catch (const std::exception& problem)
    {
        return Refuse(file.string() + ": " + problem.what());
    }

    LevelRun game(PlayerBotController::Mode::Idle);
    NavigationController::turnsRecordToReplay = record;
    // The record holds the level; the number or the path only tells the game where it came from.
    const Line origin = Line::parse(*text).value(originMember, Line{{"level", record->LevelNumber}, {"seed", nullptr}});
    if (record->LevelNumber < 0)
        StartAsStoryLevelOf(origin["level"].is_string() ? origin["level"].get<std::string>() : file.string());
    if (!(record->LevelNumber < 0 ? game.Load(file) : game.Load(record->LevelNumber)))
        return Refuse("the level of " + file.string());
    return game.Play(origin, output);
}

}
