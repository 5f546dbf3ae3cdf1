/*
 * Packs sprites into texture pages and works out where each one lies. LayOutPages first lays out
 * all the sprites through Together and OnShelves, then takes out those with a pageApart name and
 * packs them again by that name. Shelves does the placing, one sprite at a time, and writes
 * finished pages into a vector its caller owns. It needs the sprites tallest first and a call of
 * Finish at the end, which hands over the last open page.
 */
#include "AtlasLayout.h"

#include <algorithm>
#include <fmt/format.h>
#include <iterator>
#include <map>
#include <utility>

namespace packer
{
namespace
{
constexpr int pageSide = 2048;
constexpr int largestSharedArea = 768 * 768;
/// Also the grid that sprites are put on: both keep two halvings of the page clean.
constexpr int sharedExtrusion = 4;

// Adds the extrusion on both sides and rounds up to the grid: 10 gives (10 + 11) / 4 * 4 = 20. A
// length of 2040 gives exactly 2048, so it is the longest side that can still go on a shared page.
int SlotLength(int length)
{
    return (length + 3 * sharedExtrusion - 1) / sharedExtrusion * sharedExtrusion;
}

bool NeedsOwnPage(const PixelRect& cut)
{
    return cut.width * cut.height > largestSharedArea || SlotLength(std::max(cut.width, cut.height)) > pageSide;
}
}

PixelRect Placement::Shown() const
{
    return {rect.x + sprite.shown.x, rect.y + sprite.shown.y, sprite.shown.width, sprite.shown.height};
}

// Sprite names are left out, so pages that differ only in them get the same key. The cut's size is
// covered by rect, which has the same width and height.
std::string Page::key() const
{
    std::string text = fmt::format("page {} {} {}", width, height, extrusion);
    for (const auto& [sprite, rect] : placements)
        text += fmt::format(";{} {} {} {} {} {} {}", sprite.drawing.key, sprite.cut.x, sprite.cut.y, rect.x, rect.y, rect.width,
                            rect.height);
    return HashOf(text);
}

namespace
{
/// Shelves of sprites by height on shared pages: a page is done with when the next sprite finds no room on it.
class Shelves
{
public:
    explicit Shelves(std::vector<Page>& pages) : pages(pages) {}

    void Place(SpriteSource sprite)
    {
        const PixelRect cut = sprite.cut;
        if (NeedsOwnPage(cut))
        {
            pages.push_back({cut.width, cut.height, 0, {{std::move(sprite), {0, 0, cut.width, cut.height}}}});
            return;
        }
        if (shelfEnd + SlotLength(cut.width) > pageSide)
        {
            shelfTop = shared.height;
            shelfEnd = 0;
        }
        // Only a sprite that opens a shelf can fail here, as later ones on it are no taller, so
        // shelfEnd is already 0. A shared slot is at most one page high, so the page pushed is
        // never empty.
        if (shelfTop + SlotLength(cut.height) > pageSide)
        {
            pages.push_back(std::exchange(shared, emptyPage));
            shelfTop = 0;
        }
        // A first cut of 10 by 20 lies at (4, 4) and takes a slot of 20 by 28; the next on that
        // shelf lies at x = 24.
        shared.placements.push_back(
            {std::move(sprite), {shelfEnd + sharedExtrusion, shelfTop + sharedExtrusion, cut.width, cut.height}});
        shelfEnd += SlotLength(cut.width);
        shared.width = std::max(shared.width, shelfEnd);
        shared.height = std::max(shared.height, shelfTop + SlotLength(cut.height));
    }

    void Finish()
    {
        if (!shared.placements.empty())
            pages.push_back(std::exchange(shared, emptyPage));
    }

private:
    static inline const Page emptyPage{0, 0, sharedExtrusion, {}};

