/*
 * Connects the owl cages and keys to the level loader, the gem generator and the goals.
 * LoadXmlNode sorts the level's objects into cage and key records, and LoadFromTileMap later turns
 * these into scene objects through Place, which finds templates with GetPrefabPath. During play
 * the generator gets its key templates from here, and RecalculateChances stops new keys when
 * enough are on the board.
 */
#include "mechanics/owl/OwlMechanic.h"

#include "board/components/MultipleCellGemComponent.h"
#include "board/field/BoardController.h"
#include "board/files/BoardTileMap.h"
#include "board/files/Parametres.h"
#include "board/files/TileSets.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "core/util/StringFunctions.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "mechanics/base/MechanicsInfo.h"
#include "mechanics/owl/OwlController.h"
#include "mechanics/owl/OwlOnLevelController.h"

#include <pugixml.hpp>

namespace game
{
namespace
{
using namespace OwlKeys;

/// The key templates, and the tile of each in the level file.
constexpr std::array<std::pair<const char*, const char*>, 7> keyTiles{{{"owlKeyBlue", "owl_KeyBlue"},
                                                                       {"owlKeyGreen", "owl_KeyGreen"},
                                                                       {"owlKeyPink", "owl_KeyPink"},
                                                                       {"owlKeyRed", "owl_KeyRed"},
                                                                       {"owlKeyWhite", "owl_KeyWhite"},
                                                                       {"owlKeyYellow", "owl_KeyYellow"},
                                                                       {"owlKeyRandom", "owl_KeyRandom"}}};

// Only looks the controller up and adds nothing, so it is null until a cage or key has joined.
Ref<OwlOnLevelController> Owls()
{
    const auto addOns = SceneController::AddOns();
    return addOns ? addOns->Get<OwlOnLevelController>() : nullptr;
}

// Tells keys from cages by "key" anywhere in the tile name, in any case. Every other object of the
// layer, even one without a tile name, is loaded as a cage.
bool IsKeyTile(const std::string& tileName)
{
    return StringFunctions::ToLower(tileName).find("key") != std::string::npos;
}
}

class OwlMechanic final : public BaseMechanic
{
public:
    std::string MechanicBundle() const override { return Bundles::Match3::Mechanics::owl_cage(); }
    /// Asked fifth about a name that several mechanics might claim.
    static constexpr int askingTurn = 5;
    std::string MechanicNamebase() const override { return Cage; }
    bool CounterDependsOnLives() const override { return false; }

    bool IsTargetNameBelongsToMechanic(const std::string& name) const override
    {
        if (name.empty())
            return false;
        return StringFunctions::ToLower(name) == "owl" || BaseMechanic::IsTargetNameBelongsToMechanic(name);
    }

    AssetPathPrefab GetPrefabPath(KindObject kind, const std::string& objectName) const override
    {
        if (kind != KindObject::Mechanics || StringFunctions::ToLower(objectName).find("owl") == std::string::npos)
            return {};
        if (objectName == Cage || StringFunctions::ToLower(objectName) == "owl")
            return {MechanicBundle(), Cage};
        // AnyKey is drawn anew on each call, so two lookups may give different colours.
        const std::string name = objectName == AnyKey ? keys.GetRandomKeyColorConsiderChances() : objectName;
        // Template and tile names both lead to the template: "owl_KeyRed" and "owlKeyRed" give
        // "owlKeyRed". Unlike the tests above, this comparison is case-sensitive, and a name
        // outside the table ends in the empty path.
        for (const auto& [key, tile] : keyTiles)
            if (name == key || name == tile)
                return {MechanicBundle(), key};
        return {};
    }

    std::optional<Gems> TryFindTargetGems(const std::string& targetName) const override
    {
        // No value means that the target is not this mechanic's; an empty list means that it is,
        // but there is nothing to hit.
        if (targetName != Cage)
            return std::nullopt;
        const auto& scene = SceneController::instance();
        Gems keysToHit;
        if (!scene)
            return keysToHit;
        // Keys are what open a cage, so a search for the cage returns keys: first those lying
        // free, then the blocks that hold one.
        for (const auto& key : scene->GetListGemsWithTag(AnyKey))
            if (key->lives > 0)
                keysToHit.push_back(key);
        for (const auto& cover : scene->GetListBlocksAbsorbedGemWithTagColor(AnyKey, std::nullopt))
            if (cover->lives > 0)
                keysToHit.push_back(cover);
        return keysToHit;
    }

