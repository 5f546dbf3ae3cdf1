/*
 * Supplies the default answers that a mechanic gives when the board asks about a name, kind or
 * chance key. Everything rests on MechanicNamebase and MechanicBundle, which the concrete
 * mechanics provide. A false or empty result means "not mine", so a mechanic overrides only what
 * concerns it.
 */
#include "mechanics/base/BaseMechanic.h"

#include "board/files/BoardTileMap.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "engine/base/Strings.h"
#include "level/scene/SceneController.h"

namespace game
{
bool BaseMechanic::IsTargetNameBelongsToMechanic(const std::string& targetName) const
{
    // With the loose comparison a namebase "Box" also claims "bigbox2"; the strict one accepts
    // only "Box", case included.
    if (NotStrictNamebaseComparison())
        return ToLower(targetName).find(ToLower(MechanicNamebase())) != std::string::npos;
    return targetName == MechanicNamebase();
}

std::optional<AssetPathPrefab> BaseMechanic::TryGetImage(const std::string& name) const
{
    if (!IsTargetNameBelongsToMechanic(name))
        return std::nullopt;
    // The icon follows the requested name, not the namebase, so loosely matched names each have
    // their own icon.
    return AssetPathPrefab{MechanicBundle(), name + "_icon"};
}

std::optional<std::string> BaseMechanic::TryGetNamebaseName(const std::string& objectName) const
{
    // Ignores case but needs the whole name, and returns the mechanic's own spelling.
    if (ToLower(objectName) != ToLower(MechanicNamebase()))
        return std::nullopt;
    return MechanicNamebase();
}

Ref<SceneObject> BaseMechanic::OwnTemplate(const std::string& name) const
{
    return AssetBundlesManager::instance()->LoadResource<SceneObject>(MechanicBundle(), name);
}

bool BaseMechanic::AddToGenerationDictionary(const std::string& /*kind*/, TemplateTable& /*dictionary*/) const
{
    return false;
}

std::optional<KindNameColor> BaseMechanic::TryGetElementNameByChanceName(const GenerationChance& /*generationChance*/,
                                                                         const std::string& /*chanceName*/) const
{
    return std::nullopt;
}

bool BaseMechanic::RecalculateChances(GenerationChance::ChancesList& /*chancesList*/) const
{
    return false;
}

std::optional<BaseMechanic::Gems> BaseMechanic::TryFindTargetGems(const std::string& targetName) const
{
    // Compares strictly even for mechanics with loose names. No value means a foreign target,
    // unlike an empty list.
    if (targetName != MechanicNamebase())
        return std::nullopt;
    return SceneController::instance()->GetListGemsWithNamebaseName(targetName);
}

int TileBaseMechanic::CountForTarget(const BoardTileMap& boardTileMap) const
{
    int count = 0;
    for (const auto& column : boardTileMap.mechanics)
        for (const std::string& tileName : column)
            count += IsGoalTile(tileName) ? 1 : 0;
    return count;
}
}
