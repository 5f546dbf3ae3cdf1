/*
 * Recovers the grid from the world positions of loosely placed objects, by sorting them along one
 * axis, merging close ones and filling the gaps. The resulting lists run upwards, and an index in
 * them serves as a column or row.
 */
#include "board/field/CoordinatesOnBoardCalculator.h"

#include "board/files/Parametres.h"

namespace game
{

namespace
{

/// Positions less than this many cells apart are one line of the grid.
constexpr float narrowestGap = 0.9f;

std::vector<float> GridLinesAlong(int axis, const std::vector<Ref<SceneObject>>& objects)
{
    std::vector<float> positions;
    positions.reserve(objects.size());
    for (const auto& object : objects)
        positions.push_back(static_cast<float>(RoundToInt(object->Position()[axis] * 10.0f)) / 10.0f);
    std::ranges::sort(positions);

    std::vector<float> lines;
    for (const float position : positions)
    {
        if (!lines.empty())
        {
            const float previous = lines.back();
            const float gap = (position - previous) / Parametres::cellSizeUnits[axis];
            // The gap is taken from the last line kept, so a position merged into it doesn't shift
            // it.
            if (gap < narrowestGap)
                continue;
            const int steps = RoundToInt(gap);
            // With cells one unit wide, lines at 0 and 3 are three steps apart, so 1 and 2 are
            // added between them.
            for (int step = 1; step < steps; ++step)
                lines.push_back(Lerp(previous, position, static_cast<float>(step) / static_cast<float>(steps)));
        }
        lines.push_back(position);
    }
    return lines;
}

}

std::vector<float> CoordinatesOnBoardCalculator::GenerateListOfXCoordinates(const std::vector<Ref<SceneObject>>& objects)
{
    return GridLinesAlong(0, objects);
}

std::vector<float> CoordinatesOnBoardCalculator::GenerateListOfYCoordinates(const std::vector<Ref<SceneObject>>& objects)
{
    return GridLinesAlong(1, objects);
}

int CoordinatesOnBoardCalculator::FindIndexInCoords(float value, const std::vector<float>& coordinates)
{
    const auto nearest = std::ranges::min_element(coordinates, {}, [value](float line) { return std::abs(line - value); });
    return static_cast<int>(nearest - coordinates.begin());
}

}
