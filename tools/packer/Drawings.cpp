/*
 * Turns an SVG file, and a JSON table of variants if there is one, into sprite sources ready for
 * layout. ReadSprites reads the text once, and ReadVariant builds each sprite from a fresh parse
 * of it: replace text, show and hide elements, pull in shared definitions, then work out size, cut
 * and key. SharedDefinitions must have been filled through Add before a drawing refers to its ids.
 * Faults are thrown as exceptions, and ReadSprites puts the sprite's name before those of a
 * variant.
 */
#include "Drawings.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace packer
{
namespace
{
constexpr double drawingPixelsPerUnit = 100.0;
constexpr int largestTextureSide = 4096;

/// A reach is grown out to this grid, so that each smaller level of a cut averages the very texels that the same level of
/// the whole drawing does.
constexpr int reachGrid = 4;

/// The part with as much of the drawing round it as the reach asks, out to the grid, within the drawing.
PixelRect Grown(const PixelRect& part, int reach, std::array<int, 2> drawing)
{
    // Without a reach the part stays as it is, even off the grid.
    if (reach == 0)
        return part;
    const auto down = [](int at) { return at / reachGrid * reachGrid; };
    // Clamping to 0 first matters, as integer division would round a negative number up. A part at
    // x = 10, 21 wide, with a reach of 4 grows to 4 through 36; the right edge leaves the grid
    // only where the drawing ends.
    const int left = down(std::max(0, part.x - reach));
    const int top = down(std::max(0, part.y - reach));
    const int right = std::min(drawing[0], down(part.x + part.width + reach + reachGrid - 1));
    const int bottom = std::min(drawing[1], down(part.y + part.height + reach + reachGrid - 1));
    return {left, top, right - left, bottom - top};
}

void ForEachElement(pugi::xml_node element, const std::function<void(pugi::xml_node)>& visit)
{
    visit(element);
    for (const pugi::xml_node child : element.children())
        if (child.type() == pugi::node_element)
            ForEachElement(child, visit);
}

/// Notes the ids that a tree defines, and appends those it refers to.
void CollectIds(pugi::xml_node tree, std::set<std::string>& defined, std::vector<std::string>& wanted)
{
    ForEachElement(tree, [&](pugi::xml_node element) {
        for (const pugi::xml_attribute attribute : element.attributes())
        {
            constexpr std::string_view opening = "url(#";
            const std::string_view name = attribute.name();
            const std::string_view value = attribute.value();
            if (name == "id")
                defined.emplace(value);
            // Matches both "href" and "xlink:href"; a link that does not start with "#" points
            // outside the drawing and is ignored.
            if (name.ends_with("href") && value.starts_with('#'))
                wanted.emplace_back(value.substr(1));
            // One value can hold several references, as a style attribute does, so the search goes
            // on after each hit.
            for (auto at = value.find(opening); at != std::string_view::npos; at = value.find(opening, at))
            {
                at += opening.size();
                wanted.emplace_back(value.substr(at, value.find(')', at) - at));
            }
        }
    });
}

/// All at once, so that two colours can change places.
std::string ReplaceAll(const std::string& text, const std::map<std::string, std::string>& replacements)
{
    // Hits are keyed by their place in the original text, so replaced text is never searched
    // again: swapping "red" and "blue" turns "red blue" into "blue red".
    std::map<std::size_t, std::pair<std::string_view, std::string_view>> hits;
    for (const auto& [from, to] : replacements)
    {
        // An empty text would be found at the same place forever in the loop below. A text that
        // the drawing lacks is an error too, so a variant cannot silently come out unchanged.
        if (from.empty() || text.find(from) == std::string::npos)
            throw std::runtime_error(fmt::format("the drawing has no \"{}\" to replace", from));
        // Where two texts start at the same place, the later in map order wins, which is the
        // longer one: "#ff00" beats "#ff".
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + from.size()))
            hits[at] = {from, to};
    }
    std::string result;
    std::size_t done = 0;
    for (const auto& [at, hit] : hits)
    {
        // This hit overlaps one already replaced, and the one that starts earlier wins.
        if (at < done)
            continue;
        result.append(text, done, at - done).append(hit.second);
        done = at + hit.first.size();
    }
    return result.append(text, done);
}

