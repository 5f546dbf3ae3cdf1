#pragma once

#include "cutscenes/timeline/TimelineController.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/PlayableDirector.h"

#include <string>

namespace support
{

/// A cutscene of a test pack on an object of its own, with the director and the controller that a task's run gives it.
struct TestCutscene
{
    engine::Ref<engine::SceneObject> object;
    engine::Ref<engine::PlayableDirector> director;
    engine::Ref<game::TimelineController> controller;

    /// Holds the story as running, as a task's run holds it, so that the scene's walks count their time, and plays.
    void Play() const;
};

/// Puts the named timeline on a new object with its controller and steps until the controller is ready, without
/// playing it. Without a ready controller after a second of play the result's controller is empty.
TestCutscene OpenCutscene(const std::string& timeline);

}
