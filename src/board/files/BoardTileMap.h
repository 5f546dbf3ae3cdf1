#pragma once

#include "board/files/LevelTargets.h"
#include "board/files/ObjectTileMap.h"
#include "board/files/TileSets.h"
#include "covers/base/BarrierTileMap.h"
#include "covers/portals/PortalTileMap.h"
#include "level/tutorial/TutorialMarkerTileMap.h"

#include <algorithm>
#include <any>
#include <array>
#include <typeindex>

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

    struct Layers
    {
        static constexpr const char* cell_markers = "CellMarkers";
        static constexpr const char* direction_markers = "DirectionMarkers";
        static constexpr const char* gravity_markers = "GravityMarkers";
        static constexpr const char* tutorial_markers = "TutorialMarkers";
        static constexpr const char* barriers = "Barriers";
        static constexpr const char* portals = "Portals";
        static constexpr const char* dragons = "Dragons";
        static constexpr const char* potions = "Potions";
        static constexpr const char* lukes = "Lukes";
        static constexpr const char* cells = "Cells";
        static constexpr const char* grass = "Grass";
        static constexpr const char* gems_bombs_mechanics = "Gems, Bombs, Mechanics";
        static constexpr const char* boxes_ices_chains = "Boxes, Ices, Chains";
        static constexpr const char* surprise_boxes = "SurpriseBoxes";
        static constexpr const char* baskets = "Baskets";
        static constexpr const char* scrolls = "Scrolls";
        static constexpr const char* owls = "Owls";
        static constexpr const char* ice_alarm_clocks = "IceAlarmClocks";
    };

    BoardTileMap() = default;
    explicit BoardTileMap(std::shared_ptr<const TileSets> tileSets) : tileSets(std::move(tileSets)) {}

    /// Starts the board from the level's values, which its own properties may override.
    void SetInitialGenerationParametres(const InitialGenerationParametres& parametres, const GenerationChance& levelChances);
    /// Reads a group of the map, or the map itself. Throws a `LevelFileError`.
    void Load(const pugi::xml_node& element);

    /// The objects of an object layer if it has this name, and otherwise none.
    static std::vector<pugi::xml_node> ObjectsOf(const pugi::xml_node& layer, std::string_view name);
    /// The name of an object's tile in one of the `TileSets`.
    std::string GetTileName(const std::string& tileSet, const pugi::xml_node& object) const;

    /// The index that a variant layer's name gives: "Grass_2" has the index 2, "Grass" 0.
    static int VariantIndex(std::string_view name);
    /// Stores a variant under the index that its name gives. A second one of that index replaces the first, with an error.
    template <class Layer>
    static void AddVariant(Variants<Layer>& variants, std::string_view family, std::string_view name, Layer layer)
    {
        const int index = VariantIndex(name);
        const auto earlier = std::ranges::find(variants, index, &std::pair<int, Layer>::first);
        if (earlier == variants.end())
            variants.emplace_back(index, std::move(layer));
        else
        {
            ReportRepeatedVariant(family, index);
            earlier->second = std::move(layer);
        }
    }

    /// A mechanic's own list, by the class of its records: it fills it in `LoadXmlNode` and reads it afterwards. The
    /// families of `BoardPieces` keep theirs here too.
    template <class Record>
    std::vector<Record>& Records()
    {
        return std::any_cast<std::vector<Record>&>(records.try_emplace(typeid(Record), std::vector<Record>()).first->second);
    }

    template <class Record>
    const std::vector<Record>& Records() const
    {
        static const std::vector<Record> none;
        const auto found = records.find(typeid(Record));
        return found == records.end() ? none : std::any_cast<const std::vector<Record>&>(found->second);
    }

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
    /// The position of the variant of the dragons' layers that the board chose.
    int selectedDragonsLayer = 0;
    /// The grass layer that is loaded with the dragon layer at that position: the one at the same position, or else the
    /// first one present. Null when there is none.
    const Grid* GrassFor(std::size_t dragonsLayer) const;
    /// "The layer "Boxes, Ices, Chains" holds "barrier_3" on (1, 0), which is no cover" for each tile of the covers' layer
    /// whose template is no cover: the board takes only covers from that layer, and leaves anything else a dead picture.
    std::vector<std::string> TilesThatAreNoCovers() const;

    std::vector<CellMarkerTileMap> cellMarkers;
    std::vector<TriggerMarkerTileMap> triggerMarkers;
    std::vector<FallDirectionTileMap> fallDirectionMarkers;
    std::vector<DirectionMarkerTileMap> directionMarkers;
    std::vector<TutorialMarkerTileMap> tutorialMarkers;
    std::map<int, std::shared_ptr<Remark>> tutorialHints;
    std::vector<BarrierTileMap> barriers;
    std::vector<PortalTileMap> portals;

private:
    static void ReportRepeatedVariant(std::string_view family, int index);
    void LoadParametres(const pugi::xml_node& element);
    void LoadTileLayer(const pugi::xml_node& layer);
    void LoadObjectLayer(const pugi::xml_node& layer);
    void LoadMarkers(const pugi::xml_node& layer);
    Grid ReadGrid(const pugi::xml_node& layer, const std::string& tileSet) const;

    std::shared_ptr<const TileSets> tileSets;
    std::map<std::type_index, std::any> records;
};

}
