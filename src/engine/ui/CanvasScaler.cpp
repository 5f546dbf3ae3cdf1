/*
 * Works out pixels per canvas unit from the screen size and the reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/describe/Description.h"

namespace engine
{

void CanvasScaler::Describe(Description<CanvasScaler>& d)
{
    d.Field("referenceResolution", &CanvasScaler::referenceResolution);
    d.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ScaleFactor(Vec2 screenSize) const
{
    if (!matchWidthOrHeight)
        return WholeFactor(screenSize, referenceResolution);
    const Vec2 ratio = screenSize / referenceResolution;
    // Blending logarithms treats doubling and halving as equals: ratios of 2 and 0.5 at 0.5 give
    // 1, where a plain average would give 1.25.
    return std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), *matchWidthOrHeight));
}

float CanvasScaler::WholeFactor(Vec2 screenSize, Vec2 resolution)
{
    return std::min(screenSize.x / resolution.x, screenSize.y / resolution.y);
}

}

template class engine::Registered<engine::CanvasScaler>;