void SetXmlAttribute(pugi::xml_node element, const char* name, const std::string& value)
{
    // Removing first keeps the element from bearing the attribute twice, which would not be valid
    // XML.
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

void SetDisplay(pugi::xml_node svg, const std::vector<std::string>& ids, const char* display)
{
    for (const std::string& id : ids)
    {
        const auto element = svg.find_node([&](pugi::xml_node node) { return id == node.attribute("id").value(); });
        if (!element)
            throw std::runtime_error(fmt::format("the drawing has no element \"{}\"", id));
        SetXmlAttribute(element, "display", display);
    }
}

template <std::size_t Count>
std::array<double, Count> NumbersOf(pugi::xml_attribute attribute, std::array<double, Count> numbers)
{
    // A missing attribute gives the defaults, but one with too few numbers throws. Numbers beyond
    // the count are ignored.
    if (!attribute)
        return numbers;
    std::string text = attribute.value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    for (double& number : numbers)
        if (!(stream >> number))
            throw std::runtime_error(fmt::format("{} needs {} number(s)", attribute.name(), Count));
    return numbers;
}

SpriteSource ReadVariant(const std::string& name, const std::string& text, const nlohmann::ordered_json& row,
                         const SharedDefinitions& shared)
{
    const std::set<std::string> known = {"replace", "show", "hide", "cut", "reach", "pivot", "border", "scale", "outline"};
    for (const auto& [key, value] : row.items())
        if (!known.contains(key))
            throw std::runtime_error(fmt::format("unknown key \"{}\"", key));

    const auto document = ParseXml(ReplaceAll(text, row.value("replace", std::map<std::string, std::string>())));
    const pugi::xml_node svg = document.document_element();
    // Hiding comes second, so an id in both lists ends up hidden. Both come before Complete, so
    // they reach only ids of the drawing itself.
    SetDisplay(svg, row.value("show", std::vector<std::string>()), "inline");
    SetDisplay(svg, row.value("hide", std::vector<std::string>()), "none");
    shared.Complete(svg);

    const auto viewBox = NumbersOf<4>(svg.attribute("viewBox"), {});
    const double width = svg.attribute("width").as_double(viewBox[2]);
    const double height = svg.attribute("height").as_double(viewBox[3]);
    // The table's value goes before the drawing's own attribute, yet the attribute is read either
    // way, so a malformed one throws even when overridden.
    const double scale = row.value("scale", NumbersOf<1>(svg.attribute("data-scale"), {1.0})[0]);
    const auto pixels = [scale](double length) { return static_cast<int>(std::lround(length * scale)); };
    if (std::min(pixels(width), pixels(height)) < 1 || std::max(pixels(width), pixels(height)) > largestTextureSide)
        throw std::runtime_error(fmt::format("width and height must come to between 1 and {} pixels", largestTextureSide));
    if (!svg.attribute("viewBox"))
        SetXmlAttribute(svg, "viewBox", fmt::format("0 0 {} {}", width, height));

    SpriteSource sprite;
    sprite.name = name;
    // Grows with the scale, so the size in units stays the same: 200 wide is 200 / 100 = 2 units
    // at scale 1 and 400 / 200 = 2 at scale 2.
    sprite.pixelsPerUnit = drawingPixelsPerUnit * scale;
    sprite.pivot = row.value("pivot", NumbersOf<2>(svg.attribute("data-pivot"), {0.5, 0.5}));
    sprite.border = row.value("border", NumbersOf<4>(svg.attribute("data-border"), {}));
    // Border and outline are given in the drawing's units and become pixels here.
    for (double& side : sprite.border)
        side *= scale;
    sprite.outlineTolerance = row.value("outline", NumbersOf<1>(svg.attribute("data-outline"), {0.0})[0]) * scale;

    const auto [x, y, cutWidth, cutHeight] = row.value("cut", std::array{0.0, 0.0, width, height});
    // Rounds the edges and not the lengths, so that neighbouring cuts meet. At scale 0.5, cuts
    // from 0 to 5 and from 5 to 10 become 0 to 3 and 3 to 5, with no gap or overlap.
    const PixelRect part{pixels(x), pixels(y), pixels(x + cutWidth) - pixels(x), pixels(y + cutHeight) - pixels(y)};
    if (x < 0 || y < 0 || x + cutWidth > width || y + cutHeight > height || part.width < 1 || part.height < 1)
        throw std::runtime_error("the cut does not lie within the drawing");
    // Counted in texels of the scaled drawing, unlike the cut, so the scale does not touch it.
    const int reach = row.value("reach", 0);
    if (reach < 0 || reach % reachGrid != 0)
        throw std::runtime_error(fmt::format("the reach must be a multiple of {} texels", reachGrid));
    sprite.cut = Grown(part, reach, {pixels(width), pixels(height)});
    // Relative to the cut, so that it holds wherever the cut lands on a page.
    sprite.shown = {part.x - sprite.cut.x, part.y - sprite.cut.y, part.width, part.height};

    std::ostringstream finished;
    svg.print(finished, "", pugi::format_raw);
    sprite.drawing = {finished.str(), pixels(width), pixels(height), "", ""};
    // The size is hashed too, since two scales can share the same SVG text. The cut is not, so
    // variants that differ only in it share one key.
    sprite.drawing.key = HashOf(fmt::format("{}x{}{}", pixels(width), pixels(height), sprite.drawing.svg));
    return sprite;
}
}

