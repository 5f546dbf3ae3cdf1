#include "playtest/script/Script.h"

#include "boot/loading/Controllers.h"
#include "boot/loading/SceneNames.h"
#include "boot/screens/GDPRConfirmScreen.h"
#include "boot/title/MainMenuCanvasController.h"
#include "cutscenes/StartMovieController.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "map/LocationMapController.h"
#include "maphud/LocationMapInterfaceController.h"
#include "state/GameState.h"
#include "story/LuaController.h"
#include "ui/system/ViewController.h"
#include "ui/system/WindowManager.h"

namespace playtest
{
namespace
{

bool IsCoveredByLoading()
{
    return static_cast<bool>(engine::FindComponent<game::LoadingScreen>());
}

/// A new game opens with the intro; two taps skip it, as a player may.
void SkipTheIntro(Script& script)
{
    if (!engine::FindComponent<game::StartMovieController>())
        return;
    const engine::Vec2 middle(static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 2);
    script.Click(middle);
    script.Step();
    script.Click(middle);
    script.StepUntil([] { return !engine::FindComponent<game::StartMovieController>(); }, "the end of the intro");
}

void BootToTitle(Script& script, Arguments&)
{
    using namespace game;
    Scenes::Load(SceneNames::start);
    script.Step();
    if (const auto consent = FindComponent<GDPRConfirmScreen>())
    {
        script.StepUntil([&] { return consent->loadedSelf; }, "the consent screen");
        script.Click(script.ScreenPointOf(*script.Find("Agree")));
    }
    script.StepUntil(
        [] {
            const auto title = FindComponent<MainMenuCanvasController>();
            return title && !title->isAnimated() && !IsCoveredByLoading();
        },
        "the title");
    SkipTheIntro(script);
}

void BootToMap(Script& script, Arguments& arguments)
{
    using game::Controllers;
    BootToTitle(script, arguments);
    script.Click(script.ScreenPointOf(*script.Find("PlayButton")));
    script.StepUntil([] { return Controllers::locationMap() && Controllers::locationMap()->isReady && !IsCoveredByLoading(); },
                     "the map");
    // A new game opens with the manor waking; the player meets the map once it has played and the play button is back.
    script.StepUntil(
        [] {
            const auto& map = *Controllers::locationMap();
            const bool opening = game::GameState::isNewGame() || (Controllers::lua && !Controllers::lua->isEnded());
            // A day's end that a quit cut short comes back first, and waits for the player in its book or its view.
            const auto& windows = game::WindowManager::existing();
            if (!game::GameState::isNewGame() && windows &&
                (windows->tasksWindow || engine::FindComponent<game::ViewController>()))
                return true;
            const auto& play = map.playButton;
            return !opening && (!play || !play->rect || (play->visible && play->rect->anchoredPosition() == play->startPosition));
        },
        "the opening of the map");
}

const Commands startCommands{
    {"title", "", "boots and agrees to the terms, until the title is ready, and skips the intro of a new game", BootToTitle},
    {"start", "", "boots, agrees and passes the title, until the map is ready and a new game's opening has played", BootToMap},
};

}
}
