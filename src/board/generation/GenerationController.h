#pragma once

#include "board/files/Kinds.h"
#include "board/turn/KindBomb.h"
#include "core/Game.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game
{
class BoardController;
class CellController;
class GemController;
class GenerationChance;

/// Object templates by kind and key.
using TemplateTable = std::map<std::string, std::map<std::string, Ref<SceneObject>>>;

/// The level's factory: makes every board object and pooled effect, from the pool or from its template.
/// Whatever cannot be made is null.
class GenerationController final : public Component
{
public:
    /// A colour of the level, and how many of its gems are on the boards.
    struct CountData
    {
        std::string name;
        std::string color;
        int count = 0;
    };

    static void Describe(Description<GenerationController>& d);

    /// Sets the level's table, before `Init`.
    void SetGenerationParametres(std::shared_ptr<GenerationChance> generationChances);
    const std::shared_ptr<GenerationChance>& chances() const { return levelChances; }
    void Init();
    /// For the bot's copy of a level: the original's table, colours and templates, with no gem counted and an empty pool.
    void FakeInit(const GenerationController& original);
    void ClearMemory();

    // Colours

    void AddGemCount(const std::string& name);
    void DicreaseGemCount(const std::string& name);
    /// A random colour of the level, as "Red", if possible none of the exceptions; empty when the level has no colour.
    std::string GenerateColorAnyAvailable(const std::vector<std::string>& colorExceptions = {}) const;
    /// "red" becomes "RedGem" and "pot" "Pot"; an unknown name stays.
    static std::string CorrectGemNameToCell(const std::string& name);

    // Board objects

    /// The cell's table, else its board's, else the level's.
    std::shared_ptr<GenerationChance> GetGenerationChance(const Ref<CellController>& cell) const;
    /// What a generating cell brings in during play.
    Ref<GemController> GenerateNewGem(const Ref<CellController>& cell, const Ref<BoardController>& board);
    Ref<GemController> GenerateObjectWithChanceIfPossible(const Ref<CellController>& cell, const Ref<BoardController>& board);
    /// The cell's queued object, or one that completes no match there.
    Ref<GemController> GenerateRandomGem(int column, int row, const Ref<BoardController>& board);
    /// The same for the first fill, by the chances of the generating cell that feeds this one, if any.
    Ref<GemController> GenerateInitialGem(int column, int row, const Ref<BoardController>& board,
                                          const Ref<CellController>& generationCell, bool onlyGems);
    Ref<GemController> GenerateSpecificGem(int column, int row, const KindName& kindName, const Ref<BoardController>& board,
                                           bool addToBoard);
    Ref<GemController> GenerateSpecificGem(int column, int row, const std::string& name, const Ref<BoardController>& board,
                                           bool addToBoard);
    /// A copy of a template or of a live object, never from the pool.
    Ref<GemController> GenerateSpecificGem(int column, int row, const Ref<SceneObject>& specificGemPrefab,
                                           const Ref<BoardController>& board);
    Ref<GemController> GenerateBomb(int column, int row, KindBomb bombType, const Ref<BoardController>& board,
                                    bool isMinAppearance);
    Ref<CellController> GenerateEmptyCell(int column, int row, float x, float y, const Ref<SceneObject>& parent);

    // Templates

    /// Loads the templates of a kind unless they are loaded; false for a kind that nobody knows.
    bool AddDictionary(const std::string& kind);
    /// The template itself.
    Ref<SceneObject> GetSceneObject(const std::string& kind, const std::string& name);
    /// A pooled object comes with the position, rotation and scale that it was parked with.
    Ref<SceneObject> GetSceneObjectWithInstantiate(const std::string& kind, const std::string& name, bool usePool);
    /// Under `parent`, at the object's own local offset.
    Ref<SceneObject> GetSceneObjectWithInstantiate(const std::string& kind, const std::string& name,
                                                   const Ref<SceneObject>& parent, bool usePool);
    Ref<SceneObject> GetSceneObjectWithInstantiate(const std::string& kind, const std::string& name, Vec3 position, bool usePool);
    Ref<SceneObject> GetSceneObjectWithInstantiate(const std::string& kind, const std::string& name, Vec3 position, Quat rotation,
                                                   bool usePool);
    Ref<SceneObject> GetSceneObjectWithInstantiate(const std::string& kind, const std::string& name, Vec3 position, Quat rotation,
                                                   const Ref<SceneObject>& parent, bool isLocal, bool usePool);
    /// The picture of a plain gem ("RedGem") or of a cell ("Cell1", "Cell2").
    static AssetRef<Sprite> GetSprite(const std::string& name);

    // The pool

    void AddToPool(const std::string& kind, const std::string& name, const Ref<SceneObject>& newObject);
    /// The object parked longest ago, still inactive.
    Ref<SceneObject> GetFromPool(const std::string& kind, const std::string& name);
    void SetActiveWholePool(bool enabled);
    void ClearPool(const std::string& kind);
    void ClearPool(const std::string& kind, const std::string& name);
    /// Shows the whole pool for one frame, so that nothing in it is first drawn during play.
    Routine PreLoading();

    std::vector<CountData> GemStatus;
    std::vector<std::string> DisabledGems;
    int commonCount = 0;

private:
    void FillDictionaries();
    void FillGemsContainers();
    void FillInitialPool();
    void MakeAhead(const std::string& kind, const std::string& name, int count);
    void ChangeGemCount(const std::string& name, int change);

    TemplateTable dictionary;
    std::map<std::string, std::map<std::string, std::deque<Ref<SceneObject>>>> poolObjects;
    Ref<SceneObject> poolContainer;
    std::shared_ptr<GenerationChance> levelChances;
};
}
