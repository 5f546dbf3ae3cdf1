#pragma once

#include <functional>
#include <string>
#include <vector>

/// Files that the build makes from the content as a whole, once every pack has loaded without fault, and adds to their
/// bundle when the content has it.
namespace engine::DerivedFiles
{

struct File
{
    std::string pack;
    /// Its path in the pack: "CutscenesChangesMap.json".
    std::string path;
    /// Reads what it needs through the open packs; throws a ContentError for content that it cannot derive from.
    std::function<std::string()> make;
};

/// Registers a file; a source file of the game does it as it starts, as classes register themselves.
void Add(File file);
const std::vector<File>& All();

}
