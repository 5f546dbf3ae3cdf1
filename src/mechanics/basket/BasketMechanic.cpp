/*
 * Tells the mechanics registry which names belong to baskets, where their prefabs and images are
 * found, and how level records become objects. LoadXmlNode has to come first: it fills the map's
 * basket records, which CountForTarget and LoadFromTileMap then read. The explicit instantiation
 * at the end is what registers the mechanic.
 */
#include "board/field/BoardController.h"
#include "board/files/BoardTileMap.h"
#include "board/files/Parametres.h"
#include "board/files/PathController.h"
#include "board/gems/NameBase.h"
#include "boot/bundles/Bundles.h"
#include "core/util/StringFunctions.h"
#include "level/scene/SceneController.h"
#include "mechanics/base/MechanicsInfo.h"
#include "mechanics/basket/BasketController.h"

#include <pugixml.hpp>

namespace game
{
class BasketMechanic final : public BaseMechanic
{
public:
    std::string MechanicBundle() const override { return Bundles::Match3::Mechanics::basket(); }
    /// Asked first about a name that several mechanics might claim.
    static constexpr int askingTurn = 1;
    std::string MechanicNamebase() const override { return NameBase::Basket; }
    bool CounterDependsOnLives() const override { return true; }

    // Accepts a name with "basket_" at any position, or the mechanic's own name. The test is
    // case-sensitive, which is why GetPrefabPath lowers the name before asking.
    bool IsTargetNameBelongsToMechanic(const std::string& targetName) const override
    {
        return NamesAnItem(targetName) || targetName == MechanicNamebase();
    }

    AssetPathPrefab GetPrefabPath(KindObject kind, const std::string& objectName) const override
    {
        // "Basket_Pumpkin" becomes "basket_pumpkin" here, passes the test and ends as
        // "basket_fruit".
        const std::string name = StringFunctions::ToLower(objectName);
        if (kind != KindObject::Mechanics || !IsTargetNameBelongsToMechanic(name))
            return {};
        return {MechanicBundle(), BasketTileMap::ReplacePumpkinToFruitIfNeed(name)};
    }

    std::optional<AssetPathPrefab> TryGetImage(const std::string& name) const override
    {
        return BaseMechanic::TryGetImage(BasketTileMap::ReplacePumpkinToFruitIfNeed(name));
    }

    std::optional<Gems> TryFindTargetGems(const std::string& targetName) const override
    {
        const std::string name = StringFunctions::ToLower(targetName);
        // Only a name with the prefix goes on, because a basket's namebaseName is the prefix plus
        // its item. No value means that the target isn't a basket's, which differs from finding no
        // gems for it.
        if (!NamesAnItem(name))
            return std::nullopt;
        return SceneController::instance()->GetListGemsWithNamebaseName(name);
    }

    void LoadXmlNode(const pugi::xml_node& layer, BoardTileMap& map) const override
    {
        for (const auto& object : BoardTileMap::ObjectsOf(layer, BoardTileMap::Layers::baskets))
            map.Records<BasketTileMap>().emplace_back(object);
    }

    int CountForTarget(const BoardTileMap& map) const override
    {
        int count = 0;
        // The target counts items, not baskets: records with 8 and 5 lives give 13. Records are
        // added up whatever their item.
        for (const BasketTileMap& record : map.Records<BasketTileMap>())
            count += record.lives;
        return count;
    }

    void LoadFromTileMap(const Ref<BoardController>& board, const BoardTileMap& map) const override
    {
        for (const BasketTileMap& record : map.Records<BasketTileMap>())
        {
            // The item "fruit" asks for "basket_fruit", a name that GetPrefabPath accepts.
            const auto source =
                PrefabLoader::LoadSceneObject(KindObject::Mechanics, BasketController::basketPrefix + record.itemName);
            // A record without a prefab is skipped, and the remaining baskets still load.
            if (!source)
                continue;
            const auto basket = Instantiate(source, board->gemsContainer());
            // Only the object's position is shifted by half a cell; InputParameters gets the
            // record's own cell coordinates.
            basket->SetLocalPosition(board->GetCellPosition(record.coordinates.x, record.coordinates.y) +
                                     Vec3(Parametres::halfCellSizeUnits, 0.0f));
            basket->GetComponent<BasketController>()->InputParameters(record);
        }
    }

private:
    static bool NamesAnItem(const std::string& name) { return name.find(BasketController::basketPrefix) != std::string::npos; }
};

template class RegisteredMechanic<BasketMechanic>;
}
