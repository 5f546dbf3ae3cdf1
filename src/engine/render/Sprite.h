#pragma once

#include "engine/Forward.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"

#include <vector>

namespace engine
{

/// A rectangle of a texture, with a pivot and a size in the world.
class Sprite final : public Asset
{
public:
    /// Art is measured at this density, however finely it was rasterised.
    static constexpr float artPixelsPerUnit = 100;

    static constexpr const char* suffix = ".sprite.json";
    static AssetRef<Sprite> Load(const AssetFile& file);
    /// `rect` and `border` are in the texture's pixels, `rect` from its bottom left.
    static AssetRef<Sprite> Create(AssetRef<Texture> texture, const Rect& rect, Vec2 pivot = Vec2(0.5f),
                                   float pixelsPerUnit = artPixelsPerUnit, Vec4 border = {});

    /// A part of this sprite, given in art pixels from its bottom left.
    AssetRef<Sprite> Cut(const Rect& part, Vec2 partPivot = Vec2(0.5f)) const;

    /// Usually an atlas page shared with other sprites: measure the sprite with `artSize`, not by its texture.
    const AssetRef<Texture>& texture() const { return page; }
    const Rect& rect() const { return area; }
    Rect uv() const;
    /// From (0, 0) at the bottom left to (1, 1).
    Vec2 pivot() const { return pivotPoint; }
    /// Left, bottom, right and top, in the texture's pixels.
    Vec4 border() const { return insets; }
    float pixelsPerUnit() const { return density; }

    /// In world units.
    Vec2 size() const { return area.Size() / density; }
    /// In art pixels: the size its source was drawn at.
    Vec2 artSize() const { return size() * artPixelsPerUnit; }
    /// In world units about the pivot.
    Rect bounds() const { return Rect::Between(-pivotPoint * size(), (1.0f - pivotPoint) * size()); }
    /// The shape of its opaque part, in world units about the pivot: closed paths, holes among them. Empty unless its
    /// drawing asks the packer for one.
    const std::vector<std::vector<Vec2>>& outline() const { return outlinePaths; }
    void SetOutline(std::vector<std::vector<Vec2>> paths) { outlinePaths = std::move(paths); }
    /// A convex polygon round all that shows of it and the reach of filtering, counter-clockwise, as fractions of `rect`
    /// from its bottom left. Empty when the packer found the whole rectangle no worse.
    const std::vector<Vec2>& hull() const { return hullCorners; }
    void SetHull(std::vector<Vec2> corners) { hullCorners = std::move(corners); }
    /// How many texels round `rect` are opaque, the rectangle itself all opaque too, as the packer found them; 0 when the
    /// sprite is not known to be so. Filtering reads a texel past the edge, and each smaller level of the page twice as far,
    /// so a sprite whose reach covers what its page's copy reads is drawn without blending, whatever else the page holds.
    int opaqueReach() const { return reach; }
    void SetOpaqueReach(int texels) { reach = texels; }

private:
    AssetRef<Texture> page;
    Rect area;
    Vec2 pivotPoint{0.5f};
    Vec4 insets{};
    float density = artPixelsPerUnit;
    std::vector<std::vector<Vec2>> outlinePaths;
    std::vector<Vec2> hullCorners;
    int reach = 0;
};

}
