#pragma once

#include "Drawings.h"

namespace packer
{
struct Placement
{
    SpriteSource sprite;
    /// Where the sprite's cut lies on the page.
    PixelRect rect;

    /// Where the sprite's own part lies on the page, without the reach round it.
    PixelRect Shown() const;
};

/// One texture and the sprites on it.
struct Page
{
    int width = 0;
    int height = 0;
    /// How far each sprite's edge pixels are repeated outwards, so that filtering never reaches a neighbour.
    int extrusion = 0;
    std::vector<Placement> placements;

    /// The same for all pages that give the same pixels.
    std::string key() const;
};

/// Shares pages among the sprites, in shelves by height; a big picture gets a page of its own. The sprites of a page apart
/// go on pages of their own, and the rest lie where they would lie with them: every other sprite keeps its place, and so
/// the very pixels that filtering reads of it.
std::vector<Page> LayOutPages(std::vector<SpriteSource> sprites);
}
