#pragma once

#include "board/files/Kinds.h"
#include "board/generation/GenerationChance.h"
#include "board/generation/GenerationController.h"
#include "boot/bundles/AssetPathPrefab.h"

namespace pugi
{
class xml_node;
}

namespace game
{
class BoardController;
class BoardTileMap;
class GemController;

/// A template and the colour of the object that it makes.
struct KindNameColor
{
    std::string kind;
    std::string name;
    GemColor color = GemColor::None;
};

/// Teaches the board about one family of objects, without the board naming it. It keeps no state.
/// docs/mechanics.md tells how to add one.
class BaseMechanic
{
public:
    using Gems = std::vector<Ref<GemController>>;

    virtual ~BaseMechanic() = default;

    virtual std::string MechanicBundle() const = 0;
    virtual std::string MechanicNamebase() const = 0;
    /// Its goal counts hits rather than objects.
    virtual bool CounterDependsOnLives() const { return false; }
    /// It claims every name that contains its namebase, in any case, and not only the namebase itself.
    virtual bool NotStrictNamebaseComparison() const { return false; }

    virtual bool IsTargetNameBelongsToMechanic(const std::string& targetName) const;
    /// Empty for a name that it doesn't know.
    virtual AssetPathPrefab GetPrefabPath(KindObject kind, const std::string& objectName) const = 0;
    virtual std::optional<AssetPathPrefab> TryGetImage(const std::string& name) const;
    virtual std::optional<std::string> TryGetNamebaseName(const std::string& objectName) const;

    /// Is offered every object layer of a board, and keeps the records of its own in the tile map.
    virtual void LoadXmlNode(const pugi::xml_node& xmlNode, BoardTileMap& boardTileMap) const = 0;
    /// Its goal units on one board of the level file.
    virtual int CountForTarget(const BoardTileMap& boardTileMap) const = 0;
    virtual void LoadFromTileMap(const Ref<BoardController>& board, const BoardTileMap& boardTileMap) const = 0;

    /// Adds the templates of `kind` to the table; false when the kind is not its own.
    virtual bool AddToGenerationDictionary(const std::string& kind, TemplateTable& dictionary) const;
    /// What to make for a drawn chance key of its own.
    virtual std::optional<KindNameColor> TryGetElementNameByChanceName(const GenerationChance& generationChance,
                                                                       const std::string& chanceName) const;
    /// May lower the weights of its own entries for one pick; true when it has.
    virtual bool RecalculateChances(GenerationChance::ChancesList& chancesList) const;

    /// What a dragonfly may choose from; no value when the target is not its own.
    virtual std::optional<Gems> TryFindTargetGems(const std::string& targetName) const;
    /// Whether an object chosen from those is still worth the flight.
    virtual bool IsTargetStillValid(const Ref<GemController>& /*gem*/) const { return true; }
    /// Dragonflies may go for its objects although they are no goal, for as long as `IsFakeTargetActual` holds.
    virtual bool DragonflyFakeTarget() const { return false; }
    virtual bool IsFakeTargetActual() const { return false; }

protected:
    /// A template of its own bundle, for the tables of `AddToGenerationDictionary`.
    Ref<SceneObject> OwnTemplate(const std::string& name) const;
};

/// A mechanic whose objects are plain tiles, which the board makes by itself through `GetPrefabPath`.
class TileBaseMechanic : public BaseMechanic
{
public:
    void LoadXmlNode(const pugi::xml_node&, BoardTileMap&) const override {}
    /// Counts the tiles that `IsGoalTile` accepts.
    int CountForTarget(const BoardTileMap& boardTileMap) const override;
    void LoadFromTileMap(const Ref<BoardController>&, const BoardTileMap&) const override {}

protected:
    virtual bool IsGoalTile(const std::string& tileName) const { return tileName == MechanicNamebase(); }
};
}
