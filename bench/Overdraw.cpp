#include "Overdraw.h"

#include "engine/render/DrawList.h"
#include "engine/render/backend/GlDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>
#include <utility>
#include <vector>

namespace bench
{
namespace
{
/// The screens of pixels that each batch's triangles cover, one over another, each cut to its batch's clip.
std::vector<double> ScreensOfEachBatch(const engine::DrawList& list)
{
    using engine::Vec2;
    const auto area = [](const std::vector<Vec2>& polygon) {
        double twice = 0.0;
        for (std::size_t i = 0; i < polygon.size(); ++i)
        {
            const Vec2& a = polygon[i];
            const Vec2& b = polygon[(i + 1) % polygon.size()];
            twice += static_cast<double>(a.x * b.y - b.x * a.y);
        }
        return std::abs(twice) / 2.0;
    };
    std::vector<double> screens;
    for (const engine::DrawList::Batch& batch : list.batches())
    {
        double covered = 0.0;
        const engine::Vec4& clip = batch.state.clip;
        for (std::uint32_t i = batch.firstIndex;
             batch.state.action == engine::DrawList::Action::Draw && i + 2 < batch.firstIndex + batch.indexCount; i += 3)
        {
            std::vector<Vec2> polygon;
            for (std::uint32_t corner = 0; corner < 3; ++corner)
                polygon.push_back(list.points()[list.indices()[i + corner]].position);
            // Left, bottom, right and top: the side of each edge that is kept.
            for (int edge = 0; edge < 4 && !polygon.empty(); ++edge)
            {
                const int axis = edge % 2;
                const float limit = clip[edge];
                const bool keepsAbove = edge < 2;
                const auto inside = [&](const Vec2& p) { return keepsAbove ? p[axis] >= limit : p[axis] <= limit; };
                std::vector<Vec2> cut;
                for (std::size_t k = 0; k < polygon.size(); ++k)
                {
                    const Vec2& a = polygon[k];
                    const Vec2& b = polygon[(k + 1) % polygon.size()];
                    if (inside(a))
                        cut.push_back(a);
                    if (inside(a) != inside(b))
                        cut.push_back(a + (b - a) * ((limit - a[axis]) / (b[axis] - a[axis])));
                }
                polygon = std::move(cut);
            }
            if (polygon.size() >= 3)
                covered += area(polygon);
        }
        // The picture spans 2 by 2 of these units.
        screens.push_back(covered / 4.0);
    }
    return screens;
}
}

double ScreensCovered(const engine::DrawList& list)
{
    const std::vector<double> screens = ScreensOfEachBatch(list);
    return std::accumulate(screens.begin(), screens.end(), 0.0);
}

double ScreensBlended(const engine::DrawList& list)
{
    const std::vector<double> screens = ScreensOfEachBatch(list);
    double blended = 0;
    for (std::size_t batch = 0; batch < screens.size(); ++batch)
        blended += engine::GlDevice::Blends(list.batches()[batch]) ? screens[batch] : 0.0;
    return blended;
}

int FullScreenLayers(const engine::DrawList& list)
{
    using engine::Vec2;
    // Points of the screen in a grid of 160 by 90, one for each square of 8 pixels at 1280x720, set a little off the
    // squares' middles so that none falls on the diagonal of a quad from corner to corner.
    constexpr int across = 160;
    constexpr int down = 90;
    constexpr double offset = 0.5137;
    constexpr double coveredShare = 0.99;
    // A piece of a layer is a triangle of a quad of a sixteenth of the screen or more, counted whole, inside the screen or
    // not; a scene's cells and figures are smaller. The picture spans 2 by 2 units.
    constexpr float largeTriangle = 4.0f / 32.0f;
    const auto pointAt = [](int i, int count) { return static_cast<float>((i + offset) * 2.0 / count - 1.0); };
    std::vector<int> times(std::size_t(across) * down, 0);
    int layers = 0;
    // The times over that all but a hundredth of the points are covered by the pieces since the last small triangle: the
    // layers of that run. A piece then starts the next run.
    const auto endRun = [&] {
        std::vector<int> sorted = times;
        std::ranges::sort(sorted, std::greater<>());
        layers += sorted[static_cast<std::size_t>(std::ceil(coveredShare * static_cast<double>(sorted.size()))) - 1];
        std::ranges::fill(times, 0);
    };
    bool inRun = false;
    for (const engine::DrawList::Batch& batch : list.batches())
    {
        if (batch.state.action != engine::DrawList::Action::Draw)
            continue;
        const engine::Vec4& clip = batch.state.clip;
        for (std::uint32_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3)
        {
            const Vec2 a = list.points()[list.indices()[i]].position;
            const Vec2 b = list.points()[list.indices()[i + 1]].position;
            const Vec2 c = list.points()[list.indices()[i + 2]].position;
            const float turn = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            if (std::abs(turn) / 2.0f < largeTriangle)
            {
                if (std::exchange(inRun, false))
                    endRun();
                continue;
            }
            inRun = true;
            // The grid's columns and rows that the triangle's box, cut to the clip, may reach.
            const auto first = [](float low, int count) {
                return std::clamp(static_cast<int>(std::ceil((low + 1.0) * count / 2.0 - offset)), 0, count);
            };
            const auto last = [](float high, int count) {
                return std::clamp(static_cast<int>(std::floor((high + 1.0) * count / 2.0 - offset)), -1, count - 1);
            };
            const int left = first(std::max({std::min({a.x, b.x, c.x}), clip[0]}), across);
            const int right = last(std::min({std::max({a.x, b.x, c.x}), clip[2]}), across);
            const int bottom = first(std::max({std::min({a.y, b.y, c.y}), clip[1]}), down);
            const int top = last(std::min({std::max({a.y, b.y, c.y}), clip[3]}), down);
            const auto side = [turn](Vec2 from, Vec2 to, Vec2 p) {
                return ((to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x)) * turn >= 0.0f;
            };
            for (int row = bottom; row <= top; ++row)
                for (int column = left; column <= right; ++column)
                {
                    const Vec2 p(pointAt(column, across), pointAt(row, down));
                    if (side(a, b, p) && side(b, c, p) && side(c, a, p))
                        ++times[std::size_t(row) * across + column];
                }
        }
    }
    if (inRun)
        endRun();
    return layers;
}

}
