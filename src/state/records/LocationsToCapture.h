#pragma once

#include <string>
#include <vector>

namespace game
{

/// The areas whose objects changed since their objects were last captured into the save. A save of the records clears an
/// area's changed mark when it writes the file, which may come before the capture; this list is the capture's own.
namespace LocationsToCapture
{
void Add(const std::string& area);
void Remove(const std::string& area);
/// The areas waiting, and none after.
std::vector<std::string> Take();
}

}
