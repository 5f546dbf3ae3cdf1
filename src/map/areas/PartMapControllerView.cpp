// An area opening to the player, and showing or resting what it holds as it comes into the camera's view and leaves it.
#include "boot/loading/Controllers.h"
#include "characters/director/StageDirector.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapRenderer.h"
#include "map/LocationMapController.h"
#include "map/MouseCameraController.h"
#include "map/areas/PartMapController.h"
#include "state/GameState.h"

#include <any>
#include <cmath>
#include <limits>

namespace game
{
namespace
{
/// How far round its corner cells an area still counts as seen, so that what stands on its edge never pops in.
constexpr float visionMargin = 2.5f;
constexpr const char* changingObjectTag = "ChangingObject";

/// The least and the most of the points along the axis.
std::pair<float, float> Projection(const std::vector<Vec2>& points, Vec2 axis)
{
    float least = std::numeric_limits<float>::max();
    float most = std::numeric_limits<float>::lowest();
    for (const Vec2& point : points)
    {
        const float along = glm::dot(point, axis);
        least = std::min(least, along);
        most = std::max(most, along);
    }
    return {least, most};
}

/// Whether two convex shapes share some of the plane: no axis of their sides parts them.
bool Overlap(const std::vector<Vec2>& first, const std::vector<Vec2>& second)
{
    for (const auto* shape : {&first, &second})
        for (std::size_t i = 0; i < shape->size(); ++i)
        {
            const Vec2 side = (*shape)[(i + 1) % shape->size()] - (*shape)[i];
            if (glm::length(side) <= 0.0f)
                continue;
            const Vec2 axis{-side.y, side.x};
            const auto [firstLeast, firstMost] = Projection(first, axis);
            const auto [secondLeast, secondMost] = Projection(second, axis);
            if (firstMost < secondLeast || secondMost < firstLeast)
                return false;
        }
    return true;
}

void ActivateChangingObjects(SceneObject& object)
{
    for (const auto& child : object.ChildList())
    {
        if (!child->ActiveSelf())
            continue;
        if (child->Tag() == changingObjectTag)
            child->SendMessage("CreateCollider");
        ActivateChangingObjects(*child);
    }
}
}

void PartMapController::Activate()
{
    isLoad = true;
    GameState::FindOrLoadLocation(Owner().Name());
    ActivateChangingObjects(Owner());
    if (disableMask)
        disableMask->SetEnabled(false);
    if (const auto& camera = Controllers::cameraController)
        camera->ReachBelowOpenAreas();
}

void PartMapController::SetVisibility(bool visible)
{
    inCameraVisible = visible;
    Owner().BroadcastMessage(visible ? "Load" : "Unload");
    if (const auto& director = Controllers::stageDirector)
    {
        if (visible)
            director->UnpauseOnMap(Owner().Name());
        else
            director->PauseOnMap(Owner().Name());
    }
}

void PartMapController::SetVisible()
{
    if (!inCameraVisible)
        SetVisibility(true);
}

void PartMapController::SetInvisible()
{
    if (inCameraVisible)
        SetVisibility(false);
}

void PartMapController::SetVisible(bool load)
{
    if (load)
        Owner().BroadcastMessage("Load");
}

void PartMapController::CheckTransform()
{
    for (const auto& child : Owner().ChildList())
        child->SetActive(true);
}

void PartMapController::ShowHidePassMap()
{
    if (!passMap)
        return;
    SceneObject& layer = passMap->Owner();
    // A layer that the editor left hidden has no drawing yet: it is shown on the first call.
    const auto existing = layer.GetComponent<TilemapRenderer>();
    const bool shown = layer.ActiveSelf() && existing && existing->Enabled();
    const auto drawing = existing ? existing : layer.AddComponent<TilemapRenderer>();
    // Tile by tile, so that each cell's mark lies over the paths laid on the ground as well.
    drawing->sortsEachTile = true;
    layer.SetActive(true);
    drawing->SetEnabled(!shown);
}

Vec3 PartMapController::GetMouseWorldPosition(Vec2 screenPoint)
{
    const auto camera = Camera::main();
    return camera ? camera->ScreenToWorldPoint(screenPoint) : Vec3(0.0f);
}

void PartMapController::BuildVisionQuad()
{
    if (!calculator)
        return;
    const auto [xLeast, xMost] = GetXRange();
    const auto [yLeast, yMost] = GetYRange();
    // A step in x goes right and up, a step in y left and up: the corner cells are the area's bottom, right, top and
    // left points, named here in the order round the shape that the margin widens.
    const Vec2 bottom = calculator->Get(xLeast, yLeast);
    const Vec2 right = calculator->Get(xMost, yLeast);
    const Vec2 top = calculator->Get(xMost, yMost);
    const Vec2 left = calculator->Get(xLeast, yMost);
    Quadrangle quad({bottom, right, top, left});
    quad.leftDown = bottom;
    quad.rightDown = right;
    quad.rightUp = top;
    quad.leftUp = left;
    quad.SetMargin(visionMargin);
    visionQuad.emplace(quad);
}

void PartMapController::InCameraVisible(const std::vector<std::any>& corners)
{
    // Until the map is ready its areas stay as they were built; the camera's first look decides afterwards.
    const auto& map = Controllers::locationMap();
    if (!visionQuad || corners.size() < 2 || !map || !map->isReady)
        return;
    const auto* lowerLeft = std::any_cast<Vec2>(&corners[0]);
    const auto* upperRight = std::any_cast<Vec2>(&corners[1]);
    if (!lowerLeft || !upperRight)
        return;
    const std::vector<Vec2> view{*lowerLeft, {upperRight->x, lowerLeft->y}, *upperRight, {lowerLeft->x, upperRight->y}};
    const Quadrangle& quad = *visionQuad;
    if (Overlap(view, {quad.leftDown, quad.rightDown, quad.rightUp, quad.leftUp}))
        SetVisible();
    else
        SetInvisible();
}

}
