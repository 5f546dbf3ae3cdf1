#include "playtest/script/Script.h"

#include "boot/loading/Controllers.h"
#include "boot/title/MainMenuCanvasController.h"
#include "cutscenes/timeline/TimelineController.h"
#include "engine/assets/Assets.h"
#include "engine/describe/Template.h"
#include "engine/platform/Files.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "playtest/script/ChapterTexts.h"
#include "story/LuaController.h"

// Starts a cutscene as a task plays it and hands the script back at once, so that the lines after it can wait, tap and
// take pictures while the scene plays.

namespace playtest
{
namespace
{

using namespace engine;

/// A timeline file of the disk plays in a copy of its own, bound as a task's scene binds; a cutscene of the content goes
/// through the story's runner, in the texts of its chapter.
void StartScene(Script& /*script*/, Arguments& arguments)
{
    const std::string name = arguments.Word();
    const std::string area = arguments.empty() ? "01_Area" : arguments.Word();
    const auto& lua = game::Controllers::lua;
    if (!lua)
        throw CommandFailed("scene wants a started map");
    if (const auto text = Files::Read(name))
    {
        const auto holder = SceneObject::Create("Scene");
        const auto director = holder->AddComponent<PlayableDirector>();
        director->timeline = TimelineAsset::Read(Data::Parse(*text, name), name);
        holder->AddComponent<game::TimelineController>();
        lua->SetIsEnded(false);
        lua->currentMapName = area;
        lua->SetCurrentInstantiatedCutscene(director);
        director->Play();
        return;
    }
    const auto cutscene = Assets::Find<Template>(name);
    if (!cutscene)
        throw CommandFailed("scene wants a timeline file or a cutscene of the content, such as chapter1/S101_0");
    lua->StartCoroutine(RunCutsceneInItsChapter(cutscene, name, area));
}

/// On the title, as its button for the intro does.
void PlayIntro(Script& /*script*/, Arguments& /*arguments*/)
{
    const auto title = FindComponent<game::MainMenuCanvasController>();
    if (!title)
        throw CommandFailed("intro wants the title: run title first");
    title->LaunchIntro();
}

const Commands sceneCommands{
    {"scene", "FILE|CUTSCENE [AREA]",
     "starts a timeline file or a cutscene of the content on the started map as a task plays it, and goes on with the "
     "script at once",
     StartScene},
    {"intro", "", "plays the intro on the title, as its button does, and goes on with the script at once", PlayIntro},
};

}
}
