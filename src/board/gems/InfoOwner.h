#pragma once

#include "core/Game.h"

#include <string>

namespace game
{
/// The names by which the rest of the game knows an element of the board.
class InfoOwner
{
public:
    virtual ~InfoOwner() = default;

    /// Its family of templates and pools, as "Gems".
    virtual std::string kind() const = 0;
    /// What goals, pools and generation call it, as "RedGem".
    virtual std::string namebaseName() const = 0;
    virtual std::string spriteBundle() const = 0;
    virtual std::string spriteName() const = 0;
    virtual std::string iconName() const = 0;
};

namespace Functions
{
/// What goals and pools call the object, or else its own name.
std::string GetNameForNamebase(const Ref<SceneObject>& sceneObject);
}
}
