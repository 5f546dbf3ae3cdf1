#pragma once

#include "level/status/AdditionComponent.h"

namespace game
{
/// The add-on of a level with jelly.
class JellyOnLevelController final : public AdditionComponent
{
};
}
