#pragma once

#include "core/Game.h"

namespace game
{

/// Pins the root rotation of the animated model on its object.
class Rotate final : public Component
{
public:
    static void Describe(Description<Rotate>& d);
    void OnUpdate() override;

    bool rotate = false;
};

}
