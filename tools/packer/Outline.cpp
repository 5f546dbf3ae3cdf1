/*
 * Turns the opaque part of a sprite on a finished page into closed polygons and writes them into
 * the sprite's JSON entry. AddOutlines decodes the page and gives TraceOutline a test of single
 * pixels; TraceOutline links the edges between in and out cells into loops and has StraightenLoop
 * thin them when the tolerance is above 0. The paths come back in pixels and are stored in world
 * units about the pivot. The sprite entries must already hold their JSON, because it is parsed and
 * extended here.
 */
#include "Outline.h"

#include "engine/render/Bitmap.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

namespace packer
{
namespace
{
/// A pixel counts as opaque from half its alpha on, as the sprite masks cut.
constexpr float opaqueAlpha = 0.5f;

using Corner = std::pair<int, int>;

double DistanceToLine(const std::array<double, 2>& point, const std::array<double, 2>& a, const std::array<double, 2>& b)
{
    const double dx = b[0] - a[0];
    const double dy = b[1] - a[1];
    const double length = std::hypot(dx, dy);
    // Ends that coincide span no line, and the division below would give NaN.
    if (length == 0)
        return std::hypot(point[0] - a[0], point[1] - a[1]);
    // Twice the triangle's area over its base is its height: for a (0, 0), b (4, 0) and the point
    // (2, 1) it is 4 / 4 = 1.
    return std::abs(dx * (a[1] - point[1]) - dy * (a[0] - point[0])) / length;
}

/// Keeps of points first..last those that the line between the ends passes further than the tolerance.
void Straighten(const Path& points, std::size_t first, std::size_t last, double tolerance, Path& kept)
{
    std::size_t farthest = first;
    double distance = 0;
    for (std::size_t i = first + 1; i < last; ++i)
        if (const double d = DistanceToLine(points[i], points[first], points[last]); d > distance)
        {
            distance = d;
            farthest = i;
        }
    // With nothing between the ends the distance stays 0, so this also ends the recursion. The
    // ends themselves are the caller's to add.
    if (distance <= tolerance)
        return;
    // First half, farthest point, second half: this order keeps the points in path order.
    Straighten(points, first, farthest, tolerance, kept);
    kept.push_back(points[farthest]);
    Straighten(points, farthest, last, tolerance, kept);
}

/// A closed path is cut at its point furthest from its first, and each half straightened.
Path StraightenLoop(const Path& loop, double tolerance)
{
    // Straightening needs two ends that lie apart, and the ends of a closed path are one point.
    std::size_t opposite = 0;
    double distance = -1;
    for (std::size_t i = 1; i < loop.size(); ++i)
        if (const double d = std::hypot(loop[i][0] - loop[0][0], loop[i][1] - loop[0][1]); d > distance)
        {
            distance = d;
            opposite = i;
        }
    // The first point is repeated at the end so that the second half runs back to it; it is not
    // kept twice.
    Path closed = loop;
    closed.push_back(loop.front());
    Path kept = {loop.front()};
    Straighten(closed, 0, opposite, tolerance, kept);
    kept.push_back(loop[opposite]);
    Straighten(closed, opposite, closed.size() - 1, tolerance, kept);
    return kept;
}
}

std::vector<Path> TraceOutline(int width, int height, const std::function<bool(int x, int y)>& isIn, double tolerance)
{
    // Cells outside the grid count as out, so a shape that touches the border is closed along it
    // and isIn is not asked beyond its range.
    const auto in = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height && isIn(x, y); };
    // Each edge of a cell that is in, where its neighbour is out, runs with the cell on its left.
    std::multimap<Corner, Corner> edges;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            if (!in(x, y))
                continue;
            // A lone cell (0, 0) gives (0,0) to (1,0), (1,0) to (1,1), (1,1) to (0,1) and (0,1) to
            // (0,0): counter-clockwise. The edges round a hole run clockwise.
            if (!in(x, y - 1))
                edges.emplace(Corner{x, y}, Corner{x + 1, y});
            if (!in(x + 1, y))
                edges.emplace(Corner{x + 1, y}, Corner{x + 1, y + 1});
            if (!in(x, y + 1))
                edges.emplace(Corner{x + 1, y + 1}, Corner{x, y + 1});
            if (!in(x - 1, y))
                edges.emplace(Corner{x, y + 1}, Corner{x, y});
        }

    std::vector<Path> paths;
    while (!edges.empty())
    {
        Path loop;
        // The least corner left, by x and then by y, is one where the path turns, so no loop
        // starts in the middle of a straight side.
        const Corner start = edges.begin()->first;
        Corner at = start;
        const auto from = [&edges](Corner corner) {
            const auto found = edges.lower_bound(corner);
            return found != edges.end() && found->first == corner ? found : edges.end();
        };
        do
        {
            // Where two cells touch only at a corner, two edges start there. Either will do: as
            // many edges enter a corner as leave it, so the walk still closes.
            const auto next = from(at);
            // Copied, because the erase below invalidates the iterator.
            const Corner to = next->second;
            edges.erase(next);
            // Only the corners where the path turns are worth keeping.
            const auto after = from(to);
            const bool straight = after != edges.end() && (to.first - at.first == after->second.first - to.first) &&
                                  (to.second - at.second == after->second.second - to.second);
            if (!straight)
                loop.push_back({static_cast<double>(to.first), static_cast<double>(to.second)});
            at = to;
        } while (at != start && from(at) != edges.end());
        if (loop.size() >= 3)
            paths.push_back(tolerance > 0 ? StraightenLoop(loop, tolerance) : loop);
    }
    // Straightening can flatten a small shape to a line: a single cell at tolerance 1 keeps only
    // two opposite corners, as the other two lie 0.71 from the line between them.
    std::erase_if(paths, [](const Path& path) { return path.size() < 3; });
    return paths;
}

void AddOutlines(const Page& page, const std::string& png, Entries& entries)
{
    if (png.empty() || std::ranges::none_of(page.placements, [](const Placement& p) { return p.sprite.outlineTolerance > 0; }))
        return;
    const engine::Bitmap pixels = engine::Bitmap::Decode(png);
    for (const Placement& placed : page.placements)
    {
        const SpriteSource& sprite = placed.sprite;
        const PixelRect rect = placed.Shown();
        if (!(sprite.outlineTolerance > 0))
            continue;
        // The page counts rows from the top; the bitmap and the outline from the bottom.
        const int bottom = pixels.height - (rect.y + rect.height);
        const auto opaque = [&](int x, int y) { return pixels.GetPixel(rect.x + x, bottom + y).a >= opaqueAlpha; };
        auto outline = nlohmann::json::array();
        for (const Path& path : TraceOutline(rect.width, rect.height, opaque, sprite.outlineTolerance))
        {
            // At width 40, pivot 0.5 and 100 pixels per unit, x = 30 becomes (30 - 20) / 100 =
            // 0.1.
            auto points = nlohmann::json::array();
            for (const auto& [x, y] : path)
                points.push_back({(x - sprite.pivot[0] * rect.width) / sprite.pixelsPerUnit,
                                  (y - sprite.pivot[1] * rect.height) / sprite.pixelsPerUnit});
            outline.push_back(std::move(points));
        }
        std::string& file = entries[sprite.name + ".sprite.json"];
        auto described = nlohmann::json::parse(file);
        described["outline"] = std::move(outline);
        file = described.dump();
    }
}
}
