#pragma once

#include <glm/vec2.hpp>

namespace game
{

/// A step on the board. Opposite directions negate.
enum class Direction
{
    None = 0,
    Up = 1,
    Down = -1,
    Left = -2,
    Right = 2,
    UpLeft = 3,
    UpRight = 4,
    DownLeft = -4,
    DownRight = -3
};

constexpr Direction OppositeDirection(Direction direction)
{
    return static_cast<Direction>(-static_cast<int>(direction));
}

/// The step as (columns, rows); rows grow upwards.
glm::ivec2 DirectionOffset(Direction direction);

/// The direction with the signs of the offset, whatever its length.
Direction DirectionOfOffset(glm::ivec2 offset);

}
