/*
 * Takes the dragons from the level file to the board. Read stores each dragons' layer as a variant
 * in the tile map, and Build later draws one variant and creates its objects. The fault check and
 * the goal count work on the stored records alone, so they need Read but not Build.
 */
#include "board/field/BoardController.h"
#include "board/files/BoardPieces.h"
#include "board/files/BoardTileMap.h"
#include "board/gems/NameBase.h"
#include "engine/math/Random.h"
#include "mechanics/dragon/DragonController.h"
#include "mechanics/dragon/DragonTileMap.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <pugixml.hpp>

namespace game
{
namespace
{
/// The dragons under the grass. A board may have several arrangements of them, of which it draws one.
class DragonPieces final : public BoardPieces
{
public:
    void Read(BoardTileMap& map, const pugi::xml_node& layer) const override
    {
        const std::string_view name = layer.attribute("name").value();
        // A match anywhere in the name is enough, so that numbered variants such as "Dragons_2"
        // are taken too.
        if (name.find(BoardTileMap::Layers::dragons) == std::string_view::npos)
            return;
        const auto objects = BoardTileMap::ObjectsOf(layer, name);
        BoardTileMap::AddVariant(map.Records<DragonsLayer>(), BoardTileMap::Layers::dragons, name,
                                 std::vector<DragonTileMap>(objects.begin(), objects.end()));
    }

    void Build(BoardController& board, BoardTileMap& map) const override
    {
        const auto& layers = map.Records<DragonsLayer>();
        // Leaving before the draw means that a board without dragons takes no number from the
        // play's generator.
        if (layers.empty())
            return;
        map.selectedDragonsLayer = Random::Play().Index(layers.size());
        for (const auto& record : layers[map.selectedDragonsLayer].second)
            if (const auto dragon = MakeObject<DragonController>("Dragon", board.backingsContainer()))
            {
                dragon->SetSizeInCell(record.sizeCell);
                // The object is put on its anchor cell, not on its middle, because the first
                // inclusion may read the anchor back from this position. Rotation and scale must
                // also be set by then, as inclusion corrects the scale of a dragon on its side.
                dragon->Owner().SetLocalPosition(board.GetCellPosition(record.coordinates.x, record.coordinates.y));
                dragon->Owner().SetLocalEuler({0.0f, 0.0f, static_cast<float>(record.rotation)});
                // A dragon of 4 by 6 cells gets a scale of (2, 2), the template being 2 by 3.
                dragon->Owner().SetLocalScale(Vec3(record.scale(), 0.0f));
            }
    }

    /// "The dragon over (0, 0) to (2, 1) has no grass on (2, 0), (2, 1)" for each dragon of each variant that lies partly
    /// bare on the board's cells: such a dragon never wakes.
    std::vector<std::string> Faults(const BoardTileMap& map) const override
    {
        const auto tileAt = [](const BoardTileMap::Grid& grid, Vec2i at) -> std::string_view {
            if (at.x < 0 || at.y < 0 || at.x >= std::ssize(grid) || at.y >= std::ssize(grid[at.x]))
                return {};
            // A place outside the grid gives the same empty name as a hole, so neither needs grass
            // below.
            return grid[at.x][at.y];
        };
        std::vector<std::string> faults;
        const auto& layers = map.Records<DragonsLayer>();
        for (std::size_t layer = 0; layer < layers.size(); ++layer)
        {
            // Grass is looked up by the index of the variant; if there is none, every existing
            // cell under the dragon counts as bare.
            const BoardTileMap::Grid* grass = map.GrassFor(layer);
            for (const DragonTileMap& dragon : layers[layer].second)
            {
                std::vector<std::string> bare;
                for (const Vec2i& at : dragon.GetEmployedCoordinates())
                    if (!tileAt(map.cells, at).empty() && (!grass || !tileAt(*grass, at).starts_with("grass")))
                        bare.push_back(fmt::format("({}, {})", at.x, at.y));
                const auto [lowest, highest] = DragonTileMap::Borders(dragon.coordinates, dragon.sizeCell, dragon.rotation);
                if (!bare.empty())
                    faults.push_back(fmt::format("The dragon over ({}, {}) to ({}, {}) has no grass on {}", lowest.x, lowest.y,
                                                 highest.x, highest.y, fmt::join(bare, ", ")));
            }
        }
        return faults;
    }

    /// The first arrangement stands for all of them.
    std::optional<int> CountForGoal(const BoardTileMap& map, const std::string& namebase) const override
    {
        // No value means that the goal is not about dragons, while 0 means that this board has
        // none. The variants need equal numbers of dragons for the count to fit whichever one
        // Build draws.
        if (namebase != NameBase::Dragon)
            return std::nullopt;
        const auto& layers = map.Records<DragonsLayer>();
        return layers.empty() ? 0 : static_cast<int>(layers.front().second.size());
    }
};

/// Built first, since it draws the arrangement from the play's generator.
const RegisteredPieces<DragonPieces> dragons(1);
}
}
