#pragma once

#include "board/gems/GemController.h"

namespace game
{

/// Dirt with an emerald buried in it.
class DirtEmerlandedController final : public GemController
{
};

}
