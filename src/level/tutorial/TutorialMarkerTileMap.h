#pragma once

#include "board/files/ObjectTileMap.h"

namespace game
{

/// Marks a cell, or stands for a part of the HUD, in one step of a tutorial.
struct TutorialMarkerTileMap : ObjectTileMap
{
    enum class Type
    {
        None,
        Empty,
        Bar,
        Limitation,
        Mortar,
        Barrier
    };

    TutorialMarkerTileMap() = default;
    TutorialMarkerTileMap(const pugi::xml_node& element, std::string tileName);

    /// The template of its highlight.
    Ref<SceneObject> prefab() const;

    Type type = Type::None;
    int tag = 0;
};

}