    std::vector<Page>& pages;
    Page shared = emptyPage;
    int shelfTop = 0;
    int shelfEnd = 0;
};

void SortByHeight(std::vector<SpriteSource>& sprites)
{
    std::ranges::stable_sort(sprites, std::greater(), [](const SpriteSource& sprite) { return sprite.cut.height; });
}

std::vector<Page> OnShelves(std::vector<SpriteSource> sprites)
{
    SortByHeight(sprites);
    std::vector<Page> pages;
    Shelves shelves(pages);
    for (SpriteSource& sprite : sprites)
        shelves.Place(std::move(sprite));
    shelves.Finish();
    return pages;
}

/// Whether the sprites would go on one shared page; sprites of their own pages aside.
bool FitOnOnePage(const std::vector<SpriteSource>& sprites)
{
    // Placing looks at nothing but the cuts, so the copies go without their drawings.
    std::vector<SpriteSource> shared;
    for (const SpriteSource& sprite : sprites)
        if (!NeedsOwnPage(sprite.cut))
            shared.push_back({sprite.name, {}, sprite.cut});
    return OnShelves(std::move(shared)).size() <= 1;
}

double AreaOf(const std::vector<SpriteSource>& sprites)
{
    double area = 0.0;
    for (const SpriteSource& sprite : sprites)
        area += static_cast<double>(sprite.cut.width) * sprite.cut.height;
    return area;
}
}

namespace
{
/// The pages that the sprites share by their groups, those apart among them.
std::vector<Page> Together(std::vector<SpriteSource> sprites)
{
    if (std::ranges::all_of(sprites, [](const SpriteSource& sprite) { return sprite.group.empty(); }))
        return OnShelves(std::move(sprites));

    // Groups, the largest first, go whole onto the first set of sprites that still fits on one page with them.
    std::map<std::string, std::vector<SpriteSource>> byGroup;
    for (SpriteSource& sprite : sprites)
        byGroup[sprite.group].push_back(std::move(sprite));
    std::vector<std::vector<SpriteSource>*> groups;
    for (auto& [group, members] : byGroup)
        groups.push_back(&members);
    // Equal areas stay in the order of the group names. Sprites without a group count as one group
    // here, under the empty name.
    std::ranges::stable_sort(groups, std::greater(), [](const auto* members) { return AreaOf(*members); });

    std::vector<std::vector<SpriteSource>> bins;
    for (std::vector<SpriteSource>* members : groups)
    {
        // The trial lists the bin's sprites before the new ones, as the move below does, so ties
        // in height fall the same way in the final layout.
        const auto room = std::ranges::find_if(bins, [&](const std::vector<SpriteSource>& bin) {
            std::vector<SpriteSource> trial;
            for (const std::vector<SpriteSource>* part : {&bin, static_cast<const std::vector<SpriteSource>*>(members)})
                for (const SpriteSource& sprite : *part)
                    trial.push_back({sprite.name, {}, sprite.cut});
            return FitOnOnePage(trial);
        });
        // When no bin has room, a new one opens however large the group is; OnShelves may then
        // spread it over several pages.
        std::vector<SpriteSource>& bin = room != bins.end() ? *room : bins.emplace_back();
        std::ranges::move(*members, std::back_inserter(bin));
    }
    std::vector<Page> pages;
    for (std::vector<SpriteSource>& bin : bins)
        std::ranges::move(OnShelves(std::move(bin)), std::back_inserter(pages));
    return pages;
}

}

std::vector<Page> LayOutPages(std::vector<SpriteSource> sprites)
{
    // Copied now, because Together takes over the sprites and leaves these moved from.
    std::map<std::string, std::vector<SpriteSource>> apart;
    for (const SpriteSource& sprite : sprites)
        if (!sprite.pageApart.empty())
            apart[sprite.pageApart].push_back(sprite);
    std::vector<Page> pages = Together(std::move(sprites));
    if (apart.empty())
        return pages;

    // The sprites apart leave their places empty, and the pages their sizes.
    for (Page& page : pages)
        std::erase_if(page.placements, [](const Placement& placed) { return !placed.sprite.pageApart.empty(); });
    std::erase_if(pages, [](const Page& page) { return page.placements.empty(); });
    for (auto& [name, members] : apart)
        std::ranges::move(OnShelves(std::move(members)), std::back_inserter(pages));
    return pages;
}
}
