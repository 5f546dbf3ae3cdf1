#pragma once

#include "board/field/ExceptionsData.h"
#include "board/files/Kinds.h"
#include "board/goals/CounterRest.h"
#include "board/turn/BoardFallsLauncher.h"
#include "core/frame/CustomSceneBehaviour.h"

#include <array>
#include <string_view>

namespace game
{

class BoardCodeAnimationController;
class BoardTileMap;
class CellController;
class CounterController;
class GemController;
class GenerationChance;

enum class BoardVisibilityState
{
    Initial,
    FadingIn,
    Visible,
    FadingOut,
    Invisible
};

/// The children of a board that hold its objects, one unit of depth apart in this order.
enum class BoardContainers
{
    Cells,
    Frames,
    Backings,
    CellCovers,
    Portals,
    Borders,
    Gems,
    Covers,
    Markers
};

/// One board of a level: a grid of cells, column 0 at the left and row 0 at the bottom, and the objects on it.
/// Look-ups outside the board answer nothing and updates there do nothing.
class BoardController : public CustomSceneBehaviour
{
public:
    using Objects = std::vector<Ref<SceneObject>>;
    using Cells = std::vector<Ref<CellController>>;
    using Gems = std::vector<Ref<GemController>>;
    /// Groups of cells that fade one after another.
    using Sweep = std::vector<std::vector<Vec2i>>;

    static void Describe(Description<BoardController>& d);
    /// The colour by which an object can take part in a move; empty when it cannot.
    static std::string_view MoveColorOf(const Ref<GemController>& gem);

    // Building: BoardControllerLoading.cpp and BoardControllerInit.cpp.

    /// Creates every object that the level file names.
    void LoadLevelFromTmxData(BoardTileMap& boardTileMap);
    /// Links what the containers hold, fills the board and makes sure of a move. A copy of a live board needs only this.
    virtual void Init();
    /// Places the object of a tile name; nothing when the name has no template.
    Ref<SceneObject> LoadTmxObject(KindObject kind, const std::string& name, int column, int row,
                                   const Ref<SceneObject>& container);
    void LoadGenerationParametres(std::shared_ptr<GenerationChance> chances) { generationChance = std::move(chances); }
    void ClearBoard();
    /// Also names its object and puts it at that place among its siblings.
    void SetID(int value);

    // Containers and geometry: BoardController.cpp.

    /// Made on first use.
    Ref<SceneObject> GetContainer(BoardContainers container) const;
    Objects GetAllContainers() const;
    Objects GetGameContainers() const;
    Ref<SceneObject> cellsContainer() const { return GetContainer(BoardContainers::Cells); }
    Ref<SceneObject> framesContainer() const { return GetContainer(BoardContainers::Frames); }
    Ref<SceneObject> backingsContainer() const { return GetContainer(BoardContainers::Backings); }
    Ref<SceneObject> cellCoversContainer() const { return GetContainer(BoardContainers::CellCovers); }
    Ref<SceneObject> portalsContainer() const { return GetContainer(BoardContainers::Portals); }
    Ref<SceneObject> bordersContainer() const { return GetContainer(BoardContainers::Borders); }
    Ref<SceneObject> gemsContainer() const { return GetContainer(BoardContainers::Gems); }
    Ref<SceneObject> coversContainer() const { return GetContainer(BoardContainers::Covers); }
    Ref<SceneObject> markersContainer() const { return GetContainer(BoardContainers::Markers); }
    Objects cells() const { return cellsContainer()->Children(); }
    Objects frames() const { return framesContainer()->Children(); }
    Objects backings() const { return backingsContainer()->Children(); }
    Objects cellCovers() const { return cellCoversContainer()->Children(); }
    Objects portals() const { return portalsContainer()->Children(); }
    Objects borders() const { return bordersContainer()->Children(); }
    Objects gems() const { return gemsContainer()->Children(); }
    Objects covers() const { return coversContainer()->Children(); }
    Objects trainingMarkers() const { return markersContainer()->Children(); }

