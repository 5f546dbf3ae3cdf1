/*
 * Plays the game with random input for a number of steps and reports what was reached. Each round
 * of the loop makes one action, lets a random number of frames pass and then checks that the game
 * still responds. The actions draw from a generator seeded apart from the game's own, and a
 * failure thrown anywhere in the loop ends the play but not the report. Scene changes are counted
 * by a subscription, windows and moves by comparing the state between two checks.
 */
#include "playtest/script/runs/Monkey.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/gems/GemController.h"
#include "board/turn/TurnController.h"

#include "boot/loading/SceneNames.h"
#include "debug/bot/BotDebug.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Calendar.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "level/tutorial/TutorialSceneController.h"
#include "playtest/script/Script.h"
#include "ui/dialogs/WindowQuitGameController.h"
#include "ui/system/WindowManager.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace playtest
{
namespace
{

using namespace game;

/// With nothing to show for this long, the game no longer answers.
constexpr std::uint64_t longestSilenceFrames = std::uint64_t{180} * Time::stepsPerSecond;

// The dice must be the sole source of chance in here: a draw from the game's generators would
// shift what the game itself draws.
class Monkey
{
public:
    // The complement gives a sequence other than the one that the game's generators get from the
    // same seed.
    explicit Monkey(std::uint32_t seed) : dice(~seed) {}

    void Play(std::uint64_t frames)
    {
        // Subscribed before the first load, so that the start scene is counted too. The handle is
        // held for the whole of Play, as the callback uses this object.
        const auto watch = Scenes::OnActiveChanged().Subscribe([this] {
            ++scenes[Scenes::Active().Name()];
            lastAnswer = Time::Step();
        });
        Scenes::Load(SceneNames::start);
        // Should the monkey leave all the same, its game has ended.
        while (Time::Step() < frames && !Application::isQuitting())
        {
            Act();
            // One wait in four is long, up to 59 frames, and the others take 1 to 7, so input
            // lands both in the middle of animations and after them. The last wait may run a
            // little past the requested frames.
            script.Step(dice.Range(0, 4) == 0 ? dice.Range(1, 60) : dice.Range(1, 8));
            CheckForAnswer();
        }
    }

    nlohmann::ordered_json Report() const
    {
        // The step actually reached, which after a failure or a quit is lower than the one asked
        // for.
        return {{"frames", Time::Step()},
                {"scenes", scenes},
                {"windows", windows},
                {"moves", moves},
                {"quit", Application::isQuitting()}};
    }

private:
    // The order matters: the quit question is answered before anything else, then a name field may
    // be filled, and only then is a habit drawn.
    void Act()
    {
        // Leaving would end the game, and with it the monkey's play long before its frames: it always stays.
        if (const auto question = FindComponent<WindowQuitGameController>(); question && question->IsActiveAndEnabled())
            if (const auto stay = question->Owner().Find("Buttons/No"))
            {
                script.Click(script.ScreenPointOf(*stay));
                return;
            }
        // A name that the story asks for is typed now and then, as any player would; taps alone never give one.
        if (const auto field = engine::FindObject("WindowEnterName(Clone)/Window/Field"); field && dice.Range(0, 8) == 0)
        {
            script.Click(script.ScreenPointOf(*field));
            Input::QueueText(dice.Range(0, 2) == 0 ? "Io" : "Marigold");
            script.DeliverInput();
            return;
        }
        struct Habit
        {
            int weight;
            void (Monkey::*act)();
        };
        // Pure chance would hardly ever hit a button or make a match.
        static constexpr std::array<Habit, 7> habits{{{110, &Monkey::MakeMove},
                                                      {30, &Monkey::PressControl},
                                                      {28, &Monkey::TapAnywhere},
                                                      {27, &Monkey::SwipeAnywhere},
                                                      {2, &Monkey::PressEscape},
                                                      {2, &Monkey::Resize},
                                                      {1, &Monkey::WaitForLives}}};
        int total = 0;
        for (const Habit& habit : habits)
            total += habit.weight;
        // A weighted draw: the weights add up to 200, so this is 0 to 199, and each habit takes
        // its weight off until the rest is negative. A draw of 150 leaves 40 after MakeMove and 10
        // after PressControl, and TapAnywhere takes it below zero. Since the draw is below the
        // total, a habit is always found.
        int draw = dice.Range(0, total);
        (this->*std::ranges::find_if(habits, [&draw](const Habit& habit) { return (draw -= habit.weight) < 0; })->act)();
    }

    Vec2 AnyPoint()
    {
        // The screen's size is read for each point, because Resize changes it during play.
        const int x = dice.Range(0, Screen::width());
        return {x, dice.Range(0, Screen::height())};
    }

    void Drag(Vec2 from, Vec2 to)
    {
        // Only the start must lie on the screen; a swipe may end beyond its edge.
        if (Rect::Between({}, Screen::size()).Contains(from))
            script.Drag(from, to);
    }

    void TapAnywhere() { script.Click(AnyPoint()); }

    void SwipeAnywhere()
    {
        const Vec2 from = AnyPoint();
        // The reach is at most a quarter of the screen's height: 300 pixels on a screen 1200 high.
        Drag(from, from + dice.InsideUnitCircle() * Screen::size().y / 4.0f);
    }

    void PressControl()
    {
        std::vector<Vec2> controls;
        for (const auto& component : FindComponents<Component>())
            if (component.Is<PressHandler>() && component->IsActiveAndEnabled() && component->GetComponentInParent<Canvas>())
                controls.push_back(script.ScreenPointOf(component->Owner()));
        if (controls.empty())
            return;
        const Vec2 point = controls[dice.Index(controls.size())];
        // A drag without length rather than a Click, so that a control lying off the screen is
        // passed over by the check in Drag.
        Drag(point, point);
    }

    void MakeMove()
    {
        // A third of the tries follow a lesson. If there is none, or it offers nothing to do, the
        // ordinary search goes on.
        if (dice.Range(0, 3) == 0 && FollowLesson())
            return;
        const auto& level = SceneController::instance();
        Vec2i target{};
        const auto move = level && level->status->isReady() ? level->FindMoves(target) : SceneController::Gems();
        if (move.empty())
            return;
        // With two gems, the last is dragged onto the cell of the first. With any other number, it
        // goes to the target that FindMoves filled in.
        const auto cell = level->currentBoard()->GetCell(move.size() == 2 ? move.front()->coordinates() : target);
        if (cell)
            Drag(script.ScreenPointOf(move.back()->Owner()), script.ScreenPointOf(cell->Owner()));
    }

    /// A lesson that waits for its marked swap lets no other move through, and chance alone may not find that swap in
    /// minutes; a player follows the hint. A lone marked cell is tapped twice.
    bool FollowLesson()
    {
        // Returns true only when input was sent, so that MakeMove knows whether its turn is used
        // up.
        const auto lesson = SceneController::instance().As<TutorialSceneController>();
        if (!lesson || !lesson->isCanTakeMove || !lesson->status->isReady())
            return false;
        // With the mortar raised, the lesson waits for a tap on what it marks.
        const bool aims = lesson->status->isMortar();
        std::vector<Ref<CellController>> marked;
        for (const auto& cell : lesson->currentBoard()->AllCells())
            if (aims
                    ? lesson->IsThereMarkerWithCoordintaes(cell->coordinates().x, cell->coordinates().y)
                    : static_cast<bool>(lesson->GetChangeableMarkerWithCoordinates(cell->coordinates().x, cell->coordinates().y)))
                marked.push_back(cell);
        if (aims && !marked.empty())
        {
            script.Click(script.ScreenPointOf(marked.front()->Owner()));
            return true;
        }
        for (const auto& from : marked)
            for (const auto& to : marked)
                if (TurnController::AreCoordsNeighbours(from->coordinates(), to->coordinates()))
                {
                    Drag(script.ScreenPointOf(from->Owner()), script.ScreenPointOf(to->Owner()));
                    return true;
                }
        // No marked cell, or several without a neighbouring pair, gives nothing to follow.
        if (marked.size() != 1)
            return false;
        script.Click(script.ScreenPointOf(marked.front()->Owner()));
        script.Step(dice.Range(1, 8));
        script.Click(script.ScreenPointOf(marked.front()->Owner()));
        return true;
    }

    void PressEscape()
    {
        Input::QueueKey(KeyCode::Escape, true);
        Input::QueueKey(KeyCode::Escape, false);
        script.DeliverInput();
    }

    void Resize()
    {
        const int width = dice.Range(640, 2560);
        Screen::SetSize(width, dice.Range(480, 1440));
    }

    // Draws 1 to 59 minutes and moves the calendar by them at once, instead of playing the wait
    // out in frames.
    void WaitForLives() { Calendar::Advance(TimeSpan::FromMinutes(dice.Range(1, 60))); }

    /// An answer is a new scene, a move, or a window that opens or closes. The settings tray and the like are none, so that
    /// a board that has stopped taking moves is noticed.
    void CheckForAnswer()
    {
        // The manager's instance is asked only once a manager has been found, as a scene may have
        // none.
        const bool isWindowOpen = FindComponent<WindowManager>() && WindowManager::instance()->IsOpened(false);
        // The game's counter can fall, and then the difference counts as zero: from 12 back to 0
        // gives -12, hence no moves. The exchange still stores the 0, so the next move is counted
        // again.
        const int newMoves = std::max(0, BotDebug::WholeMoves - std::exchange(countedMoves, BotDebug::WholeMoves));
        const bool hasWindowChanged = std::exchange(wasWindowOpen, isWindowOpen) != isWindowOpen;
        // Only openings are counted, though a closing is an answer too. A window replaced by
        // another between two checks goes unnoticed.
        windows += hasWindowChanged && isWindowOpen;
        moves += newMoves;
        if (hasWindowChanged || newMoves > 0)
            lastAnswer = Time::Step();
        if (Time::Step() - lastAnswer > longestSilenceFrames)
            throw CommandFailed("the game no longer answers");
    }

    Random dice;
    Script script;
    std::uint64_t lastAnswer = 0;
    bool wasWindowOpen = false;
    int countedMoves = 0;
    std::map<std::string, int> scenes;
    int windows = 0;
    int moves = 0;
};

}

// The generators are seeded before the monkey loads the first scene, so the same seed starts them
// from the same state.
Verdict PlayAsMonkey(std::uint32_t seed, int frames, std::ostream& output)
{
    Random::Play().Seed(seed);
    Random::Looks().Seed(seed);
    Random::Life().Seed(seed);
    Monkey monkey(seed);
    Verdict verdict = passed;
    try
    {
        monkey.Play(frames);
    }
    catch (const std::exception& problem)
    {
        std::cerr << "playtest: in step " << Time::Step() << ", in the scene " << Scenes::Active().Name() << ": "
                  << problem.what() << '\n';
        verdict = failed;
    }
    // Printed after a failure as well, with the counts up to the step that failed.
    output << monkey.Report().dump() << '\n' << std::flush;
    return verdict;
}

}
