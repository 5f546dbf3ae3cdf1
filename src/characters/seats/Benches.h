#pragma once

#include "core/Game.h"
#include "core/geometry/PointInArray.h"
#include "engine/assets/Asset.h"

#include <optional>
#include <string>
#include <vector>

namespace game
{
class CharacterBaseScriptController;

/// A bench of an area: its renovation spot, its cell, which nobody walks through, and the cell before its seat, from which
/// one sits down and which one faces, seated, with one's back to the bench's back. An armchair is a seat for one.
struct BenchSeat
{
    static void Describe(Description<BenchSeat>& d);

    std::string mapName;
    /// Nobody sits on the bench of a spot until it has been mended.
    std::string spot;
    PointInArray cell;
    PointInArray front;
    /// The top of the seat above the ground, in units of the map: where a seated figure's hips rest.
    float seatHeight = defaultSeatHeight;
    /// How many sit on it side by side: two on a bench, one in the middle of an armchair.
    int places = benchPlaces;

    static constexpr float defaultSeatHeight = 0.25f;
    static constexpr int benchPlaces = 2;
};

/// One of the two places of a bench, side by side along its seat, and the cell from which one sits down on it: before
/// the bench, to that side, where there is room, else straight before it. The one place of a seat for one lies in its
/// middle, and is sat down on from straight before it.
struct BenchPlace
{
    std::string mapName;
    PointInArray cell;
    PointInArray front;
    int side = 0;
    PointInArray approach;
    float seatHeight = BenchSeat::defaultSeatHeight;
    int places = BenchSeat::benchPlaces;

    bool operator==(const BenchPlace&) const = default;
};

/// The manor's benches, and who sits on which of their places.
class Benches final : public SettingsAsset
{
public:
    static void Describe(Description<Benches>& d);

    std::vector<BenchSeat> seats;

    static constexpr const char* bundle = "figures";
    static constexpr const char* asset = "Benches";

    /// The loaded table; none without it.
    static AssetRef<Benches> Table();
    /// The free place of the area's mended benches nearest the cell, now the figure's; none when every place there is
    /// taken.
    static std::optional<BenchPlace> Take(const Ref<CharacterBaseScriptController>& figure, const std::string& mapName,
                                          PointInArray from);
    /// The figure leaves its place, if it holds one.
    static void Leave(const Ref<CharacterBaseScriptController>& figure);
    /// Seated, the figure holds the seat's cell, off the walking grid, and no longer the cell before the bench that it sat
    /// down from: the way past the bench stays open to others, and to the one who sits down beside it. It takes a cell
    /// of the grid again as it steps off.
    static void HoldSeat(const Ref<CharacterBaseScriptController>& figure, const BenchPlace& place);
    /// Who sits there; none when the place is free, or its sitter has gone.
    static Ref<CharacterBaseScriptController> SitterOf(const BenchPlace& place);
    /// Where the place lies on the map: over the bench's cell, to one side along the seat, drawn just before the bench;
    /// on the ground just past the seat's front edge, where a seated figure's feet rest.
    static Vec3 Position(const BenchPlace& place);
    /// The facing of one seated there: away from the bench's back, towards the cell before it.
    static int Facing(const BenchPlace& place);
};

}
