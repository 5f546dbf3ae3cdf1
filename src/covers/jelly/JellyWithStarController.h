#pragma once

#include "covers/base/CoverController.h"

namespace game
{

/// Jelly with a star inside.
class JellyWithStarController final : public CoverController
{
};

}
