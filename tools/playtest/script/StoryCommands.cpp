#include "playtest/script/Script.h"

#include "boot/loading/Controllers.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "map/LocationMapController.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "story/LuaController.h"
#include "story/MissionList.h"
#include "story/missions/MissionNode.h"
#include "ui/system/WindowManager.h"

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

bool StoryIsIdle()
{
    const auto& windows = game::WindowManager::existing();
    return Controllers::lua && Controllers::lua->isEnded() && !(windows && windows->IsOpened(true));
}

void PrintStory(Script& script, Arguments&)
{
    if (!GameState::saveIsLoaded)
        throw CommandFailed("no save is loaded; boot first");
    nlohmann::json missions = nlohmann::json::array();
    for (const auto& mission : MissionList::GetAllActiveMission())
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
    const nlohmann::json story{{"chapter", MissionList::GetChapter()}, {"day", MissionList::GetDay()},
                               {"stage", MissionList::GetStage()},     {"missions", missions},
                               {"crystals", playing.crystals()},       {"coins", playing.coins()}};
    script.output() << story.dump() << '\n';
}

/// Taps through the cutscene as a player would: each dialog line and each window on the way, until the map rests.
void SkipCutscene(Script& script, Arguments&)
{
    RequireMap();
    constexpr int framesBetweenTaps = 20;
    constexpr long long patienceFrames = 4LL * Script::patienceSeconds * 60;
    const auto canvas = script.Find("Canvas");
    if (!canvas)
        throw CommandFailed("the map has no canvas to tap");
    const engine::Vec2 middle = script.ScreenPointOf(*canvas);
    for (long long waited = 0; !StoryIsIdle(); waited += framesBetweenTaps)
    {
        if (waited > patienceFrames)
            throw CommandFailed("the cutscene did not end");
        script.Click(middle);
        script.Step(framesBetweenTaps);
    }
}

const Commands storyCommands{
    {"story", "",
     "prints the chapter, the day, the open missions with their stages and prices, the crystals and the coins, as a line of JSON",
     PrintStory},
    {"skip", "", "taps through the running cutscene and the windows it opens, as a player can, until the map rests",
     SkipCutscene},
};

}
}
