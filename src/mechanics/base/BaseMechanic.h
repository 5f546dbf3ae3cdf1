#pragma once

#include "board/files/Kinds.h"
#include "board/generation/GenerationChance.h"
#include "board/generation/GenerationController.h"
#include "boot/bundles/AssetPathPrefab.h"

namespace game
{
class BoardController;
class BoardTileMap;

/// A template and the colour of the object that it makes.
struct KindNameColor
{
    std::string kind;
    std::string name;
    GemColor color = GemColor::None;
};

/// Teaches the board about one family of objects, without the board naming it. It keeps no state.
class BaseMechanic
{
public:
    virtual ~BaseMechanic() = default;

    virtual std::string MechanicBundle() const = 0;
    virtual std::string MechanicNamebase() const = 0;
    /// Its goal counts hits rather than objects.
    virtual bool CounterDependsOnLives() const { return false; }

    virtual bool IsTargetNameBelongsToMechanic(const std::string& targetName) const;
    /// Empty for a name that it doesn't know.
    virtual AssetPathPrefab GetPrefabPath(KindObject kind, const std::string& objectName) const = 0;
    virtual std::optional<AssetPathPrefab> TryGetImage(const std::string& name) const;
    virtual std::optional<std::string> TryGetNamebaseName(const std::string& objectName) const;

    virtual int CountForTarget(const BoardTileMap& boardTileMap) const = 0;
    virtual void LoadFromTileMap(const Ref<BoardController>& board, const BoardTileMap& boardTileMap) const = 0;

    /// Adds the templates of `kind` to the table; false when the kind is not its own.
    virtual bool AddToGenerationDictionary(const std::string& kind, TemplateTable& dictionary) const;
    /// What to make for a drawn chance key of its own.
    virtual std::optional<KindNameColor> TryGetElementNameByChanceName(const GenerationChance& generationChance,
                                                                       const std::string& chanceName) const;
    /// May lower the weights of its own entries for one pick; true when it has.
    virtual bool RecalculateChances(GenerationChance::ChancesList& chancesList) const;
};
}
