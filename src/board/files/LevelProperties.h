#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace pugi
{
class xml_node;
}

namespace game
{

/// Something in a level file that cannot be read. The loader logs it with the file's name, and the level doesn't start.
struct LevelFileError : std::runtime_error
{
    using runtime_error::runtime_error;
};

/// A custom property of a map, a board, a layer or an object.
struct LevelProperty
{
    /// The named properties of the element, in the order of the file.
    static std::vector<LevelProperty> AllOf(const pugi::xml_node& element);

    // These throw a `LevelFileError` for a value of another kind.
    int Integer() const;
    bool Boolean() const;

    std::string name;
    std::string value;
};

/// A numeric attribute; 0 when it is absent or empty. Throws a `LevelFileError` when it is no number.
double ReadNumberAttribute(const pugi::xml_node& element, const char* name);

}
