#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace engine
{

struct Mesh;
struct SpriteShape;

/// A sprite, or without one a plain colour, stretched over a rectangle. A rectangle with no size takes the sprite's.
class Image final : public Graphic, public PreferredSizeSource
{
public:
    enum class Type
    {
        Simple,
        /// The sprite's borders keep their size. A sprite with side borders only is scaled to the height, so round ends stay
        /// round.
        Sliced,
        Tiled
    };

    /// The way in which the shown part grows with the fill amount. The round ones start at the top.
    enum class FillMethod
    {
        LeftToRight,
        RightToLeft,
        BottomToTop,
        TopToBottom,
        Clockwise,
        CounterClockwise
    };

    static void Describe(Description<Image>& d);
    void OnWake() override;
    void Draw(DrawList& list, const CanvasLook& look) override;
    float PreferredSize(Axis axis) const override { return nativeSize()[axis]; }

    /// The sprite's size in canvas units.
    Vec2 nativeSize() const;
    void SetNativeSize();
    /// Its shape in its object's space; valid until the next image is asked for its own.
    const Mesh& BuildMesh() const;
    const Texture* texture() const;

    AssetRef<Sprite> sprite;
    Type type = Type::Sliced;
    /// Fits the whole sprite into the rectangle without distorting it.
    bool preserveAspect = false;
    /// Scales the borders of a sliced image and the tiles of a tiled one.
    float borderScale = 1.0f;
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::LeftToRight;

private:
    SpriteShape Shape() const;
};

}
