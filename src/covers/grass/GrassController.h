#pragma once

#include "covers/base/CoverCellController.h"

namespace game
{

class DragonController;

/// The grass on one cell.
class GrassController : public CoverCellController
{
public:
    /// The dragon that sleeps under it, if any.
    Ref<DragonController> myBack;
};

} // namespace game
