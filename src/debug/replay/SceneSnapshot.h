#pragma once

#include <string>
#include <vector>

/// The state of the game as a replay file shows it to whoever looks into a fault. The game never reads it.
namespace game::SceneSnapshot
{

/// The running level as JSON; "null" outside a level.
std::string SceneJson();
/// "Host > routine" for every tracked routine.
std::vector<std::string> RunningCoroutines();

}
