#include "boot/loading/Controllers.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/model/CharacterScriptController.h"
#include "cutscenes/tracks/movetotile/MoveToTileTrack.h"
#include "engine/render/Camera.h"
#include "map/LocationMapController.h"
#include "map/areas/PathNode.h"

namespace game
{
namespace
{

/// How far round the screen's edge a figure's feet must stand for none of it to show: its width to the sides, its
/// height with the hat below the bottom edge, a little room above the top one.
constexpr float figureSideRoom = 0.7f;
constexpr float figureHeightRoom = 1.9f;
constexpr float figureTopRoom = 0.6f;
/// A way shorter than this, in world units (some three cells), is walked whole.
constexpr float shortestWayToCut = 3.5f;
/// The figures' run plays their walk this many times as fast, and so they go.
constexpr float runSpeedUp = 1.7f;
constexpr const char* runParameter = "isRun";

float Length(const std::vector<PathNodePart*>& way, std::size_t count)
{
    float length = 0.0f;
    for (std::size_t i = 1; i < count && i < way.size(); ++i)
        length += glm::distance(Vec2(way[i - 1]->Position()), Vec2(way[i]->Position()));
    return length;
}

bool InSight(const Rect& view, Vec3 feet)
{
    return feet.x > view.x - figureSideRoom && feet.x < view.x + view.width + figureSideRoom &&
           feet.y > view.y - figureHeightRoom && feet.y < view.y + view.height + figureTopRoom;
}

/// Whether all of a figure shows, its hat and the bubble over it too.
bool WhollyInSight(const Rect& view, Vec3 feet)
{
    return feet.x > view.x + figureSideRoom && feet.x < view.x + view.width - figureSideRoom && feet.y > view.y &&
           feet.y + figureHeightRoom < view.y + view.height;
}

} // namespace

std::optional<PointInArray> MoveToTileMixerBehaviour::EntryOutOfSight(const CharacterBaseScriptController& walker,
                                                                      const std::string& area, PointInArray cell)
{
    // The camera that the scene's camera track steers.
    const auto camera = Controllers::mainCamera ? Controllers::mainCamera : Camera::main();
    const auto& body = walker.myTransform ? walker.myTransform : walker.OwnerRef();
    if (!camera || walker.isFlying || !body || !LocationMapController::GetPartMapToMove(area, false))
        return std::nullopt;
    const Rect view = camera->viewRect();
    if (InSight(view, body->Position()))
        return std::nullopt;
    // A walker of another area comes in by the door of this one that leads towards it; the long ways through several
    // rooms are the figures' own business.
    const bool across = walker.currentMapName != area;
    const PointInArray start =
        across ? LocationMapController::GetOutMapPosition(area, walker.currentMapName) : walker.currentPoint;
    if (start.isZero() || start == cell)
        return std::nullopt;
    const auto way = LocationMapController::PathWaveFinder(area, start, cell, false, true);
    if (way.empty())
        return std::nullopt;
    std::size_t shown = 0;
    while (shown < way.size() && !InSight(view, way[shown]->Position()))
        ++shown;
    if (shown == 0)
        return std::nullopt;
    const Vec3 entry = shown == way.size() ? LocationMapController::GetPosition(area, cell) : way[shown - 1]->Position();
    if ((across ? shortestWayToCut : 0.0f) + Length(way, shown) < shortestWayToCut)
        return std::nullopt;
    return shown == way.size() ? cell : LocationMapController::GetPointInArray(area, entry, false);
}

std::optional<PointInArray> MoveToTileMixerBehaviour::EntryNear(const CharacterBaseScriptController& walker,
                                                                const std::string& area, PointInArray cell, float near)
{
    if (walker.isFlying || !LocationMapController::GetPartMapToMove(area, false))
        return std::nullopt;
    const bool across = walker.currentMapName != area;
    const PointInArray start =
        across ? LocationMapController::GetOutMapPosition(area, walker.currentMapName) : walker.currentPoint;
    if (!across && start == cell)
        return std::nullopt;
    const auto way = start.isZero() || start == cell ? std::vector<PathNodePart*>{}
                                                     : LocationMapController::PathWaveFinder(area, start, cell, false, true);
    // No way found (one who stood on the cell as the scene opened has only just left it) is no way the walk would
    // find either: the walker is simply there.
    if (way.empty())
        return cell;
    if (!across && Length(way, way.size()) <= near)
        return std::nullopt;
    // Back from the cell along the way, to the first step that lies near or farther.
    float back = 0.0f;
    std::size_t step = way.size() - 1;
    while (step > 0 && back < near)
    {
        back += glm::distance(Vec2(way[step - 1]->Position()), Vec2(way[step]->Position()));
        --step;
    }
    // Set down where the screen shows them whole, when it shows their cell so: one who calls out as the scene opens
    // is seen saying it.
    const auto camera = Controllers::mainCamera ? Controllers::mainCamera : Camera::main();
    if (camera && WhollyInSight(camera->viewRect(), way.back()->Position()))
        while (step + 1 < way.size() && !WhollyInSight(camera->viewRect(), way[step]->Position()))
            ++step;
    return LocationMapController::GetPointInArray(area, way[step]->Position(), false);
}

void MoveToTileMixerBehaviour::BringIn(const Ref<CharacterBaseScriptController>& walker, const std::string& area,
                                       PointInArray cell)
{
    if (!walker || cell.isZero())
        return;
    // Whatever step it was on ends where it stands, so that nothing draws it back.
    walker->StopAllAction(false, true, "Idle");
    if (walker->currentMapName != area)
        walker->ChangeCurrentMapName(area);
    walker->SetPosition(cell.x, cell.y);
    LocationMapController::TakePlace(area, cell.x, cell.y);
}

float MoveToTileMixerBehaviour::WayLength(const CharacterBaseScriptController& walker, const std::string& area, PointInArray cell)
{
    if (walker.currentMapName != area || walker.isFlying || walker.currentPoint == cell)
        return 0.0f;
    const auto way = LocationMapController::PathWaveFinder(area, walker.currentPoint, cell, false, true);
    return Length(way, way.size());
}

void MoveToTileMixerBehaviour::Hurry(const Ref<CharacterBaseScriptController>& walker, bool hurry)
{
    // Only a figure with a walk of bones has a run to show; a picture would slide.
    const auto figure = walker.As<CharacterScriptController>();
    if (!figure || hurry == walkingStepTime.has_value())
        return;
    if (hurry)
    {
        walkingStepTime = figure->stepTime;
        figure->stepTime /= runSpeedUp;
    }
    else
    {
        figure->stepTime = *walkingStepTime;
        walkingStepTime.reset();
    }
    figure->SetAnimatorParametr(runParameter, hurry);
}

} // namespace game
