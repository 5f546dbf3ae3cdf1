#pragma once

#include "engine/physics/Collider2D.h"

#include <cstdint>

/// Questions about the colliders of the scene. There is no simulation: shapes are where their objects put them.
namespace engine::Physics2D
{

/// Masks are bits of layers, as `LayerMask` gives them.
inline constexpr std::uint32_t allLayers = ~0u;

/// The nearest collider on the mask's layers that holds the point, or none.
Ref<Collider2D> OverlapPoint(Vec2 point, std::uint32_t mask = allLayers);
/// All of them, the nearest first: by z, and at one z in the order of enabling.
std::vector<Ref<Collider2D>> OverlapPointAll(Vec2 point, std::uint32_t mask = allLayers);

/// Every collider on the mask's layers that the ray meets within the distance, the nearest hit first; one that holds the
/// origin is hit at distance 0. A direction of no length meets only those.
std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance, std::uint32_t mask = allLayers);
/// The first of them, or none.
std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t mask = allLayers);

/// Even and odd: a point inside an odd number of the closed paths is inside. Points on an edge are inside.
bool IsInside(const std::vector<std::vector<Vec2>>& paths, Vec2 point);

}
