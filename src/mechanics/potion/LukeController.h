#pragma once

#include "covers/base/CoverCellController.h"

namespace game
{

struct LukeTileMap;

/// A hatch in the floor that releases potions.
class LukeController final : public CoverCellController
{
public:
    void InputParametres(const LukeTileMap& record);
};

}
