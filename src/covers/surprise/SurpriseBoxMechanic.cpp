/*
 * Connects surprise boxes with the level file, the names used for them and their prefabs.
 * LoadXmlNode stores a record for each object of the "SurpriseBoxes" layer together with its tile
 * name; LoadFromTileMap later finds the prefab by that name, places the box and hands it the
 * record's lists.
 */
#include "board/field/BoardController.h"
#include "board/files/BoardTileMap.h"
#include "board/files/PathController.h"
#include "board/files/TileSets.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "core/util/StringFunctions.h"
#include "covers/surprise/SurpriseBoxController.h"
#include "covers/surprise/SurpriseBoxTileMap.h"
#include "mechanics/base/MechanicsInfo.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace game
{
SurpriseBoxTileMap::SurpriseBoxTileMap(const pugi::xml_node& element, std::string tileName)
    : ObjectTileMap(element), nameSprite(std::move(tileName))
{
    // Both lists are kept as raw text here; SurpriseBoxController splits them when it receives the
    // record.
    for (const LevelProperty& property : LevelProperty::AllOf(element))
    {
        if (property.name == "possibleElements")
            possibleElements = property.value;
        else if (property.name == "elementsChances")
            elementsChances = property.value;
    }
}

class SurpriseBoxMechanic final : public BaseMechanic
{
public:
    std::string MechanicBundle() const override { return Bundles::Match3::Mechanics::surprise_box(); }
    /// Asked second about a name that several mechanics might claim.
    static constexpr int askingTurn = 2;
    std::string MechanicNamebase() const override { return "SurpriseBox"; }

    bool IsTargetNameBelongsToMechanic(const std::string& targetName) const override
    {
        // Takes the exact base name or anything containing "surprise_box", such as
        // "surprise_box_3"; upper and lower case count as different.
        return targetName == MechanicNamebase() || targetName.find("surprise_box") != std::string::npos;
    }

    // The name is compared in lower case. A name without a number gives SurpriseBox1,
    // "surprise_box_3" gives SurpriseBox3, and "surprise_box_6" lies beyond mostLives and gives an
    // empty path.
    AssetPathPrefab GetPrefabPath(KindObject kind, const std::string& objectName) const override
    {
        constexpr int mostLives = 5;
        if (kind != KindObject::Mechanics)
            return {};
        const std::string name = StringFunctions::ToLower(objectName);
        if (name == "surprise_box" || name == "surprisebox")
            return {MechanicBundle(), "SurpriseBox1"};
        for (int lives = 1; lives <= mostLives; ++lives)
            if (name == fmt::format("surprise_box_{}", lives))
                return {MechanicBundle(), fmt::format("SurpriseBox{}", lives)};
        return {};
    }

    std::optional<AssetPathPrefab> TryGetImage(const std::string& name) const override
    {
        if (name != MechanicNamebase())
            return std::nullopt;
        return AssetPathPrefab{MechanicBundle(), "surprise_box_icon"};
    }

    // Folds the names of boxes with different lives into one base name, so they count as the same
    // kind.
    std::optional<std::string> TryGetNamebaseName(const std::string& objectName) const override
    {
        return IsTargetNameBelongsToMechanic(objectName) ? MechanicNamebase() : BaseMechanic::TryGetNamebaseName(objectName);
    }

    void LoadXmlNode(const pugi::xml_node& layer, BoardTileMap& map) const override
    {
        for (const auto& object : BoardTileMap::ObjectsOf(layer, "SurpriseBoxes"))
            map.Records<SurpriseBoxTileMap>().emplace_back(object, map.GetTileName(TileSets::mechanics, object));
    }

    // Counts boxes, however many lives they have.
    int CountForTarget(const BoardTileMap& map) const override
    {
        return static_cast<int>(map.Records<SurpriseBoxTileMap>().size());
    }

    void LoadFromTileMap(const Ref<BoardController>& board, const BoardTileMap& map) const override
    {
        for (const auto& record : map.Records<SurpriseBoxTileMap>())
        {
            const auto source = PrefabLoader::LoadSceneObject(KindObject::Mechanics, record.nameSprite);
            // Checking the prefab for its controller here lets the code below use the controller
            // of the copy without another test. A record that fails is left out and the others go
            // on.
            if (!source || !source->GetComponent<SurpriseBoxController>())
                continue;
            const auto box = Instantiate(source, board->coversContainer());
            box->SetLocalPosition(board->GetCellPosition(record.coordinates.x, record.coordinates.y));
            // Fills items, which the box needs before it can choose something for an empty cell.
            box->GetComponent<SurpriseBoxController>()->InputParameters(record);
        }
    }

    // Answers only for the box's own effects kind and leaves the dictionary untouched otherwise.
    // The key "Click" must match the name that ClickEffect in SurpriseBoxGemComponent attaches.
    bool AddToGenerationDictionary(const std::string& kind, TemplateTable& dictionary) const override
    {
        if (kind != SurpriseBoxController::effectsKind)
            return false;
        dictionary[kind] = {{"Click", OwnTemplate("ClickEffect")}};
        return true;
    }
};

template class RegisteredMechanic<SurpriseBoxMechanic>;
}
