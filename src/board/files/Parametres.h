/*
 * Holds fixed cell sizes that must agree: 1.52 units is 152 pixels, and half is 0.76.
 */
#pragma once

#include <glm/vec2.hpp>

namespace game
{

/// The fixed geometry of a board.
struct Parametres
{
    static constexpr glm::ivec2 boardMaxSize{11, 8};
    static constexpr glm::vec2 cellSizeUnits{1.52f, 1.38f};
    static constexpr glm::vec2 cellSizePixels{152.0f, 138.0f};
    static constexpr glm::vec2 halfCellSizeUnits{0.76f, 0.69f};
};

}
