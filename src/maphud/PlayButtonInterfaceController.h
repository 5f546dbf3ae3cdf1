#pragma once

#include "core/Game.h"

namespace game
{

/// The map's button that leads to the next level.
class PlayButtonInterfaceController final : public Component
{
public:
    void SetText();
};

}
