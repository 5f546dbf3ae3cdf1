/*
 * Loads hatches and potions from a level file and puts them on the board. Both share one template:
 * Read fills the map's list for the record type, Build makes an object from each record, and
 * CountForGoal counts the same records. Reading must therefore come before building and counting.
 * The two objects at the end differ in layer, template name, container and goal.
 */
#include "board/field/BoardController.h"
#include "board/files/BoardPieces.h"
#include "board/files/BoardTileMap.h"
#include "board/files/Kinds.h"
#include "board/files/Parametres.h"
#include "mechanics/potion/LukeController.h"
#include "mechanics/potion/PotionController.h"
#include "mechanics/potion/PotionTileMap.h"

#include <pugixml.hpp>

namespace game
{
namespace
{
/// Hatches and potions, each read from its own layer. They stand on the corner that their four cells share.
template <class Controller, class Record>
class CornerPieces final : public BoardPieces
{
public:
    CornerPieces(const char* layer, const char* templateName, Ref<SceneObject> (BoardController::*container)() const,
                 std::optional<std::string> goal = std::nullopt)
        : layer(layer), templateName(templateName), container(container), goal(std::move(goal))
    {
    }

    void Read(BoardTileMap& map, const pugi::xml_node& objects) const override
    {
        for (const auto& object : BoardTileMap::ObjectsOf(objects, layer))
            map.Records<Record>().emplace_back(object);
    }

    void Build(BoardController& board, BoardTileMap& map) const override
    {
        // A record whose object can't be made is passed over, and the rest are still built.
        for (const auto& record : map.Records<Record>())
            if (const auto object = MakeObject<Controller>(templateName, (board.*container)()))
            {
                const Vec3 cell = board.GetCellPosition(record.coordinates.x, record.coordinates.y);
                object->Owner().SetLocalPosition(cell + Vec3(Parametres::halfCellSizeUnits, 0.0f));
                object->InputParametres(record);
            }
    }

    std::optional<int> CountForGoal(const BoardTileMap& map, const std::string& namebase) const override
    {
        // No value means that the name isn't this kind's goal, while zero means that it is but the
        // layer held no records. Hatches are given no goal, so they answer every name with no
        // value.
        if (!goal || namebase != *goal)
            return std::nullopt;
        return static_cast<int>(map.Records<Record>().size());
    }

private:
    // The pointers are kept without copying the text, so the names must outlive this object, as
    // string literals do.
    const char* layer;
    const char* templateName;
    Ref<SceneObject> (BoardController::*container)() const;
    std::optional<std::string> goal;
};

// In the order in which the board has always built them: building may draw from the play's generator.
const RegisteredPieces<CornerPieces<LukeController, LukeTileMap>> hatches(2, BoardTileMap::Layers::lukes, "Luke",
                                                                          &BoardController::cellCoversContainer);
const RegisteredPieces<CornerPieces<PotionController, PotionTileMap>> potions(3, BoardTileMap::Layers::potions, "Potion",
                                                                              &BoardController::gemsContainer, Kinds::Potion);
}
}
