#pragma once

#include "core/geometry/PointInArray.h"

#include <string>
#include <vector>

namespace engine
{
template <class T>
class XmlFields;
}

namespace game
{

/// The parameters of one story command. Timeline tracks fill the few that their command reads; a legacy script fills
/// them from its XML.
struct ActionScript
{
    static void DescribeXml(engine::XmlFields<ActionScript>& x);

    /// A cell (x, y), or, when xU and yU are both set, the existing cell nearest that world point in `parent`'s area,
    /// else `mapName`'s.
    PointInArray pointInArray() const;

    /// "Map", "Main", "Character", "Player" or "Effects", as written.
    std::string module;
    /// Compared lower-cased.
    std::string action;
    /// A character by name or id, an object, an area or a global variable.
    std::string name;
    /// A second object: a target, a door's pair, the centre of a black-out or of a fog circle.
    std::string targetName;
    std::string emoji;
    std::string body;
    int x = 0;
    int y = 0;
    float xU = 0.0f;
    float yU = 0.0f;
    float radius = 0.0f;
    /// Coins, a percentage, a speed divider, a global int.
    int value = 0;
    bool boolValue = false;
    bool additionalBoolValue = false;
    int id = 0;
    /// An asset, animation, variant or effect.
    std::string resourceName;
    std::string parent;
    std::string mapName;
    /// An option, often a comma-separated list of objects.
    std::string parametr;
    /// The idle animation of an effect.
    std::string tag;
    bool animated = false;
    float seconds = 0.0f;
    /// A text or its locale tag.
    std::string text;
    int rotation = 0;
    std::string folder;
    std::string rightCharacters;
    std::string leftCharacters;
    /// Percent of the camera's largest zoom.
    int zoom = 0;
    std::vector<PointInArray> points;
};

}
