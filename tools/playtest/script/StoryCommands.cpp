#include "playtest/script/Script.h"
#include "playtest/script/StoryWalk.h"

#include "boot/loading/Controllers.h"
#include "boot/loading/NavigationController.h"
#include "debug/DebugMode.h"
#include "debug/bot/BotDebug.h"
#include "debug/bot/PlayerBotController.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "level/tutorial/TutorialHintController.h"
#include "map/LocationMapController.h"
#include "maphud/LocationMapInterfaceController.h"
#include "maphud/variants/MenuSelect.h"
#include "shop/store/IAPController.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "story/LuaController.h"
#include "story/MissionList.h"
#include "story/missions/MissionNode.h"
#include "ui/system/ViewController.h"
#include "ui/system/WindowManager.h"

#include <filesystem>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <ostream>

namespace playtest
{
namespace
{

using game::Controllers;
using game::GameState;
using game::MissionList;

void RequireMap()
{
    const auto& map = Controllers::locationMap();
    if (!GameState::saveIsLoaded || !map || !map->isReady || !Controllers::lua)
        throw CommandFailed("the map is not ready; start first");
}

void PrintStory(Script& script, Arguments&)
{
    if (!GameState::saveIsLoaded)
        throw CommandFailed("no save is loaded; boot first");
    nlohmann::json missions = nlohmann::json::array();
    // The day's open tasks, whether or not the book has shown them yet.
    const std::vector<game::MissionNodePtr> open = MissionList::GetCachedActiveMissions();
    for (const auto& mission : open)
    {
        if (!mission)
            continue;
        nlohmann::json prices = nlohmann::json::array();
        for (const auto& stage : mission->stages)
            prices.push_back(stage.value);
        missions.push_back({{"id", mission->GetID()},
                            {"name", mission->GetDescription()},
                            {"stage", mission->GetCurrentStageOrCompleted()},
                            {"stages", mission->count()},
                            {"prices", prices}});
    }
    const auto& playing = game::PlayingData::instance();
    const nlohmann::json story{{"chapter", MissionList::GetChapter()},
                               {"day", MissionList::GetDay()},
                               {"stage", MissionList::GetStage()},
                               {"missions", missions},
                               {"rests", Controllers::lua && Controllers::lua->isEnded()},
                               {"crystals", playing.crystals()},
                               {"coins", playing.coins()}};
    script.output() << story.dump() << '\n';
}

/// The name that a tap-through gives where the story asks for one.
constexpr const char* defaultName = "Hazel";

/// Taps through the cutscene as a player would: each dialog line and each window on the way, until the map rests.
void SkipCutscene(Script& script, Arguments&)
{
    RequireMap();
    TapThroughStory(script, defaultName, false);
}

/// The last active object of that name whose parent is named so, below the object: the one drawn on top.
Ref<SceneObject> LastBelow(const Ref<SceneObject>& object, std::string_view parent, std::string_view name)
{
    if (!object || !object->ActiveInHierarchy())
        return nullptr;
    for (int child = object->ChildCount() - 1; child >= 0; --child)
        if (auto found = LastBelow(object->Child(child), parent, name))
            return found;
    if (object->Name() == name && object->Parent() && object->Parent()->Name() == parent)
        return object;
    return nullptr;
}

/// A window's "Window/NAME" as a player sees it: the newest window's, where one stands over another (the offer to play
/// on, and over it the word that no advert could be shown).
Ref<SceneObject> InTopWindow(std::string_view name)
{
    if (const auto& windows = game::WindowManager::existing())
    {
        const auto open = windows->entities();
        for (auto entity = open.rbegin(); entity != open.rend(); ++entity)
            if (const auto component = entity->As<engine::Component>())
                if (const auto found = LastBelow(component->OwnerRef(), "Window", name))
                    return found;
    }
    return engine::FindObject(std::string("Window/") + std::string(name));
}

/// Whether the newest window sells for money (the vault, an offer), whose button is a purchase.
bool TopWindowSells()
{
    const auto& windows = game::WindowManager::existing();
    if (!windows)
        return false;
    const auto open = windows->entities();
    for (auto entity = open.rbegin(); entity != open.rend(); ++entity)
        if (const auto component = entity->As<engine::Component>(); component && component->Owner().ActiveInHierarchy())
            return dynamic_cast<const game::IAPResult*>(component.Get()) != nullptr;
    return false;
}

/// Closes what the map shows on its own, outside the story (a new booster, a gift, the request for a rating), as a player
/// who wants on would: by its button, or by its cross where it has none, and a window that sells for money by its cross,
/// for one who wants on buys nothing; a view with neither goes as a tap outside it or Escape takes it. Answers whether
/// there was anything to close.
bool CloseWhatTheMapShows(Script& script)
{
    const auto accept = TopWindowSells() ? nullptr : InTopWindow("Button");
    if (accept)
        script.Click(script.ScreenPointOf(*accept));
    else if (const auto close = InTopWindow("Close"))
        script.Click(script.ScreenPointOf(*close));
    else if (engine::FindComponent<game::ViewController>())
    {
        engine::Input::QueueKey(engine::KeyCode::Escape, true);
        engine::Input::QueueKey(engine::KeyCode::Escape, false);
        script.DeliverInput();
    }
    else
        return false;
    return true;
}

/// The best-swap bot plays the story's next level through the real windows, and the game comes back to the map. A level
/// that a stage's cutscene has started is played where it stands.
void PlayNextLevel(Script& script, Arguments&)
{
    using namespace game;
    const auto inALevel = [] { return SceneController::instance() && SceneController::instance()->status; };
    const bool startedByTheStory = inALevel() || (GameState::saveIsLoaded && !Controllers::locationMap());
    if (!startedByTheStory)
    {
        RequireMap();
        script.StepUntil([&] { return StoryIsIdle() || inALevel(); }, "the story to rest");
    }
    const bool levelOn = startedByTheStory || inALevel();
    DebugMode::enableStatus = true;
    PlayerBotController::mode = PlayerBotController::Mode::Unattended;
    BotDebug::isBot = true;
    BotDebug::currentLevel = BotLevel::Professional;
    BotDebug::canMakeMovesIfNonStatic = false;
    BotDebug::Repeats = 0;

    const int level = levelOn ? NavigationController::lastLevel : PlayingData::instance().currentLevel();
    if (!levelOn)
    {
        script.StepUntil(
            [] {
                const auto& button = Controllers::locationMap()->playButton;
                return button && button->visible;
            },
            "the play button");
        script.Step(30);
        script.Click(script.ScreenPointOf(*script.Find("PlayButton")));
        script.StepUntil([] { return static_cast<bool>(engine::FindObject("Window/Button")); }, "the play window");
        script.Step(30);
        script.Click(script.ScreenPointOf(*script.Find("Window/Button")));
    }
    script.StepUntil(inALevel, "the level");
    constexpr int longestLevelSeconds = 15 * 60;
    script.StepUntil([] { return !SceneController::instance() || SceneController::instance()->status->isEnd(); },
                     "the level's end", longestLevelSeconds);
    bool won = SceneController::instance() && SceneController::instance()->status->isSuccess();

    // Taps through the ending's windows, away from their offers, until the map is back.
    const engine::Vec2 tap{engine::Screen::size().x / 2.0f, engine::Screen::size().y * 0.9f};
    constexpr int framesBetweenTaps = 30;
    bool tookTheLessonsMoves = false;
    for (int waited = 0; !(Controllers::locationMap() && Controllers::locationMap()->isReady && StoryIsIdle());
         waited += framesBetweenTaps)
    {
        if (waited > 3 * Script::patienceSeconds * 60)
            throw CommandFailed("the level did not give the map back");
        // Moves played on may still win it.
        if (const auto scene = SceneController::instance(); scene && scene->status)
            won = scene->status->isSuccess();
        // In the level, its ending's windows, the one on top first: a lost level's offers to play on are declined by
        // their close button, except where a lesson covers it and asks for the free moves that it gives, which are
        // taken once; an offer that comes again, or whatever it leads to (an advert that cannot be shown), is closed.
        // Back on the map, what the map shows on the way back (a new booster, a gift) is closed by its button, or by its
        // cross where it has none, as a player would.
        const auto close = won ? nullptr : InTopWindow("Close");
        const auto accept = InTopWindow("Button");
        if (SceneController::instance() && close && accept && !tookTheLessonsMoves &&
            engine::FindComponent<TutorialHintController>())
        {
            tookTheLessonsMoves = true;
            script.Click(script.ScreenPointOf(*accept));
        }
        else if (SceneController::instance() && close)
            script.Click(script.ScreenPointOf(*close));
        else if (SceneController::instance())
            script.Click(tap);
        else
            CloseWhatTheMapShows(script);
        script.Step(framesBetweenTaps);
    }
    // Back from a stage's level, the stage's run goes on on the map and gives it back in its turn; what the map shows
    // once it has (the request for a rating after a level won at the first try) is closed as on the way back.
    if (levelOn)
    {
        constexpr int restingFramesWanted = 60;
        int restingFrames = 0;
        for (int waited = 0; restingFrames <= restingFramesWanted; ++waited)
        {
            if (waited > Script::patienceSeconds * 60)
                throw CommandFailed("the stage did not go on after its level");
            restingFrames = StoryIsIdle() ? restingFrames + 1 : 0;
            if (restingFrames == 0 && waited % framesBetweenTaps == 0 && Controllers::lua && Controllers::lua->isEnded())
                CloseWhatTheMapShows(script);
            script.Step();
        }
    }
    BotDebug::isBot = false;
    PlayerBotController::mode = PlayerBotController::Mode::Attended;
    script.output() << nlohmann::json{{"level", level}, {"result", won ? "won" : "lost"}}.dump() << '\n';
}

const Commands storyCommands{
    {"story", "",
     "prints the chapter, the day, the open missions with their stages and prices, the crystals and the coins, as a line of JSON",
     PrintStory},
    {"play", "", "the best-swap bot plays the next level to its end through the real windows, back to the map", PlayNextLevel},
    {"skip", "", "taps through the running cutscene and the windows it opens, as a player can, until the map rests",
     SkipCutscene},
};

}

bool StoryIsIdle()
{
    const auto& windows = game::WindowManager::existing();
    // A view stands over the map whether or not the window manager lists it: the request for a rating is shown unlisted.
    if (engine::FindComponent<game::ViewController>())
        return false;
    const bool onlyTheBook = windows && windows->tasksWindow && !windows->isLoadingUiEntity;
    return Controllers::lua && Controllers::lua->isEnded() && (!(windows && windows->IsOpened(true)) || onlyTheBook);
}

void TapThroughStory(Script& script, const std::string& name, bool byCross, const std::string& pictures)
{
    // A reader takes a little longer over each line than a player who only wants on.
    const int framesBetweenTaps = pictures.empty() ? 20 : 45;
    constexpr long long patienceFrames = 4LL * Script::patienceSeconds * 60;
    const auto canvas = script.Find("Canvas");
    if (!canvas)
        throw CommandFailed("the map has no canvas to tap");
    const engine::Vec2 middle = script.ScreenPointOf(*canvas);
    int picture = 0;
    for (long long waited = 0; !StoryIsIdle(); waited += framesBetweenTaps)
    {
        // A stage that starts a level leaves the map: the level is the player's to play (play), the taps end here.
        if (!Controllers::locationMap() || game::SceneController::instance())
            return;
        if (waited > patienceFrames)
            throw CommandFailed("the cutscene did not end");
        if (!pictures.empty())
            Files::WriteAtomically(std::filesystem::path(pictures) / fmt::format("{:03}.png", ++picture),
                                   Screen::Capture().EncodeToPng(), Files::Durability::Lazy);
        // A choice of looks on the way is made as the player would: the look the menu offers first.
        const auto& windows = game::WindowManager::existing();
        if (const auto menu = windows ? windows->selectWindow.As<game::MenuSelect>() : nullptr)
        {
            menu->Select();
            script.Step(framesBetweenTaps);
            continue;
        }
        // A name asked for on the way is given as the player would: typed, and sent by the window's button.
        if (const auto field = engine::FindObject("WindowEnterName(Clone)/Window/Field"))
        {
            script.Click(script.ScreenPointOf(*field));
            engine::Input::QueueText(name);
            script.DeliverInput();
            if (const auto button = engine::FindObject("WindowEnterName(Clone)/Window/Button"))
                script.Click(script.ScreenPointOf(*button));
            script.Step(framesBetweenTaps);
            continue;
        }
        // A window on the way (the chapter's rewards, a new task) goes by its cross when asked, else by its button;
        // the rest by a tap.
        const auto close = byCross ? engine::FindObject("Window/Close") : nullptr;
        if (close)
            script.Click(script.ScreenPointOf(*close));
        else if (const auto button = engine::FindObject("Window/Button"))
            script.Click(script.ScreenPointOf(*button));
        else
            script.Click(middle);
        script.Step(framesBetweenTaps);
    }
}

}
