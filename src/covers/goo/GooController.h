#pragma once

#include "covers/base/CoverController.h"

namespace game
{

/// A spilt potion that spreads over gems and walls.
class GooController : public CoverController
{
public:
    void AbsorbBorders(const Ref<CellController>& cell, bool absorb);
};

}
