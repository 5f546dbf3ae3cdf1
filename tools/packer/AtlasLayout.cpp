#include "AtlasLayout.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace packer
{
namespace
{
constexpr int pageSide = 2048;
constexpr int largestSharedArea = 768 * 768;
/// Also the grid that sprites are put on: both keep two halvings of the page clean.
constexpr int sharedExtrusion = 4;

int SlotLength(int length)
{
    return (length + 3 * sharedExtrusion - 1) / sharedExtrusion * sharedExtrusion;
}

bool NeedsOwnPage(const PixelRect& cut)
{
    return cut.width * cut.height > largestSharedArea || SlotLength(std::max(cut.width, cut.height)) > pageSide;
}
}

std::string Page::key() const
{
    std::string text = fmt::format("page {} {} {}", width, height, extrusion);
    for (const auto& [sprite, rect] : placements)
        text += fmt::format(";{} {} {} {} {} {} {}", sprite.drawing.key, sprite.cut.x, sprite.cut.y, rect.x, rect.y, rect.width,
                            rect.height);
    return HashOf(text);
}

std::vector<Page> LayOutPages(std::vector<SpriteSource> sprites)
{
    std::ranges::stable_sort(sprites, std::greater(), [](const SpriteSource& sprite) { return sprite.cut.height; });

    std::vector<Page> pages;
    const Page emptyPage{0, 0, sharedExtrusion, {}};
    Page shared = emptyPage;
    int shelfTop = 0;
    int shelfEnd = 0;
    for (SpriteSource& sprite : sprites)
    {
        const PixelRect cut = sprite.cut;
        if (NeedsOwnPage(cut))
        {
            pages.push_back({cut.width, cut.height, 0, {{std::move(sprite), {0, 0, cut.width, cut.height}}}});
            continue;
        }
        if (shelfEnd + SlotLength(cut.width) > pageSide)
        {
            shelfTop = shared.height;
            shelfEnd = 0;
        }
        if (shelfTop + SlotLength(cut.height) > pageSide)
        {
            pages.push_back(std::exchange(shared, emptyPage));
            shelfTop = 0;
        }
        shared.placements.push_back(
            {std::move(sprite), {shelfEnd + sharedExtrusion, shelfTop + sharedExtrusion, cut.width, cut.height}});
        shelfEnd += SlotLength(cut.width);
        shared.width = std::max(shared.width, shelfEnd);
        shared.height = std::max(shared.height, shelfTop + SlotLength(cut.height));
    }
    if (!shared.placements.empty())
        pages.push_back(std::move(shared));
    return pages;
}
}
