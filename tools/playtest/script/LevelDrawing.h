#pragma once

#include "playtest/script/LevelSketch.h"

namespace playtest
{

/// Reads levels that are drawn as text (docs/levels.md has the format), by name. Throws with the number of a faulty line.
std::map<std::string, LevelSketch> ReadLevelDrawings(const std::string& text);

}
