#pragma once

#include <string>

namespace game
{

/// How a changing object's first renovation is shown.
enum class ChangeAnimationType
{
    /// A change template shows the old and the new look and plays its animation.
    Play,
    /// A change template shows the new look in place of the object's sprite.
    Load,
    /// A mask named after the object reveals the new look over the old.
    Mask,
    /// One layer of a layered spot, shown only while its parent's variant is chosen.
    Layer,
    None,
    /// As None; the animated kinds become this once their animation has run.
    NoneWithLoadEffect
};

/// What the placing tools give a map object.
struct FillObject
{
    std::string texturesFolder;
    std::string onClickScript;
    bool positionInXY = true;
    bool isClicked = false;
    std::string type;
    std::string links;
    ChangeAnimationType changeAnimationType = ChangeAnimationType::Play;
    bool loadSprite = true;
    bool isPrefab = false;
    bool notBackground = false;
    std::string animationName = "Standart";
    std::string resourceName;
    std::string folderName;
    std::string currentMapName;
    std::string internalMaskId;
    bool flipX = false;
};

}
