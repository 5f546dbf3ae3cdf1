/*
 * Answers point and ray queries against flat shapes made of closed paths. A subclass gives its
 * shape through LocalPaths, WorldPaths shifts and transforms it, and OverlapPoint and Raycast work
 * on the result. The paths are built anew for a query, so a moved object or a changed size needs
 * no refresh. Enabling and disabling keep the shared list that Physics2D walks.
 */
#include "engine/physics/Collider2D.h"

#include "engine/describe/Description.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/EnabledList.h"
#include "engine/scene/SceneObject.h"

#include <glm/geometric.hpp>

namespace engine
{
namespace
{

// The corners go around the rectangle, since consecutive points of a path are its edges.
std::vector<Vec2> CornersOf(const Rect& rect)
{
    return {rect.Min(), {rect.Max().x, rect.Min().y}, rect.Max(), {rect.Min().x, rect.Max().y}};
}

float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

}

const std::string& RaycastHit2D::tag() const
{
    // Follows the collider reference, so the hit must have one set.
    return collider->Owner().Tag();
}

void Collider2D::Describe(Description<Collider2D>& d)
{
    d.Field("offset", &Collider2D::offset);
}

const std::vector<Ref<Collider2D>>& Collider2D::allColliders()
{
    return EnabledList<Collider2D>::all();
}

void Collider2D::OnEnable()
{
    EnabledList<Collider2D>::Join(this);
}

void Collider2D::OnDisable()
{
    EnabledList<Collider2D>::Leave(this);
}

bool Collider2D::OverlapPoint(Vec2 point) const
{
    return Physics2D::IsInside(WorldPaths(), point);
}

std::optional<RaycastHit2D> Collider2D::Raycast(Vec2 origin, Vec2 direction, float distance) const
{
    const auto paths = WorldPaths();
    const float length = glm::length(direction);
    // Tested before the direction is checked, so a direction of no length still hits a collider
    // that holds the origin, with a zero normal.
    if (Physics2D::IsInside(paths, origin))
        return RaycastHit2D{Ref(const_cast<Collider2D*>(this)), origin, length > 0 ? -direction / length : Vec2(0), 0};
    // The negated comparisons turn away NaN as well as a zero length or a negative distance.
    if (!(length > 0) || !(distance >= 0))
        return std::nullopt;

    const Vec2 along = direction / length;
    std::optional<RaycastHit2D> nearest;
    for (const auto& path : paths)
        for (std::size_t i = 0; i < path.size(); ++i)
        {
            // Solves origin + t along = a + s (b - a) for t within the distance and s within the edge.
            const Vec2 a = path[i];
            const Vec2 edge = path[(i + 1) % path.size()] - a;
            const float facing = Cross(along, edge);
            // A parallel edge, or one of no length, would divide by zero below.
            if (facing == 0)
                continue;
            // From (0, 0) along (1, 0), the edge (2, -1) to (2, 1) gives facing 2, t = 4 / 2 = 2
            // and s = 1 / 2: a hit halfway up the edge, at distance 2.
            const float t = Cross(a - origin, edge) / facing;
            const float s = Cross(a - origin, along) / facing;
            if (t < 0 || t > distance || s < 0 || s > 1 || (nearest && t >= nearest->distance))
                continue;
            // Which side this perpendicular points to depends on the path's winding, so it is
            // turned to face against the ray.
            Vec2 normal = Normalized(Vec2(edge.y, -edge.x));
            if (glm::dot(normal, along) > 0)
                normal = -normal;
            nearest = RaycastHit2D{Ref(const_cast<Collider2D*>(this)), origin + along * t, normal, t};
        }
    return nearest;
}

std::vector<std::vector<Vec2>> Collider2D::WorldPaths() const
{
    auto paths = LocalPaths();
    // The offset is added before the transform, so it turns and scales with the object.
    for (auto& path : paths)
        for (Vec2& point : path)
            point = Vec2(Owner().TransformPoint(Vec3(point + offset, 0)));
    return paths;
}

void BoxCollider2D::Describe(Description<BoxCollider2D>& d)
{
    d.Inherit<Collider2D>();
    d.Field("size", &BoxCollider2D::size);
}

std::vector<std::vector<Vec2>> BoxCollider2D::LocalPaths() const
{
    return {CornersOf(Rect::Between(-size / 2.0f, size / 2.0f))};
}

void PolygonCollider2D::Describe(Description<PolygonCollider2D>& d)
{
    d.Inherit<Collider2D>();
    d.Field("points", &PolygonCollider2D::points);
    d.Field("sprite", &PolygonCollider2D::sprite);
}

std::vector<std::vector<Vec2>> PolygonCollider2D::LocalPaths() const
{
    // Points win over the collider's own sprite, which wins over the renderer's.
    if (!points.empty())
        return {points};
    AssetRef<Sprite> shape = sprite;
    if (const auto renderer = GetComponent<SpriteRenderer>(); !shape && renderer)
        shape = renderer->sprite;
    // Without paths the collider holds no point and meets no ray.
    if (!shape)
        return {};
    if (shape->outline().empty())
        return {CornersOf(shape->bounds())};
    return shape->outline();
}

}

template class engine::Registered<engine::BoxCollider2D>;
template class engine::Registered<engine::PolygonCollider2D>;
