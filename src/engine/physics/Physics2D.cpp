/*
 * Runs a query over the enabled colliders by filtering on layer, asking the collider itself and
 * sorting what answers. The single-result forms take the front of the full lists, so both agree on
 * what comes first. IsInside is the shared point test, which the colliders call back into with
 * their world paths.
 */
#include "engine/physics/Physics2D.h"

#include "engine/scene/SceneObject.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine::Physics2D
{
namespace
{

/// Points this close to an edge count as on it.
constexpr float onEdge = 1e-5f;

// Finds the nearest point of the segment by clamping the projection to its ends; a segment of no
// length is treated as the point a.
bool OnSegment(Vec2 point, Vec2 a, Vec2 b)
{
    const Vec2 edge = b - a;
    const float lengthSquared = glm::dot(edge, edge);
    const float t = lengthSquared > 0 ? std::clamp(glm::dot(point - a, edge) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::distance(point, a + t * edge) <= onEdge;
}

bool IsOnMask(const Collider2D& collider, std::uint32_t mask)
{
    // Keeping the low five bits holds the shift below 32, beyond which it would be undefined.
    return (mask >> (collider.Owner().Layer() & 31) & 1u) != 0;
}

}

Ref<Collider2D> OverlapPoint(Vec2 point, std::uint32_t mask)
{
    const auto all = OverlapPointAll(point, mask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Ref<Collider2D>> OverlapPointAll(Vec2 point, std::uint32_t mask)
{
    std::vector<Ref<Collider2D>> found;
    for (const auto& collider : Collider2D::allColliders())
        if (IsOnMask(*collider, mask) && collider->OverlapPoint(point))
            found.push_back(collider);
    // Smaller z comes first, and the stable sort keeps the order of enabling among equals.
    std::ranges::stable_sort(found, {}, [](const Ref<Collider2D>& collider) { return collider->Owner().Position().z; });
    return found;
}

std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance, std::uint32_t mask)
{
    std::vector<RaycastHit2D> hits;
    for (const auto& collider : Collider2D::allColliders())
        if (IsOnMask(*collider, mask))
            if (auto hit = collider->Raycast(origin, direction, distance))
                hits.push_back(std::move(*hit));
    std::ranges::stable_sort(hits, {}, &RaycastHit2D::distance);
    return hits;
}

std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t mask)
{
    auto hits = RaycastAll(origin, direction, distance, mask);
    return hits.empty() ? std::nullopt : std::optional(std::move(hits.front()));
}

bool IsInside(const std::vector<std::vector<Vec2>>& paths, Vec2 point)
{
    bool inside = false;
    // For an empty path j wraps around, but the loop ends before it is used.
    for (const auto& path : paths)
        for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++)
        {
            const Vec2 a = path[i];
            const Vec2 b = path[j];
            if (OnSegment(point, a, b))
                return true;
            // Counts the edges crossed to the right of the point: (0.5, 0.5) in a unit square
            // crosses just the one at x = 1, so it is inside. The strict test on one side counts a
            // corner shared by two edges once, and leaves out level edges, which would divide by
            // zero.
            if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
    return inside;
}

}
