#pragma once

#include "ContentTree.h"

#include <array>
#include <optional>
#include <pugixml.hpp>

namespace packer
{
struct PixelRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A finished SVG text and the size to draw it at.
struct Drawing
{
    std::string svg;
    int width = 0;
    int height = 0;
    /// The same for all drawings that give the same pixels.
    std::string key;
    std::string sourcePath;
};

/// A sprite before it has a place on a page. All lengths are texture pixels.
struct SpriteSource
{
    std::string name;
    Drawing drawing;
    /// What is painted of the drawing: the sprite's part, grown by its reach.
    PixelRect cut;
    /// The sprite's own part within the cut. The rest is the drawing round it, there for filtering to read: a picture cut
    /// into tiles then filters across their seams as it would across the whole.
    PixelRect shown;
    std::array<double, 2> pivot{};
    std::array<double, 4> border{};
    double pixelsPerUnit = 0.0;
    /// Above 0, the packer traces the outline of its opaque part, straightening it within this many texture pixels.
    double outlineTolerance = 0.0;
    /// Sprites of one group that fit on a page share it, so that what is drawn together draws in one call.
    std::string group;
    /// Sprites of one page apart share pages that hold nothing else: what a scene draws of a large bundle (the map, of the
    /// windows' kit) is then a small page to hold, not the large ones that the rest shares.
    std::string pageApart;
};

/// The gradients, filters and shapes of content/_shared, which any drawing may refer to by id.
class SharedDefinitions
{
public:
    void Add(const SourceFile& file);
    /// Copies into the drawing what it refers to and does not define, and what that refers to in turn.
    void Complete(pugi::xml_node svg) const;

private:
    std::vector<pugi::xml_document> documents;
    std::map<std::string, pugi::xml_node> byId;
};

/// The one sprite of an SVG file, or the rows of the table of variants beside it. Throws on a mistake in either.
std::vector<SpriteSource> ReadSprites(const SourceFile& svg, const std::optional<SourceFile>& variants,
                                      const SharedDefinitions& shared);

/// Throws with the line of the mistake.
pugi::xml_document ParseXml(const std::string& text);
}
