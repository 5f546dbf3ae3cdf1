#include "engine/render/Damage.h"

#include <algorithm>
#include <tuple>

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
/// more, until no two are left to join.
void Join(std::vector<glm::ivec4>& rectangles, std::int64_t waste)
{
    for (bool joined = true; joined;)
    {
        joined = false;
        for (std::size_t i = 0; i < rectangles.size(); ++i)
            for (std::size_t j = i + 1; j < rectangles.size();)
            {
                const glm::ivec4 both = Union(rectangles[i], rectangles[j]);
                if (!Overlap(rectangles[i], rectangles[j]) && Area(both) > Area(rectangles[i]) + Area(rectangles[j]) + waste)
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
    if (cut.z > cut.x && cut.w > cut.y)
        boxes.push_back(cut);
}

std::vector<glm::ivec4> Damage::Rectangles() const
{
    std::vector<glm::ivec4> rectangles = boxes;
    // The two triangles of a quad, and a thing that has not moved but changed, give the same box twice.
    const auto order = [](const glm::ivec4& a, const glm::ivec4& b) {
        return std::tie(a.y, a.x, a.w, a.z) < std::tie(b.y, b.x, b.w, b.z);
    };
    std::ranges::sort(rectangles, order);
    rectangles.erase(std::unique(rectangles.begin(), rectangles.end()), rectangles.end());
    std::int64_t waste = rectangleCost;
    Join(rectangles, waste);
    while (rectangles.size() > mostRectangles)
        Join(rectangles, waste *= 4);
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
