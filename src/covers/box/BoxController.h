#pragma once

#include "board/gems/GemController.h"

namespace game
{
/// A box that stands in a cell until matches beside it have broken it.
class BoxController : public GemController
{
};
}
