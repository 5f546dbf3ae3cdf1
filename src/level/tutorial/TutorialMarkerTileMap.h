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

    /// The template of its highlight, and that template's name.
    Ref<SceneObject> prefab() const;
    std::string prefabName() const;
    /// Its highlight is never joined to its neighbours'.
    bool GetIndependent() const { return type == Type::Empty || type == Type::Barrier; }

    /// The gem here may be moved during the step.
    bool isChangeable = false;
    /// The move hint wiggles it in every direction.
    bool isCrossedHint = false;
    /// It takes part in the move hint.
    bool isHinted = false;
    bool isNotDoubleClicked = false;
    Type type = Type::None;
    /// The step that it belongs to.
    int tag = 0;
    std::string tileName;

private:
    void ReadSetting(const LevelProperty& setting);
};

}
