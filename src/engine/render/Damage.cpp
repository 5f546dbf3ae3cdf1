#include "engine/render/Damage.h"

#include <algorithm>

namespace engine
{
namespace
{

std::int64_t Area(const glm::ivec4& box)
{
    return static_cast<std::int64_t>(box.z - box.x) * (box.w - box.y);
}

glm::ivec4 Union(const glm::ivec4& a, const glm::ivec4& b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}

bool Overlap(const glm::ivec4& a, const glm::ivec4& b)
{
    return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

/// Joins the rectangles that overlap, and those that one rectangle round both would cover with fewer than `waste` pixels
/// more, until no two are left to join. Unless `mayCover`, a rectangle round two is not made where it would cover a third:
/// a cross of a tall and a wide thing stays three rectangles rather than the square round it.
void Join(std::vector<glm::ivec4>& rectangles, std::int64_t waste, bool mayCover)
{
    const auto coversAnother = [&](const glm::ivec4& both, std::size_t i, std::size_t j) {
        for (std::size_t k = 0; k < rectangles.size(); ++k)
            if (k != i && k != j && Overlap(both, rectangles[k]))
                return true;
        return false;
    };
    for (bool joined = true; joined;)
    {
        joined = false;
        for (std::size_t i = 0; i < rectangles.size(); ++i)
            for (std::size_t j = i + 1; j < rectangles.size();)
            {
                const glm::ivec4 both = Union(rectangles[i], rectangles[j]);
                const bool overlap = Overlap(rectangles[i], rectangles[j]);
                if (!overlap &&
                    (Area(both) > Area(rectangles[i]) + Area(rectangles[j]) + waste || (!mayCover && coversAnother(both, i, j))))
                {
                    ++j;
                    continue;
                }
                rectangles[i] = both;
                rectangles[j] = rectangles.back();
                rectangles.pop_back();
                joined = true;
                // The rectangle has grown: it may reach those already passed over.
                j = i + 1;
            }
    }
}

}

void Damage::Add(const glm::ivec4& box)
{
    const glm::ivec4 cut(std::max(box.x, 0), std::max(box.y, 0), std::min(box.z, size.x), std::min(box.w, size.y));
    if (cut.z <= cut.x || cut.w <= cut.y)
        return;
    boxes.push_back(cut);
}

std::vector<glm::ivec4> Damage::RunsOfTiles(const std::vector<std::uint8_t>& marked, Vec2i size)
{
    const Vec2i count = (size + tileSide - 1) / tileSide;
    std::vector<glm::ivec4> rectangles;
    std::vector<std::pair<glm::ivec2, std::size_t>> above;
    for (int y = 0; y < count.y; ++y)
    {
        std::vector<std::pair<glm::ivec2, std::size_t>> row;
        for (int x = 0; x < count.x;)
        {
            if (!marked[std::size_t(y * count.x + x)])
            {
                ++x;
                continue;
            }
            const int first = x;
            while (x < count.x && marked[std::size_t(y * count.x + x)])
                ++x;
            const glm::ivec2 run(first, x);
            const auto same = std::ranges::find(above, run, &std::pair<glm::ivec2, std::size_t>::first);
            if (same != above.end())
            {
                rectangles[same->second].w = std::min((y + 1) * tileSide, size.y);
                row.emplace_back(run, same->second);
                continue;
            }
            rectangles.emplace_back(first * tileSide, y * tileSide, std::min(x * tileSide, size.x),
                                    std::min((y + 1) * tileSide, size.y));
            row.emplace_back(run, rectangles.size() - 1);
        }
        above = std::move(row);
    }

    return rectangles;
}

std::vector<glm::ivec4> Damage::Rectangles() const
{
    // The tiles that the boxes reach, as runs along each row joined with the same run of the rows above: the boxes' own
    // outline, which a rectangle round all of them (clouds of fog drifting apart) would not keep.
    const Vec2i count = (size + tileSide - 1) / tileSide;
    std::vector<std::uint8_t> reached(std::size_t(count.x) * std::size_t(count.y));
    for (const glm::ivec4& box : boxes)
        for (int y = box.y / tileSide; y <= (box.w - 1) / tileSide; ++y)
            std::fill_n(reached.begin() + y * count.x + box.x / tileSide, (box.z - 1) / tileSide - box.x / tileSide + 1, 1);
    std::vector<glm::ivec4> rectangles = RunsOfTiles(reached, size);
    std::int64_t waste = rectangleCost;
    Join(rectangles, waste, false);
    while (rectangles.size() > mostRectangles)
        Join(rectangles, waste *= 4, true);
    return rectangles;
}

std::int64_t Damage::AreaOf(const std::vector<glm::ivec4>& rectangles)
{
    std::int64_t area = 0;
    for (const glm::ivec4& rectangle : rectangles)
        area += Area(rectangle);
    return area;
}

}
