#pragma once

#include "engine/scene/SceneObject.h"

namespace engine
{

/// Decides how many pixels a unit of the canvas on its object takes. A canvas without one behaves as with the defaults.
class CanvasScaler final : public Component
{
public:
    static constexpr Vec2 defaultResolution{1920.0f, 1080.0f};

    static void Describe(Description<CanvasScaler>& d);
    float ScaleFactor(Vec2 screenSize) const;
    /// The greatest factor at which all of the reference resolution is on the screen.
    static float WholeFactor(Vec2 screenSize, Vec2 resolution = defaultResolution);

    Vec2 referenceResolution = defaultResolution;
    /// 0 makes the canvas as wide as the reference and 1 as high. None keeps all of the reference in view.
    std::optional<float> matchWidthOrHeight;
};

}
