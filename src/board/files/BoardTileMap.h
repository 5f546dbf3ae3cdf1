#pragma once

#include "board/files/ObjectTileMap.h"
#include "covers/base/BarrierTileMap.h"
#include "covers/portals/PortalTileMap.h"
#include "level/tutorial/TutorialMarkerTileMap.h"
#include "mechanics/dragon/DragonTileMap.h"
#include "mechanics/potion/PotionTileMap.h"

#include <array>

namespace game
{

class Remark;

/// One board as its level file describes it.
class BoardTileMap
{
public:
    /// Tile names, indexed [column][row] with row 0 at the bottom. Without columns when the layer is absent.
    using Grid = std::vector<std::vector<std::string>>;
    /// Variants of a layer with their indexes, in the order of the file.
    template <class Layer>
    using Variants = std::vector<std::pair<int, Layer>>;

    int id = 0;
    Vec2 position{0.0f};
    std::array<int, 2> restConditions{-1, -1};
    std::shared_ptr<GenerationChance> generationChance;
    bool considerBlockers = false;
    bool emptyInitialBoard = false;
    int maxGeneratedIceAlarmClocks = 0;

    Grid cells;
    Grid gems;
    Grid bombs;
    Grid mechanics;
    Grid covers;
    Variants<Grid> grassLayers;
    Variants<std::vector<DragonTileMap>> dragonsLayers;
    /// The position of the variant that the board chose.
    int selectedDragonsLayer = 0;

    std::vector<CellMarkerTileMap> cellMarkers;
    std::vector<TriggerMarkerTileMap> triggerMarkers;
    std::vector<FallDirectionTileMap> fallDirectionMarkers;
    std::vector<DirectionMarkerTileMap> directionMarkers;
    std::vector<TutorialMarkerTileMap> tutorialMarkers;
    std::map<int, std::shared_ptr<Remark>> tutorialHints;
    std::vector<PotionTileMap> potions;
    std::vector<LukeTileMap> lukes;
    std::vector<BarrierTileMap> barriers;
    std::vector<PortalTileMap> portals;
};

}
