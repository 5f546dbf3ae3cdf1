#pragma once

#include "board/components/GemComponent.h"

namespace game
{
/// Makes its object take a rectangle of cells.
class MultipleCellGemComponent : public GemComponent
{
public:
    Vec2i GetSize() const { return size; }
    std::vector<Vec2i> GetTakenCoordinates() const;

    /// One blast hits the object once, however many of its cells it covers.
    bool oneHitPerBomb = false;
    Vec2i size{2, 2};
};
}