pugi::xml_document ParseXml(const std::string& text)
{
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result)
    {
        // The parser gives a byte offset; the line breaks before it give the line number.
        const auto line = std::ranges::count(text.substr(0, static_cast<std::size_t>(result.offset)), '\n') + 1;
        throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
    }
    return document;
}

void SharedDefinitions::Add(const SourceFile& file)
{
    // The map keeps node handles into the parsed trees, so the documents must be kept as long as
    // it is used.
    ForEachElement(documents.emplace_back(ParseXml(file.Read())).document_element(), [&](pugi::xml_node element) {
        if (const auto id = element.attribute("id"); id && !byId.emplace(id.value(), element).second)
            throw std::runtime_error(fmt::format("the shared id \"{}\" is taken", id.value()));
    });
}

void SharedDefinitions::Complete(pugi::xml_node svg) const
{
    std::set<std::string> defined;
    std::vector<std::string> wanted;
    CollectIds(svg, defined, wanted);
    // A copied definition can refer to further ones, so its own references join the list. Its ids
    // count as defined from then on, which ends the loop even when two definitions refer to each
    // other. Ids the drawing defines itself go before shared ones.
    while (!wanted.empty())
    {
        const std::string id = wanted.back();
        wanted.pop_back();
        if (defined.contains(id))
            continue;
        const auto definition = byId.find(id);
        if (definition == byId.end())
            throw std::runtime_error(fmt::format("\"#{}\" is defined neither in the drawing nor in content/_shared", id));
        CollectIds(svg.append_child("defs").append_copy(definition->second), defined, wanted);
    }
}

std::vector<SpriteSource> ReadSprites(const SourceFile& svg, const std::optional<SourceFile>& variants,
                                      const SharedDefinitions& shared)
{
    const std::string text = svg.Read();
    // The last two arguments make bad JSON throw and allow comments in the table. Without a table,
    // one sprite named after the file takes all the defaults. The ordered type keeps the sprites
    // in the order of the rows.
    const auto table = variants ? nlohmann::ordered_json::parse(variants->Read(), nullptr, true, true)
                                : nlohmann::ordered_json::object({{svg.stem(), nlohmann::ordered_json::object()}});
    std::vector<SpriteSource> sprites;
    for (const auto& [name, row] : table.items())
    {
        try
        {
            sprites.push_back(ReadVariant(name, text, row, shared));
            sprites.back().drawing.sourcePath = svg.path;
        }
        catch (const std::exception& error)
        {
            throw std::runtime_error(fmt::format("sprite \"{}\": {}", name, error.what()));
        }
    }
    return sprites;
}
}
