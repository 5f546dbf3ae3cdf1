#include "playtest/script/Script.h"
#include "playtest/script/StoryWalk.h"

#include "boot/loading/Controllers.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "locale/LocaleController.h"
#include "maphud/variants/MenuSelect.h"

#include "story/LuaController.h"
#include "ui/system/ViewController.h"
#include "ui/system/WindowManager.h"
#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>

namespace playtest
{
namespace
{

using game::Controllers;

/// Plays the running cutscene through as a player would: a tap for each line and letter, a window's button, the first
/// look a menu offers, and the given name wherever the story asks for one.
void PlayThrough(Script& script, Arguments& arguments)
{
    const std::string name = arguments.Rest();
    if (name.empty())
        throw CommandFailed("a name is needed, for when the story asks for one");
    const auto& map = Controllers::locationMap();
    if (!map || !map->isReady || !Controllers::lua)
        throw CommandFailed("the map is not ready; start first");
    TapThroughStory(script, name, true);
}

/// The same at a reader's pace, keeping a picture of the screen before each tap in a folder, numbered on.
void FilmThrough(Script& script, Arguments& arguments)
{
    const std::string folder = arguments.Word();
    const std::string name = arguments.Rest();
    if (folder.empty() || name.empty())
        throw CommandFailed("a folder for the pictures and a name, for when the story asks for one, are needed");
    const auto& map = Controllers::locationMap();
    if (!map || !map->isReady || !Controllers::lua)
        throw CommandFailed("the map is not ready; start first");
    std::filesystem::create_directories(folder);
    TapThroughStory(script, name, true, std::filesystem::absolute(folder).string());
}

/// Closes what the map shows between the story's stages (a letter, an offer, a gift, a request to rate the game) as a
/// player who wants on with the story would: by its cross, or else its one button, or else a tap where it asks for one,
/// until no window stands open. The task book is left as it is.
void CloseWindows(Script& script, Arguments&)
{
    const auto& map = Controllers::locationMap();
    if (!map || !map->isReady)
        throw CommandFailed("the map is not ready; start first");
    constexpr int framesBetweenTaps = 30;
    for (int waited = 0;; waited += framesBetweenTaps)
    {
        const auto& windows = game::WindowManager::existing();
        const bool onlyTheBook = windows && windows->tasksWindow && !engine::FindComponent<game::ViewController>();
        if (!windows || (!windows->IsOpened(true) && !engine::FindComponent<game::ViewController>()) || onlyTheBook)
            return;
        if (waited > Script::patienceSeconds * 60)
            throw CommandFailed("a window on the map would not close");
        if (const auto close = engine::FindObject("Window/Close"))
            script.Click(script.ScreenPointOf(*close));
        else if (const auto button = engine::FindObject("Window/Button"))
            script.Click(script.ScreenPointOf(*button));
        // A view with neither asks for a tap: the day's rewards are collected so, the request for a rating skipped.
        else if (engine::FindComponent<game::ViewController>())
            script.Click(engine::Screen::size() / 2.0f);
        else
        {
            engine::Input::QueueKey(engine::KeyCode::Escape, true);
            engine::Input::QueueKey(engine::KeyCode::Escape, false);
            script.DeliverInput();
        }
        script.Step(framesBetweenTaps);
    }
}

/// Switches the game's language as the settings do, so that what follows shows in it.
void SwitchLanguage(Script& script, Arguments& arguments)
{
    const std::string code = arguments.Word();
    constexpr const char* codes[] = {"ru", "en", "de", "es", "fr"};
    for (int index = 0; index < static_cast<int>(std::size(codes)); ++index)
        if (code == codes[index])
        {
            game::LocaleController::instance().ChangeLanguage(static_cast<game::Locale>(index));
            script.Step();
            return;
        }
    throw CommandFailed("the game speaks ru, en, de, es and fr, not " + code);
}

/// Tells where a figure of the map stands: its area, its cell and its place, as a line of JSON.
void WhereIs(Script& script, Arguments& arguments)
{
    const std::string name = arguments.Word();
    const auto object = engine::FindObject(name);
    const auto figure = object ? object->GetComponent<game::CharacterBaseScriptController>() : nullptr;
    if (!figure)
        throw CommandFailed("no figure of the map is called " + name);
    const engine::Vec3 at = object->Position();
    script.output() << nlohmann::json{{"name", name},
                                      {"area", figure->currentMapName},
                                      {"cell", {figure->currentPoint.x, figure->currentPoint.y}},
                                      {"position", {at.x, at.y}}}
                           .dump()
                    << '\n';
}

const Commands storyRunCommands{
    {"playthrough", "NAME",
     "taps through the running cutscene as a player would, picking the first look offered and giving NAME when a name "
     "is asked for, until the map rests",
     PlayThrough},
    {"filmthrough", "FOLDER NAME",
     "taps through the running cutscene as playthrough does, at a reader's pace, keeping a picture before each tap in "
     "FOLDER",
     FilmThrough},
    {"closewindows", "", "closes the windows that the map shows, by their cross or their one button, as a player would",
     CloseWindows},
    {"whereis", "NAME", "prints the area, the cell and the place of a figure of the map, as a line of JSON", WhereIs},
    {"language", "CODE", "switches the game's language (ru, en, de, es or fr) as its settings do", SwitchLanguage},
};

}
}
