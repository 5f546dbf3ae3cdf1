#include "Hull.h"

#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

namespace packer
{
namespace
{
using Point = std::array<double, 2>;

/// Texture pixels kept round what shows: bilinear filtering two mipmap levels down reaches this far.
constexpr double margin = 8;
/// A hull of more corners draws more triangles than it saves pixels.
constexpr std::size_t mostCorners = 8;
/// A sprite that fills most of its rectangle is drawn as the rectangle.
constexpr double mostOfTheRect = 0.85;

double Cross(const Point& o, const Point& a, const Point& b)
{
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
}

double Area(const Path& polygon)
{
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        twice += Cross({0, 0}, polygon[i], polygon[(i + 1) % polygon.size()]);
    return twice / 2;
}

/// Counter-clockwise, without points on its edges.
Path ConvexHull(Path points)
{
    std::ranges::sort(points);
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3)
        return points;
    Path hull(2 * points.size());
    std::size_t k = 0;
    for (const Point& p : points)
    {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0)
            --k;
        hull[k++] = p;
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;)
    {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull;
}

/// Where the line through a and b meets the line through c and d, if they are not parallel.
std::optional<Point> Meet(const Point& a, const Point& b, const Point& c, const Point& d)
{
    const double denominator = (b[0] - a[0]) * (d[1] - c[1]) - (b[1] - a[1]) * (d[0] - c[0]);
    if (std::abs(denominator) < 1e-12)
        return std::nullopt;
    const double t = ((c[0] - a[0]) * (d[1] - c[1]) - (c[1] - a[1]) * (d[0] - c[0])) / denominator;
    return Point{a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])};
}

/// Takes out edges, each by extending its neighbours until they meet, the cheapest first, while the polygon has too many
/// corners. It only grows, so it still holds all that it held, and it stays within the rectangle.
void LimitCorners(Path& hull, double width, double height)
{
    while (hull.size() > mostCorners)
    {
        const std::size_t n = hull.size();
        std::optional<std::size_t> cheapest;
        Point corner{};
        double added = 0;
        for (std::size_t i = 0; i < n; ++i)
        {
            const Point& before = hull[(i + n - 1) % n];
            const Point& a = hull[i];
            const Point& b = hull[(i + 1) % n];
            const Point& after = hull[(i + 2) % n];
            const auto meeting = Meet(before, a, after, b);
            // The neighbours must meet beyond the edge, not behind it.
            if (!meeting || Cross(a, b, *meeting) > 0 || (*meeting)[0] < 0 || (*meeting)[1] < 0 || (*meeting)[0] > width ||
                (*meeting)[1] > height)
                continue;
            if (const double cost = -Cross(a, b, *meeting) / 2; !cheapest || cost < added)
            {
                cheapest = i;
                corner = *meeting;
                added = cost;
            }
        }
        if (!cheapest)
            return;
        hull[*cheapest] = corner;
        hull.erase(hull.begin() + static_cast<std::ptrdiff_t>((*cheapest + 1) % n));
    }
}

/// Keeps the part of a convex polygon on the inner side of x = edge (or y), as `keepBelow` says.
Path Clip(const Path& polygon, int axis, double edge, bool keepBelow)
{
    const auto inside = [&](const Point& p) { return keepBelow ? p[axis] <= edge : p[axis] >= edge; };
    Path kept;
    for (std::size_t i = 0; i < polygon.size(); ++i)
    {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        if (inside(a))
            kept.push_back(a);
        if (inside(a) != inside(b))
        {
            const double t = (edge - a[axis]) / (b[axis] - a[axis]);
            kept.push_back({a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])});
        }
    }
    return kept;
}
}

Path TightHull(int width, int height, const std::function<bool(int x, int y)>& shows)
{
    Path corners;
    for (int y = 0; y < height; ++y)
    {
        int first = width;
        int last = -1;
        for (int x = 0; x < width; ++x)
            if (shows(x, y))
            {
                first = std::min(first, x);
                last = x;
            }
        if (last < 0)
            continue;
        for (const double x : {first - margin, last + 1 + margin})
            for (const double rowY : {y - margin, y + 1 + margin})
                corners.push_back({x, rowY});
    }
    Path hull = ConvexHull(std::move(corners));
    const double w = width;
    const double h = height;
    hull = Clip(Clip(Clip(Clip(hull, 0, 0, false), 0, w, true), 1, 0, false), 1, h, true);
    hull = ConvexHull(std::move(hull));
    LimitCorners(hull, w, h);
    if (hull.size() < 3 || hull.size() > mostCorners || Area(hull) > mostOfTheRect * w * h)
        return {};
    return hull;
}

int OpaqueReach(const engine::Bitmap& pixels, int left, int bottom, int width, int height)
{
    // Ring by ring outwards, each within the page: filtering past its edge reads the edge's texels again.
    const auto opaque = [&](int x0, int y0, int x1, int y1) {
        for (int y = std::max(y0, 0); y < std::min(y1, pixels.height); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, pixels.width); ++x)
                if (pixels.bytes[(std::size_t(y) * std::size_t(pixels.width) + std::size_t(x)) * 4 + 3] != 255)
                    return false;
        return true;
    };
    if (pixels.channels != 4 || !opaque(left, bottom, left + width, bottom + height))
        return -1;
    int reach = 0;
    while (reach < mostOpaqueReach)
    {
        const int r = reach + 1;
        const int x0 = left - r;
        const int y0 = bottom - r;
        const int x1 = left + width + r;
        const int y1 = bottom + height + r;
        if (!opaque(x0, y0, x1, y0 + 1) || !opaque(x0, y1 - 1, x1, y1) || !opaque(x0, y0, x0 + 1, y1) ||
            !opaque(x1 - 1, y0, x1, y1))
            break;
        reach = r;
    }
    return reach;
}

void AddHulls(const Page& page, const std::string& png, Entries& entries)
{
    if (png.empty())
        return;
    const engine::Bitmap pixels = engine::Bitmap::Decode(png);
    for (const Placement& placed : page.placements)
    {
        const SpriteSource& sprite = placed.sprite;
        const PixelRect rect = placed.Shown();
        // The page counts rows from the top; the bitmap and the hull from the bottom.
        const int bottom = pixels.height - (rect.y + rect.height);
        const int reach = OpaqueReach(pixels, rect.x, bottom, rect.width, rect.height);
        const auto shows = [&](int x, int y) { return pixels.GetPixel(rect.x + x, bottom + y).a > 0; };
        const Path hull = reach >= 0 ? Path{} : TightHull(rect.width, rect.height, shows);
        if (hull.empty() && reach < 1)
            continue;
        std::string& file = entries[sprite.name + ".sprite.json"];
        auto described = nlohmann::json::parse(file);
        if (reach >= 1)
            described["opaqueReach"] = reach;
        if (!hull.empty())
        {
            auto corners = nlohmann::json::array();
            for (const auto& [x, y] : hull)
                corners.push_back({x / rect.width, y / rect.height});
            described["hull"] = std::move(corners);
        }
        file = described.dump();
    }
}
}
