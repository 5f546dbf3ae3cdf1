#pragma once

#include "core/Game.h"
#include "engine/assets/Assets.h"
#include "engine/base/Console.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace support
{

/// Opens a pack of the given files under this name.
std::shared_ptr<engine::AssetPack> OpenPack(const std::string& name, std::map<std::string, std::string> files);
/// Loads a template from its text.
engine::Ref<engine::SceneObject> LoadTemplate(const std::string& json);

/// Steps until the condition holds; false when it hasn't after so many seconds of play.
bool StepUntil(const std::function<bool()>& condition, float seconds = 60.0f);
/// Runs a first life of the game in a process of its own, which ends as the game does when the player closes it; whether
/// that life did what it was asked and the process ended well.
bool LivesInAProcessOfItsOwn(const std::function<bool()>& life);
void StepSeconds(float seconds);

/// Collects the engine's log while it exists. Exceptions logged meanwhile are expected, and don't fail the test.
class LogWatch
{
public:
    LogWatch();
    ~LogWatch();

    /// All lines so far, one below the other.
    std::string text;
    int exceptions = 0;
    int errors = 0;

private:
    engine::Subscription subscription;
};

}
