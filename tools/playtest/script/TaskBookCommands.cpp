/*
 * Gives a script three commands over the story's windows: one opens the task book, one starts a
 * mission's next stage from its card, and one puts up a story window directly. The work goes
 * through the game's own window manager and simulated taps, and after each action the script steps
 * the game until the expected state shows. Starting a task builds on opening the book: views over
 * the map are cleared first, then the book must stand still, and only then is a card looked up and
 * tapped. A state that cannot be reached ends the command with CommandFailed.
 */
#include "playtest/script/Script.h"

#include "boot/bundles/Bundles.h"
#include "boot/loading/Controllers.h"
#include "boot/resources/LoadManager.h"
#include "boot/resources/LoadSettings.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "map/LocationMapCanvasController.h"
#include "map/LocationMapController.h"
#include "maphud/book/MenuTasksController.h"
#include "maphud/book/ViewMenuTaskBaseController.h"
#include "maphud/cards/MissionController.h"
#include "maphud/cards/WindowNewTaskController.h"
#include "maphud/days/FinishDayController.h"
#include "shop/WindowNoCrystals.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "story/LuaController.h"
#include "story/MissionList.h"
#include "story/missions/MissionNode.h"
#include "ui/system/ViewController.h"
#include "ui/system/WindowManager.h"
#include "ui/widgets/Scrolling.h"

#include <fmt/format.h>
#include <ostream>