    /// In world units.
    Vec2 size() const;
    /// Finds the centre of the part of the grid that holds cells.
    void InitPosition();
    /// The local position that puts that centre on the parent's origin.
    Vec3 GetPositionCoordinates() const;
    void SetPosition(float x, float y);
    void ShiftBoard(Vec3 shift);
    /// Moves the board to the world's origin.
    Vec3 PositionForShot();
    Vec3 GetMiddleOfBoard() const;
    /// The local position of a cell's centre.
    Vec3 GetCellPosition(int column, int row) const { return GetCellPosition(column, row, columns, rows); }
    static Vec3 GetCellPosition(int column, int row, int columns, int rows);
    /// By local position; it works before `Init`.
    Ref<CellController> GetCellByPosition(float x, float y) const;
    /// By world position; 0 off the board.
    int GetColumnIndex(float x) const;
    int GetRowIndex(float y) const;
    Vec2i GetCoordinates(float x, float y) const { return {GetColumnIndex(x), GetRowIndex(y)}; }
    Vec2i GetCoordinates(const Ref<SceneObject>& object) const;
    std::vector<Vec2i> GetMultipleCellCoordinates(const Ref<SceneObject>& object) const;
    /// The lower left cell of the four on whose shared corner the object stands.
    std::optional<Vec2i> GetCoordinatesForBig(const Ref<SceneObject>& object) const;

    // The maps and what is asked of them: BoardControllerQueries.cpp.

    bool IsCorrectCoordinates(int column, int row) const { return column >= 0 && column < columns && row >= 0 && row < rows; }
    bool IsCorrectCoordinates(Vec2i at) const { return IsCorrectCoordinates(at.x, at.y); }
    Ref<CellController> GetCell(int column, int row) const;
    Ref<CellController> GetCell(Vec2i at) const { return GetCell(at.x, at.y); }
    Ref<CellController> GetCell(const Ref<GemController>& gem) const;
    /// Holes included, column by column from the bottom left.
    Cells AllCells() const;

    /// Only an active object is found; on a deactivated board that takes `onlySelfActive`.
    Ref<GemController> GetGem(int column, int row, bool onlySelfActive = false) const;
    Ref<GemController> GetGem(Vec2i at, bool onlySelfActive = false) const { return GetGem(at.x, at.y, onlySelfActive); }
    Ref<GemController> GetGem(const Ref<CellController>& cell, bool onlySelfActive = false) const;
    /// Enters an active object, or clears the entry; answers what was entered.
    Ref<GemController> SetGem(int column, int row, Ref<GemController> gem, bool setNullToPreviousPosition = true,
                              bool setCoordinates = true);
    Ref<GemController> SetGem(Vec2i at, const Ref<GemController>& gem, bool setNullToPreviousPosition = true);
    Ref<GemController> SetGem(const Ref<CellController>& cell, const Ref<GemController>& gem,
                              bool setNullToPreviousPosition = true, bool setCoordinates = true);
    /// Recolours a plain gem.
    void ChangeGem(const Ref<GemController>& gem, const std::string& color);

    static bool IsGemInCell(const Ref<GemController>& gem, const Ref<CellController>& cell);
    /// Whether an object that is already entered below has yet to leave the cell.
    bool IsThereGemFromDown(const Ref<CellController>& cell) const;
    bool IsThereGem(const Ref<CellController>& cell) const;
    bool CanBeChangedNow(Vec2i first, Vec2i second) const;
    bool CanBeChangedUsually(Vec2i first, Vec2i second) const;
    bool CanBeChangedOptionally(Vec2i first, Vec2i second, const std::function<bool(GemController&)>& canBeChanged) const;

    /// Where a collectable object dropped at the cell would end.
    Ref<CellController> GetNearestDownCollectOrLastGemmedCell(const Ref<CellController>& cell) const;
    void EnableCollectMarkers();
    void DisableCollectMarkers(float time);
    /// Queues on the generating cells what stands above them on a neighbouring board.
    void DistributeGemsFromOtherBoard();
    /// What would fall out of this board through the cell, lowest first.
    Gems CreateListOfFallingGemsOnOtherBoard(const Ref<CellController>& cell);

    // Goals: BoardControllerGoals.cpp.

    void SetReady(bool enable) { ready = enable; }
    bool IsCounterComplete(const Ref<CounterController>& counter) const;
    bool CheckCompleteConditions() const;
    /// A goal has come down; completes the board if that was the last it needed.
    void InvokeAddScore();
    /// For "Fog" it counts the cells still without fog.
    int CountObjectByNamebaseName(const std::string& namebaseName, bool countLives) const;
    int CountOfAvailableCells() const;

    // New objects: BoardControllerGeneration.cpp.

