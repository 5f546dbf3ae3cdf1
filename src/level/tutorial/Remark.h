#pragma once

#include <string>

namespace pugi
{
class xml_node;
}

namespace game
{

/// One text of a tutorial, with where and when it shows.
class Remark
{
public:
    /// Reads a property of a level file's layer of tutorial markers.
    explicit Remark(const pugi::xml_node& property);

    /// Loads the texts of the current language, unless they are there.
    static void InitRemarks();

    /// The step that it belongs to.
    int tag = 0;
};

}
