#pragma once

#include "engine/Forward.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace engine
{

class Collider2D;

/// Where a ray meets a collider.
struct RaycastHit2D
{
    Ref<Collider2D> collider;
    Vec2 point{0};
    /// Outwards from the collider's edge; against the ray when it starts inside.
    Vec2 normal{0};
    /// Along the ray, in world units: 0 when the ray starts inside.
    float distance = 0;

    /// The tag of the collider's object.
    const std::string& tag() const;
};

/// A flat shape on its object's plane that queries find, on the layer of its object. Nothing moves it but its object.
class Collider2D : public Component
{
public:
    static void Describe(Description<Collider2D>& d);

    /// The enabled colliders of active objects, in the order of enabling.
    static const std::vector<Ref<Collider2D>>& allColliders();

    void OnEnable() override;
    void OnDisable() override;

    /// Whether the point lies inside, its edge included.
    bool OverlapPoint(Vec2 point) const;
    /// Where a ray from the origin along the direction first meets it within the distance; distance 0 when it starts
    /// inside. From outside, it is the point of the edge that the ray reaches first.
    std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance) const;
    /// Its closed paths in the world; a point inside an odd number of them is inside.
    std::vector<std::vector<Vec2>> WorldPaths() const;

    /// Moves its shape within its object, in the object's units.
    Vec2 offset{0};

protected:
    /// Its closed paths in its object's space, before the offset.
    virtual std::vector<std::vector<Vec2>> LocalPaths() const = 0;
};

/// An upright rectangle about its object's position (turned and scaled with the object).
class BoxCollider2D final : public Collider2D
{
public:
    static void Describe(Description<BoxCollider2D>& d);

    Vec2 size{1};

protected:
    std::vector<std::vector<Vec2>> LocalPaths() const override;
};

/// A shape of points, or else the outline of a sprite: its own, or that of the SpriteRenderer on its object.
class PolygonCollider2D final : public Collider2D
{
public:
    static void Describe(Description<PolygonCollider2D>& d);

    /// One closed path; when empty, the sprite's outline stands in, and the sprite's rectangle when it has none.
    std::vector<Vec2> points;
    AssetRef<Sprite> sprite;

protected:
    std::vector<std::vector<Vec2>> LocalPaths() const override;
};

}
