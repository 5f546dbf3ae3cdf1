#pragma once

#include "core/Game.h"
#include "core/geometry/PointInArray.h"
#include "engine/assets/Asset.h"

#include <string>
#include <vector>

namespace game
{

/// Where one of the manor's people stands when a game first opens the map.
struct CastHome
{
    static void Describe(Description<CastHome>& d);

    std::string name;
    /// Tells apart those who share a name, as the students do; 0 for one who has a name of their own.
    int id = 0;
    std::string mapName;
    PointInArray cell;
    /// Facing, in degrees.
    int rotation = 0;
};

/// The manor's people who live on the map from the start of a game, and their places.
class CastHomes final : public SettingsAsset
{
public:
    static void Describe(Description<CastHomes>& d);

    std::vector<CastHome> homes;

    static constexpr const char* bundle = "figures";
    static constexpr const char* asset = "Cast";
    /// The global flag that tells the cast has been placed in this game, after which the save keeps them.
    static constexpr const char* placedVariable = "CastPlaced";
};

}
