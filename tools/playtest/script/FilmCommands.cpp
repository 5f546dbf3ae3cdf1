#include "playtest/script/Script.h"

#include "boot/loading/Controllers.h"
#include "engine/assets/Assets.h"
#include "engine/describe/Template.h"
#include "engine/platform/Files.h"
#include "engine/render/Screen.h"
#include "engine/routine/Time.h"
#include "playtest/script/ChapterTexts.h"
#include "story/LuaController.h"

#include <cmath>
#include <filesystem>
#include <fmt/format.h>

// Films a cutscene of the content on the started map, played as the story plays a task's scene: the interface away, the
// figures it does not name out of sight, its lines in its chapter's texts.

namespace playtest
{
namespace
{

using namespace engine;
constexpr int filmPicturesPerSecond = 30;

void Film(Script& script, Arguments& arguments)
{
    const float seconds = arguments.Number();
    const std::filesystem::path folder = std::filesystem::absolute(arguments.Word());
    const std::string name = arguments.Word();
    const std::string area = arguments.empty() ? "01_Area" : arguments.Word();
    const auto cutscene = Assets::Find<Template>(name);
    if (!cutscene || !game::Controllers::lua)
        throw CommandFailed("film wants a started map and a cutscene of the content, such as intro/Arrival");
    if (!(seconds > 0.0f))
        throw CommandFailed("film wants a length in seconds");
    std::filesystem::create_directories(folder);
    game::Controllers::lua->StartCoroutine(RunCutsceneInItsChapter(cutscene, name, area));
    // The film begins once the map's buttons have gone.
    script.Step(Time::stepsPerSecond / 2);
    const int pictures = static_cast<int>(std::lround(seconds * filmPicturesPerSecond));
    for (int picture = 1; picture <= pictures; ++picture)
    {
        script.Step(Time::stepsPerSecond / filmPicturesPerSecond);
        Files::WriteAtomically(folder / fmt::format("{:05}.png", picture), Screen::Capture().EncodeToPng(),
                               Files::Durability::Lazy);
    }
}

const Commands filmCommands{
    {"film", "SECONDS FOLDER CUTSCENE [AREA]",
     "plays a cutscene of the content on the started map as a task plays it, and saves 30 pictures a second into FOLDER", Film},
};

}
}