namespace playtest
{
namespace
{

using namespace engine;

// Null both when no task window is up and when the window is of another type, so callers test one
// value for "no open book".
Ref<game::MenuTasksController> OpenBook()
{
    const auto& book = game::WindowManager::instance()->tasksWindow;
    return book ? book.As<game::MenuTasksController>() : nullptr;
}

/// Until the open book stands still on its page, with its cards in their places.
void WaitForBook(Script& script)
{
    script.StepUntil(
        [] {
            // The book is looked up anew on each check, so one that closes during the wait just
            // keeps the wait going instead of leaving a stale reference.
            const auto book = OpenBook();
            return book && book->IsLoad() && !book->isWait() && book->shownView() && book->shownView()->appeared();
        },
        "the task book");
    // The cards' own flights in end a little after the page counts as appeared.
    script.Step(30);
}

// The arguments are ignored, which lets RunTask call this after it has already read its own to the
// end.
void OpenTaskBook(Script& script, Arguments&)
{
    // As the task button: not while a story script runs, the new game's opening among them.
    script.StepUntil([] { return !game::Controllers::lua || game::Controllers::lua->isEnded(); }, "the story to rest");
    game::WindowManager::instance()->LaunchTasks(0, false);
    WaitForBook(script);
}

/// The card of a mission, by its id or by a word of its name.
Ref<game::MissionController> FindCard(const std::string& name)
{
    // The first match in the order of the page's children wins. An id must match whole, while a
    // description needs only to contain the text, case included: "12" finds mission 12, but also
    // an earlier card whose description contains "12". An empty name matches the first card that
    // has a mission.
    const auto book = OpenBook();
    const auto view = book ? book->shownView() : nullptr;
    if (!view || !view->content)
        return nullptr;
    for (const auto& child : view->content->Children())
        if (const auto card = child->GetComponent<game::MissionController>(); card && card->mission())
            if (std::to_string(card->mission()->id) == name || card->mission()->GetDescription().find(name) != std::string::npos)
                return card;
    return nullptr;
}

/// A view over the map (the request for a rating) goes by Escape, as by a tap outside it, before the book is opened:
/// the book would open under it, and its cards would take no tap.
void DismissViews(Script& script)
{
    constexpr int framesBetweenTries = 30;
    // The view is looked for before each try, so with none up no key is sent. That matters because
    // a stray Escape would reach whatever else listens for it.
    for (int waited = 0; engine::FindComponent<game::ViewController>(); waited += framesBetweenTries)
    {
        if (waited > Script::patienceSeconds * 60)
            throw CommandFailed("a view over the map would not go");
        // Press and release are queued together and delivered at once, so the key is not left held
        // for the next try.
        engine::Input::QueueKey(engine::KeyCode::Escape, true);
        engine::Input::QueueKey(engine::KeyCode::Escape, false);
        script.DeliverInput();
        script.Step(framesBetweenTries);
    }
}

void RunTask(Script& script, Arguments& arguments)
{
    // Takes the whole remainder, so a name may hold spaces.
    const std::string name = arguments.Rest();
    // The book that a day's end opens again may still be flying in.
    if (!OpenBook())
    {
        DismissViews(script);
        OpenTaskBook(script, arguments);
    }
    else
        WaitForBook(script);
    // Checked after the book has settled, which also covers a book that was already open and so
    // skipped DismissViews.
    if (engine::FindComponent<game::ViewController>())
        throw CommandFailed("a view stands over the task book, and the card of " + name + " would take no tap");
    const auto card = FindCard(name);
    if (!card)
        throw CommandFailed("the task book shows no task " + name);
    const auto button = card->GetComponentInChildren<game::ButtonScroll>();
    if (!button)
        throw CommandFailed("the card of " + name + " has no price button");
    // Mission, price and balance are read before the tap, since the tap may close the book and
    // spend the crystals. The failure message below then tells the balance that the tap was made
    // with.
    const auto mission = card->mission();
    const int price = mission->currentValue();
    const int crystals = game::PlayingData::instance().crystals();
    script.Click(script.ScreenPointOf(button->Owner()));
    // The card pays and closes the book for good; without the crystals it opens the window that says so instead.
    script.StepUntil([] { return !OpenBook() || engine::FindComponent<game::WindowNoCrystals>(); }, "the stage to start");
    if (engine::FindComponent<game::WindowNoCrystals>())
        throw CommandFailed(fmt::format("task {} costs {} crystals and the player has {}: the card opened the window of "
                                        "too few crystals, and no stage started",
                                        name, price, crystals));
    // The id is copied into the check, which runs on later steps when the card may be gone. Either
    // sign is enough: the game names this mission as the one with a paid stage, or a story script
    // is running.
    const auto started = [id = mission->GetID()] {
        const auto& lua = game::Controllers::lua;
        return game::GameState::GetPaidStageMission() == id || (lua && !lua->isEnded());
    };
    script.StepUntil(started, "the stage of " + name + " to start");
}

void ShowStoryWindow(Script& script, Arguments& arguments)
{
    const std::string what = arguments.Word();
    const auto& lua = game::Controllers::lua;
    const auto& map = game::Controllers::locationMap();
    // The story's canvas is preferred, then the map's. With neither, the windows below are created
    // without a parent.
    const auto mapCanvas = lua && lua->canvas ? lua->canvas : map ? map->canvas : nullptr;
    if (what == "day")
    {
        const int day = arguments.empty() ? game::MissionList::GetDay() : static_cast<int>(arguments.Integer());
        const auto source = game::LoadManager::instance()->LoadResource<game::FinishDayController>(
            game::LoadSettings::FirstRunOrBundle("FinishDay", game::Bundles::ui()));
        if (!source || !lua)
            throw CommandFailed("the map has no day-finished view");
        // The day is only passed to the view for display here; without a number it is the story's
        // current day.
        engine::Instantiate(source, mapCanvas ? mapCanvas->OwnerRef() : nullptr)->Launch(mapCanvas, day);
    }
    else if (what == "chapter")
        game::WindowManager::instance()->LaunchChapterFinish(game::MissionList::GetChapterByNumber(
            arguments.empty() ? game::MissionList::GetChapter() : static_cast<int>(arguments.Integer())));
    else if (what == "newtask")
    {
        const auto source = game::LoadManager::instance()->LoadResource<game::WindowNewTaskController>(
            game::LoadSettings::FirstRunOrBundle("WindowNewTask", game::Bundles::ui()));
        const auto parent = mapCanvas ? mapCanvas->OwnerRef() : nullptr;
        const auto missions = game::MissionList::GetCachedActiveMissions();
        // Both conditions are tested before the loop, so a failure leaves no card behind.
        if (!source || missions.empty())
            throw CommandFailed("there is no task to announce");
        for (std::size_t i = 0; i < missions.size(); ++i)
        {
            const auto card = engine::Instantiate(source, parent);
            card->Launch(*missions[i], 3.0f);
            // Each card learns its place and the total: three missions give (0, 3), (1, 3) and (2,
            // 3).
            card->Show(static_cast<int>(i), static_cast<int>(missions.size()));
        }
    }
    else
        throw CommandFailed("shows day [N], chapter [N] or newtask, not " + what);
    script.Step();
}

const Commands taskBookCommands{
    {"storywindow", "day [N]|chapter [N]|newtask", "shows the day-finished view, the chapter-finish window or the new-task cards",
     ShowStoryWindow},
    {"book", "", "opens the task book on its tasks, as the task button does, and waits until it stands open", OpenTaskBook},
    {"task", "NAME", "pays and starts a mission's next stage through its card (an id or a word of its name)", RunTask},
};

}
}
