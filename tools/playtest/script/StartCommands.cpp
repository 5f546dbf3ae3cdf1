#include "playtest/script/Script.h"

#include "boot/loading/Controllers.h"
#include "boot/loading/SceneNames.h"
#include "boot/screens/GDPRConfirmScreen.h"
#include "boot/title/MainMenuCanvasController.h"
#include "engine/scene/Scene.h"
#include "map/LocationMapController.h"

namespace playtest
{
namespace
{

bool IsCoveredByLoading()
{
    return static_cast<bool>(engine::FindComponent<game::LoadingScreen>());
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
}

void BootToMap(Script& script, Arguments& arguments)
{
    using game::Controllers;
    BootToTitle(script, arguments);
    script.Click(script.ScreenPointOf(*script.Find("PlayButton")));
    script.StepUntil([] { return Controllers::locationMap() && Controllers::locationMap()->isReady && !IsCoveredByLoading(); },
                     "the map");
}

const Commands startCommands{
    {"title", "", "boots and agrees to the terms, until the title is ready", BootToTitle},
    {"start", "", "boots, agrees and passes the title, until the map is ready", BootToMap},
};

}
}