    /// Brings an object in at every free generating cell; false when there was none.
    bool GenerateNewBlocks();
    Ref<GemController> GenerateGem(const Ref<CellController>& cell);
    /// Everything that would complete a match at the cell.
    ExceptionsData FindGemExceptions(int column, int row) const;
    static bool CheckAllExistAndSameColored(std::span<const Ref<GemController>> gems);

    // Moves: BoardControllerMoves.cpp.

    /// Whether the player has a special to use, or a swap that makes a line or a square.
    virtual bool CheckMoves() const;
    /// Recolours plain gems so that one swap makes a line; false when it cannot.
    bool GenerateMove();

    // Display: BoardControllerDisplay.cpp.

    /// Shows the live cells and frames, or else the picture baked from them.
    void BoardDisplay(bool enable);
    void DisplayGameMode();
    /// The bare board, for taking its picture.
    void DisplayOnlyBoard();
    /// Only the picture, and only inside a sprite mask.
    void DisplayOnlyBackground();
    /// Makes everything transparent, ready to fade in.
    void EnableEmptyBoard();
    void SetBackgroundAlpha(float alpha);
    void SetTexture(const AssetRef<Sprite>& sprite, bool mainBackground);
    AssetRef<Sprite> GetCurrentTexture() const;
    AssetRef<Sprite> GetMainTexture() const { return backgroundImg; }
    Routine FadingBackground(float time, float startAlpha, float targetAlpha, bool smooth);
    Routine FadingBackground(float time, float targetAlpha, bool smooth);
    Routine Fading(float time, float timeBetween, float startAlpha, float targetAlpha, bool smooth, int variant);
    /// Variants 2 to 5 start at a corner, the others at the bottom centre; a negative one picks at random.
    Sweep GetCellsForFading(int variant) const;
    void PlayBombExplode(float delay);

    int id = 0;
    int columns = 0;
    int rows = 0;
    /// It is the board in play and accepts moves.
    bool ready = false;
    /// Its goals are reached.
    bool isDone = false;
    /// It starts without a filling.
    bool isEmptyArea = false;
    /// The first filling reaches only the cells into which gems can fall.
    bool considerBlockers = false;
    int maxGeneratedIceAlarmClocks = 0;
    BoardVisibilityState visibilityState = BoardVisibilityState::Initial;
    std::shared_ptr<GenerationChance> generationChance;
    std::vector<CounterRest> counters;
    BoardFallsLauncher fallsLauncher{this};

    /// Indexed [column][row].
    std::vector<Cells> cellMap;
    std::vector<Gems> gemMap;
    Cells listOfGenerateCell;
    /// Empty unless the level has books.
    Cells listOfCollectCell;
    std::vector<Ref<BoardController>> neighborBoards;
    /// Shows the board's picture.
    Ref<SpriteRenderer> spriteRenderer;

private:
    void LoadTmxCellLayer(const BoardTileMap& map);
    void LoadTmxLayer(const std::vector<std::vector<std::string>>& layer, KindObject kind, const Ref<SceneObject>& container);
    void LoadCellMarkers(const BoardTileMap& map);
    void LoadFallMarkers(const BoardTileMap& map);
    void LoadGrass(const BoardTileMap& map);
    void LoadBarriersAndPortals(const BoardTileMap& map);
    void LoadTutorialMarkers(const BoardTileMap& map);

    void GenerateCellMap();
    void AttachBorders();
    void IncludePortals();
    void IncludeRivers();
    void FindGeneratingCells();
    void FindCollectingCells();
    void GenerateArea();
    void SetSpritesForIntegralSprites();
    void InitialAbsorbBorders();
    void InitializeCounters();

    Ref<GemController> TakeGemFromOtherBoard(const Ref<CellController>& cell);
    void SetContainersActive(std::initializer_list<BoardContainers> which, bool active);

    Ref<SpriteRenderer> screenshotRenderer;
    Ref<BoardCodeAnimationController> codeAnimationController;
    mutable std::array<Ref<SceneObject>, 9> containers;
    /// The level file's rest for each goal, from which `Init` makes the counters.
    std::vector<int> restConditions;
    /// The outer columns and rows without cells: left and bottom, right and top.
    Vec2i paddingBefore{0};
    Vec2i paddingAfter{0};
    Vec3 offset{0.0f};
    AssetRef<Sprite> backgroundImg;
};

}
