/*
 * Sets up a cutscene from a timeline asset and plays it. OpenCutscene builds the object and waits
 * for its controller; Play comes after that.
 */
#include "support/TestCutscene.h"

#include "boot/loading/Controllers.h"
#include "engine/assets/Assets.h"
#include "engine/timeline/TimelineAsset.h"
#include "story/LuaController.h"
#include "support/Support.h"

namespace support
{

void TestCutscene::Play() const
{
    game::Controllers::lua->SetIsEnded(false);
    director->Play();
}

TestCutscene OpenCutscene(const std::string& timeline)
{
    TestCutscene scene;
    // "map/Looks" names the object "Looks"; without a slash, rfind's npos plus one wraps to 0 and
    // the whole name stays.
    scene.object = engine::SceneObject::Create(timeline.substr(timeline.rfind('/') + 1));
    scene.director = scene.object->AddComponent<engine::PlayableDirector>();
    scene.director->timeline = engine::Assets::Find<engine::TimelineAsset>(timeline);
    const auto controller = scene.object->AddComponent<game::TimelineController>();
    if (!StepUntil([&] { return controller->initialized(); }, 1))
        return scene;
    scene.controller = controller;
    return scene;
}

}
