/*
 * Brings scrolls from the level file onto the board and answers for them as a level target.
 * LoadXmlNode turns the objects of the "Scrolls" layer into records, which CountForTarget counts
 * and LoadFromTileMap later turns into scene objects, passing size and parameters on to their
 * components.
 */
#include "board/components/ComponentsCoverController.h"
#include "board/components/MultipleCellGemComponent.h"
#include "board/field/BoardController.h"
#include "board/files/BoardTileMap.h"
#include "board/files/Parametres.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "core/util/StringFunctions.h"
#include "covers/scroll/ScrollGemComponent.h"
#include "covers/scroll/ScrollTileMap.h"
#include "engine/describe/Description.h"
#include "mechanics/base/MechanicsInfo.h"

#include <pugixml.hpp>

namespace game
{
ScrollTileMap::ScrollTileMap(const pugi::xml_node& element) : ObjectTileMap(element)
{
    // Only "true", in upper or lower case, switches it on; with another value or without the
    // property it stays false.
    for (const LevelProperty& property : LevelProperty::AllOf(element))
        if (property.name == "leaveEmptyArea")
            leaveEmptyArea = StringFunctions::ToLower(property.value) == "true";
}

/// The names of a scroll; ScrollGemComponent has its behaviour.
class ScrollController final : public ComponentsCoverController
{
public:
    std::string kind() const override { return "Scroll"; }
    std::string namebaseName() const override { return "scroll"; }
    std::string spriteBundle() const override { return Bundles::Match3::Mechanics::scroll(); }
};

class ScrollMechanic final : public BaseMechanic
{
public:
    std::string MechanicBundle() const override { return Bundles::Match3::Mechanics::scroll(); }
    /// Asked third about a name that several mechanics might claim.
    static constexpr int askingTurn = 3;
    std::string MechanicNamebase() const override { return "scroll"; }

    AssetPathPrefab GetPrefabPath(KindObject kind, const std::string& objectName) const override
    {
        const bool isMine = kind == KindObject::Mechanics && objectName == MechanicNamebase();
        return isMine ? AssetPathPrefab{MechanicBundle(), "scroll_base"} : AssetPathPrefab{};
    }

    // A scroll found on several cells is kept once, in the order of first finding, so one over
    // four cells counts as a single target, in line with CountForTarget. A nullopt from the base
    // class is passed on and stays distinct from an empty list.
    std::optional<Gems> TryFindTargetGems(const std::string& targetName) const override
    {
        const auto onEachCell = BaseMechanic::TryFindTargetGems(targetName);
        if (!onEachCell)
            return std::nullopt;
        Gems scrolls;
        for (const auto& scroll : *onEachCell)
            if (std::ranges::find(scrolls, scroll) == scrolls.end())
                scrolls.push_back(scroll);
        return scrolls;
    }

    void LoadXmlNode(const pugi::xml_node& layer, BoardTileMap& map) const override
    {
        for (const auto& object : BoardTileMap::ObjectsOf(layer, "Scrolls"))
            map.Records<ScrollTileMap>().emplace_back(object);
    }

    int CountForTarget(const BoardTileMap& map) const override { return static_cast<int>(map.Records<ScrollTileMap>().size()); }

    void LoadFromTileMap(const Ref<BoardController>& board, const BoardTileMap& map) const override
    {
        for (const auto& record : map.Records<ScrollTileMap>())
        {
            // A rotation of 0 hangs down a column; any other value takes the horizontal prefab.
            const auto source = AssetBundlesManager::instance()->LoadResource<SceneObject>(
                MechanicBundle(), record.rotation == 0 ? "scroll_vertical" : "scroll_horizontal");
            // A prefab that can't be loaded costs only its own scroll; the remaining records still
            // load.
            if (!source)
                continue;
            const auto scroll = Instantiate(source, board->coversContainer());
            // Moves the scroll half a cell left and down from the position of the record's cell,
            // leaving the depth unchanged.
            scroll->SetLocalPosition(board->GetCellPosition(record.coordinates.x, record.coordinates.y) -
                                     Vec3(Parametres::halfCellSizeUnits, 0.0f));
            // The size has to be set before InputParameters, which goes on to set the coordinates,
            // and ScrollGemComponent lays out its columns and rows from this size.
            scroll->GetComponent<MultipleCellGemComponent>()->SetSize(record.size, true);
            scroll->GetComponent<ScrollGemComponent>()->InputParameters(record);
        }
    }
};

template class RegisteredMechanic<ScrollMechanic>;
}

template class engine::Registered<game::ScrollController>;
