/*
 * Converts between directions and board steps through one table, so both ways agree.
 */
#include "board/cells/Direction.h"

#include <glm/common.hpp>

namespace game
{

namespace
{
/// Indexed [row + 1][column + 1].
constexpr Direction directionsByOffset[3][3] = {{Direction::DownLeft, Direction::Down, Direction::DownRight},
                                                {Direction::Left, Direction::None, Direction::Right},
                                                {Direction::UpLeft, Direction::Up, Direction::UpRight}};
}

glm::ivec2 DirectionOffset(Direction direction)
{
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (directionsByOffset[row][column] == direction)
                return {column - 1, row - 1};
    // None is found at the table's centre, so only a value outside the enum gets here.
    return {0, 0};
}

Direction DirectionOfOffset(glm::ivec2 offset)
{
    // Reduces any length to one step: (3, -2) becomes (1, -1), which reads row 0, column 2,
    // DownRight.
    const glm::ivec2 step = glm::sign(offset);
    return directionsByOffset[step.y + 1][step.x + 1];
}

}
