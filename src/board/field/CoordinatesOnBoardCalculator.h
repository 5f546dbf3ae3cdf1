#pragma once

#include "core/Game.h"

namespace game
{

/// Finds the grid that placed objects stand on.
namespace CoordinatesOnBoardCalculator
{
/// The world x of every column from the left, those without an object included.
std::vector<float> GenerateListOfXCoordinates(const std::vector<Ref<SceneObject>>& objects);
/// The world y of every row from the bottom.
std::vector<float> GenerateListOfYCoordinates(const std::vector<Ref<SceneObject>>& objects);
/// The index of the nearest coordinate, the lower one on a tie. The list must not be empty.
int FindIndexInCoords(float value, const std::vector<float>& coordinates);
}

}
