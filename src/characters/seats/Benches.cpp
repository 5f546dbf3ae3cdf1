#include "characters/seats/Benches.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/resources/LoadManager.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/base/CharacterNeighbours.h"
#include "engine/assets/Assets.h"
#include "engine/describe/Description.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"

#include <cmath>
#include <limits>
#include <map>
#include <tuple>

// The benches of the gardens: who sits where, and where a seated figure is drawn.

namespace game
{
namespace
{

/// Half the seat's length along the bench, in cells: where the two places lie from its middle.
constexpr float placeOffset = 0.19f;
/// A seated figure is drawn just before its bench.
constexpr float beforeTheBench = 0.01f;
/// How far before the middle of the bench, in cells, a seated figure's feet rest on the ground: just past the seat's
/// front edge and its front legs, so that the shins hang before the seat and the hips rest on its edge.
constexpr float feetBeforeTheMiddle = 0.22f;

using PlaceKey = std::tuple<std::string, int, int, int>;

std::map<PlaceKey, Ref<CharacterBaseScriptController>>& Sitters()
{
    static std::map<PlaceKey, Ref<CharacterBaseScriptController>> sitters;
    return sitters;
}

PlaceKey KeyOf(const BenchPlace& place)
{
    return {place.mapName, place.cell.x, place.cell.y, place.side};
}

int DistanceSquared(PointInArray a, PointInArray b)
{
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

/// The world step of one cell along the delta, measured about a cell one may stand on: the bench's own cell has no
/// place on the walking grid.
Vec3 GridStep(const std::string& mapName, PointInArray from, PointInArray delta)
{
    const auto known = [&mapName](PointInArray cell, Vec3& at) {
        at = LocationMapController::GetPosition(mapName, cell);
        return at != Vec3(0.0f);
    };
    Vec3 a{0.0f};
    Vec3 b{0.0f};
    if (known(from, a) && known({from.x + delta.x, from.y + delta.y}, b))
        return b - a;
    if (known(from, b) && known({from.x - delta.x, from.y - delta.y}, a))
        return b - a;
    return Vec3(0.0f);
}

/// The middle of the bench's cell.
Vec3 BenchMiddle(const BenchPlace& place)
{
    const PointInArray back{place.cell.x - place.front.x, place.cell.y - place.front.y};
    return LocationMapController::GetPosition(place.mapName, place.front) + GridStep(place.mapName, place.front, back);
}

/// The side of a place: its offset along the seat, in cells; none for a seat for one.
int SignOf(const BenchPlace& place)
{
    if (place.places < 2)
        return 0;
    return place.side == 0 ? -1 : 1;
}

/// Two who sit down side by side come from either side of the cell before the bench, not both from that one cell: each
/// from the cell before its own end of the seat, where there is room, else from straight before the bench.
PointInArray ApproachOf(const BenchPlace& place)
{
    const PointInArray ahead{place.front.x - place.cell.x, place.front.y - place.cell.y};
    const int sign = SignOf(place);
    const PointInArray aside{place.front.x + sign * ahead.y, place.front.y + sign * ahead.x};
    const auto area = LocationMapController::GetPartMapToMove(place.mapName, true);
    return area && area->GetPlace(aside.x, aside.y) ? aside : place.front;
}

}

void BenchSeat::Describe(Description<BenchSeat>& d)
{
    d.Field("mapName", &BenchSeat::mapName);
    d.Field("spot", &BenchSeat::spot);
    d.Field("cell", &BenchSeat::cell);
    d.Field("front", &BenchSeat::front);
    d.Field("seatHeight", &BenchSeat::seatHeight);
    d.Field("places", &BenchSeat::places);
}

void Benches::Describe(Description<Benches>& d)
{
    d.Field("seats", &Benches::seats);
}

AssetRef<Benches> Benches::Table()
{
    if (AssetBundlesManager::isInstantiated() && AssetBundlesManager::instance()->areBundlesLoaded())
        return LoadManager::instance()->LoadResource<Benches>(LoadSettings::Bundle(asset, bundle));
    return Assets::Find<Benches>(std::string(bundle) + "/" + asset);
}

std::optional<BenchPlace> Benches::Take(const Ref<CharacterBaseScriptController>& figure, const std::string& mapName,
                                        PointInArray from)
{
    const auto table = Table();
    if (!table || !figure)
        return std::nullopt;
    Leave(figure);
    std::optional<BenchPlace> best;
    int bestDistance = std::numeric_limits<int>::max();
    for (const BenchSeat& seat : table->seats)
    {
        if (seat.mapName != mapName || (!seat.spot.empty() && !CharacterNeighbours::SpotIsMended(seat.spot)))
            continue;
        for (int side = 0; side < seat.places; ++side)
        {
            BenchPlace place{seat.mapName, seat.cell, seat.front, side, seat.front, seat.seatHeight, seat.places};
            if (SitterOf(place))
                continue;
            place.approach = ApproachOf(place);
            const int distance = DistanceSquared(from, place.approach);
            if (distance < bestDistance)
            {
                best = place;
                bestDistance = distance;
            }
        }
    }
    if (best)
        Sitters()[KeyOf(*best)] = figure;
    return best;
}

void Benches::Leave(const Ref<CharacterBaseScriptController>& figure)
{
    std::erase_if(Sitters(), [&figure](const auto& entry) { return !entry.second || entry.second == figure; });
}

void Benches::HoldSeat(const Ref<CharacterBaseScriptController>& figure, const BenchPlace& place)
{
    if (!figure)
        return;
    PathNodePart* seat = nullptr;
    PathNode* tile = nullptr;
    if (const auto area = LocationMapController::GetPartMapToMove(place.mapName, true);
        area && area->TryGetTile(place.cell, tile))
        seat = tile->GetFreePart();
    if (seat)
        return seat->SetCharacter(figure);
    if (figure->currentPart && figure->currentPart->Character() == figure)
        figure->currentPart->SetCharacter({});
    figure->currentPart = nullptr;
}

Ref<CharacterBaseScriptController> Benches::SitterOf(const BenchPlace& place)
{
    const auto found = Sitters().find(KeyOf(place));
    return found == Sitters().end() ? nullptr : found->second;
}

Vec3 Benches::Position(const BenchPlace& place)
{
    const Vec3 middle = BenchMiddle(place);
    // The seat runs along the bench, across the way from its back to the cell before it.
    const PointInArray ahead{place.front.x - place.cell.x, place.front.y - place.cell.y};
    const Vec3 along = GridStep(place.mapName, place.front, {ahead.y, ahead.x});
    const Vec3 forward = -GridStep(place.mapName, place.front, {-ahead.x, -ahead.y});
    Vec3 at = middle + Vec3(along.x, along.y, 0.0f) * (placeOffset * static_cast<float>(SignOf(place))) +
              Vec3(forward.x, forward.y, 0.0f) * feetBeforeTheMiddle;
    at.z = middle.z - beforeTheBench;
    return at;
}

int Benches::Facing(const BenchPlace& place)
{
    const Vec3 toFront = LocationMapController::GetPosition(place.mapName, place.front) - BenchMiddle(place);
    // As a walk faces: 0 looks down the picture at the one who plays, 90 to the left.
    const float yaw = std::atan2(-toFront.x, -toFront.y) * 180.0f / 3.14159265f;
    return static_cast<int>(std::lround(yaw < 0.0f ? yaw + 360.0f : yaw));
}

}

template class engine::Registered<game::Benches>;