    void LoadXmlNode(const pugi::xml_node& layer, BoardTileMap& map) const override
    {
        auto& cages = map.Records<OwlTileMap>();
        auto& keyRecords = map.Records<OwlKeyTileMap>();
        // The tile name is moved into a key record only, since a cage has no use for it.
        for (const auto& object : BoardTileMap::ObjectsOf(layer, "Owls"))
            if (std::string tile = map.GetTileName(TileSets::mechanics, object); IsKeyTile(tile))
                keyRecords.emplace_back(object, std::move(tile));
            else
                cages.emplace_back(object);
    }

    // Counts cages and not their lives: two cages of 8 lives make a target of 2.
    int CountForTarget(const BoardTileMap& map) const override { return static_cast<int>(map.Records<OwlTileMap>().size()); }

    void LoadFromTileMap(const Ref<BoardController>& board, const BoardTileMap& map) const override
    {
        for (const OwlTileMap& record : map.Records<OwlTileMap>())
        {
            const auto cage = Place(board, Cage, record);
            if (!cage)
                continue;
            if (const auto cells = cage->GetComponent<MultipleCellGemComponent>())
            {
                cells->SetSize(record.size, true);
                cage->GetComponent<GemController>()->SetCoordinates(record.coordinates.x, record.coordinates.y);
            }
            // Moves the cage from the centre of its first cell to the middle of its area. A size
            // of 2 by 2 shifts it by one halfCellSizeUnits along each axis, a size of 1 by 1 not
            // at all. It replaces the position set by Place.
            cage->SetLocalPosition(board->GetCellPosition(record.coordinates.x, record.coordinates.y) +
                                   Vec3(Parametres::halfCellSizeUnits * Vec2(record.size - 1), 0.0f));
            if (const auto owl = cage->GetComponent<OwlGemComponent>())
                owl->InputParameters(record);
        }
        // The name stored in the record is the tile's, which GetPrefabPath translates into a
        // template. A key whose template is not found is skipped, and the rest still load.
        for (const OwlKeyTileMap& record : map.Records<OwlKeyTileMap>())
            if (const auto key = Place(board, record.nameSprite, record))
                if (const auto component = key->GetComponent<OwlKeyGemComponent>())
                    component->InputParameters(record);
    }

    bool AddToGenerationDictionary(const std::string& kind, TemplateTable& dictionary) const override
    {
        if (kind != Kind)
            return false;
        auto& own = dictionary[kind];
        // Emptied first, so that asking again rebuilds the table without stale entries.
        own.clear();
        for (const auto& table : {flights.colourKeys, keys.colourKeys})
            for (const std::string_view name : table)
                own[std::string(name)] = OwnTemplate(std::string(name));
        // The random key is in neither colour table and has to be added by itself.
        own[RandomColour] = OwnTemplate(RandomColour);
        return true;
    }

    std::optional<KindNameColor> TryGetElementNameByChanceName(const GenerationChance& generationChance,
                                                               const std::string& chanceName) const override
    {
        return keys.DrawForChance(generationChance, chanceName, AnyKey, Kind);
    }

    bool RecalculateChances(GenerationChance::ChancesList& chancesList) const override
    {
        auto* entry = chancesList.Find(AnyKey);
        if (!entry)
            return false;
        const auto owls = Owls();
        // Keys keep their chance only while both limits leave room. With 5 needed and at most 3 on
        // the board, 2 keys change nothing and a third sets the chance to 0; with 2 needed, 2 keys
        // are already enough. A level without an owl controller gets no keys at all.
        if (owls && owls->owlKeysCount() < owls->GetNeededKeys() && owls->owlKeysCount() < chancesList.maxOwlKeysOnBoard)
            return false;
        entry->modifiedChance = 0;
        // True reports that the list was changed; the two exits above leave it as it was.
        return true;
    }

private:
    static Ref<SceneObject> Place(const Ref<BoardController>& board, const std::string& name, const ObjectTileMap& record)
    {
        // The method is static, so a temporary mechanic is made just to ask for the path.
        const AssetPathPrefab path = OwlMechanic().GetPrefabPath(KindObject::Mechanics, name);
        const auto source =
            path.IsNullOrEmpty() ? nullptr : AssetBundlesManager::instance()->LoadResource<SceneObject>(path.bundle, path.name);
        // An unknown name and a resource that did not load both end here as null, which the
        // callers skip.
        if (!source)
            return nullptr;
        const auto object = Instantiate(source, board->gemsContainer());
        object->SetLocalPosition(board->GetCellPosition(record.coordinates.x, record.coordinates.y));
        return object;
    }
};

template class RegisteredMechanic<OwlMechanic>;
}
