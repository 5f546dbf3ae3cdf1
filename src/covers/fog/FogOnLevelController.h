#pragma once

#include "covers/fog/FogOnLevelCreator.h"
#include "level/status/AdditionComponent.h"

namespace game
{
/// The add-on of a level with fog.
class FogOnLevelController final : public AdditionComponent
{
public:
    FogOnLevelCreator& creator() { return rules; }

private:
    FogOnLevelCreator rules;
};
}
