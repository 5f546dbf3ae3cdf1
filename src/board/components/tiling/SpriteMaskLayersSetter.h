#pragma once

#include "core/Game.h"

namespace game
{
/// Sets the range of sorting layers that the sprite mask of its object reaches.
class SpriteMaskLayersSetter final : public Component
{
public:
    static void Describe(Description<SpriteMaskLayersSetter>& d);
    void OnWake() override;

    std::string FrontLayer = "Effects";
    std::string BackLayer = "Mark";
};
}
