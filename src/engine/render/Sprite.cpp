/*
 * Makes sprites from a file, from a texture or from part of another sprite. Each holds its texture
 * by reference and its rectangle in that texture's pixels from the bottom left, which are divided
 * by the page's size for drawing.
 */
#include "engine/render/Sprite.h"

#include "engine/describe/Description.h"

namespace engine
{

template class AssetKind<Sprite>;

AssetRef<Sprite> Sprite::Load(const AssetFile& file)
{
    const Data data = file.Json();
    auto sprite = std::make_shared<Sprite>();
    sprite->page = file.pack.LoadOrThrow<Texture>(data["texture"].String());
    if (!sprite->page)
        data["texture"].Fail("there is no texture \"" + data["texture"].String() + "\"");

    // The file counts rows from the top, as picture files do.
    sprite->area = data["rect"].As<Rect>();
    // The page must be loaded by now, for its height: on a page 100 high, a rectangle at y 10 and
    // 20 high ends at 30, so it starts 100 - 30 = 70 from the bottom.
    sprite->area.y = static_cast<float>(sprite->page->height()) - sprite->area.Max().y;
    data.ReadIfPresent("pivot", sprite->pivotPoint);
    data.ReadIfPresent("border", sprite->insets);
    data.ReadIfPresent("pixelsPerUnit", sprite->density);
    data.ReadIfPresent("outline", sprite->outlinePaths);
    data.ReadIfPresent("hull", sprite->hullCorners);
    data.ReadIfPresent("opaqueReach", sprite->reach);
    if (sprite->density <= 0 || sprite->area.width <= 0 || sprite->area.height <= 0)
        data.Fail("a sprite needs a size");
    return sprite;
}

AssetRef<Sprite> Sprite::Create(AssetRef<Texture> texture, const Rect& rect, Vec2 pivot, float pixelsPerUnit, Vec4 border)
{
    if (!texture || pixelsPerUnit <= 0)
        throw Fault("A sprite needs a texture and a size");
    auto sprite = std::make_shared<Sprite>();
    sprite->page = std::move(texture);
    sprite->area = rect;
    sprite->pivotPoint = pivot;
    sprite->density = pixelsPerUnit;
    sprite->insets = border;
    return sprite;
}

AssetRef<Sprite> Sprite::Cut(const Rect& part, Vec2 partPivot) const
{
    const auto onPage = [this](Vec2 point) {
        // At density 200, 10 art pixels are 10 * 200 / 100 = 20 texels. The clamp keeps neighbours
        // on a shared page out of the cut.
        return glm::clamp(area.Min() + point * density / artPixelsPerUnit, area.Min(), area.Max());
    };
    // Border, outline, hull and opaque reach describe the whole sprite, so the part starts without
    // them.
    return Create(page, Rect::Between(onPage(part.Min()), onPage(part.Max())), partPivot, density);
}

Rect Sprite::uv() const
{
    const Vec2 pageSize(page->width(), page->height());
    return Rect::Between(area.Min() / pageSize, area.Max() / pageSize);
}

}
