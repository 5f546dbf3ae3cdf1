#pragma once

#include "board/cells/Direction.h"
#include "board/gems/DestroyType.h"
#include "board/turn/KindBomb.h"
#include "core/frame/CustomSceneBehaviour.h"
#include "core/frame/UpdateManager.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace game
{
class BoardController;
class BoxController;
class CellController;
class CellLightController;
class CollectParentController;
class CollectToBarController;
class DragonflyController;
class GemController;

/// The turn engine: makes turns of taps and swipes, finds and removes matches, and counts what is still in motion.
/// Coordinates are (column, row) of the current board, from the bottom left.
class TurnController final : public CustomSceneBehaviour, public IObserverModified<int>
{
public:
    using Gems = std::vector<Ref<GemController>>;
    using Cells = std::vector<Ref<CellController>>;
    using Coords = std::vector<Vec2i>;
    /// The objects of a match, that of the searched cell first. No value means "not yet": one of them is still falling.
    using Match = std::optional<Gems>;
    /// The two sides of a swap, the one the player moved first. Either object may be missing.
    using GemPair = std::array<Ref<GemController>, 2>;
    using CellPair = std::array<Ref<CellController>, 2>;

    static void Describe(Description<TurnController>& d);

    void Init();
    void UpdateByObservable(int key, float deltaTime) override;

    // What keeps the board busy

    bool changing() const { return changeCounter > 0; }
    bool crushing() const { return gemCrushingAtTheMoment > 0; }
    bool collecting() const { return collectingCounter > 0 || inCollectListCounter > 0; }
    void IncreaseChangeCounter() { ++changeCounter; }
    void DicreaseChangeCounter() { --changeCounter; }
    void IncreaseCrushingCounter() { ++gemCrushingAtTheMoment; }
    void DicreaseCrushingCounter();
    void IncreaseCollectCounter() { ++collectingCounter; }
    void DicreaseCollectCounter();

    /// The step of the cascade that picks the match sound: it climbs to 6, falls to 0 and climbs again.
    int GetCombometer() const { return combometer; }
    void IncreaseCombometer();
    void ResetCombometer();

    // Taps and swipes

    /// The cells tapped so far, first tap first.
    const Coords& changeCoords() const { return taps; }
    bool wasClickDone() const { return !taps.empty(); }
    void MoveBySwipe(Vec2i startCoord, Direction direction);
    /// A tap. The second of a pair swaps, sets a special off, or becomes a new first tap.
    void AddToChangeableList(Vec2i coord, bool withMarker);
    void ClearChangeableList();
    /// Repeats a recorded pair of taps. The first of them was taken when it was tapped, which may be long before the pair
    /// was resolved, so it is put back as it was rather than tapped again.
    void RepeatTaps(Vec2i first, Vec2i second);
    bool CanMakeDoubleClick(Vec2i coord) const;
    static bool AreCoordsNeighbours(Vec2i a, Vec2i b);
    static bool CheckChangeableCoordinates(const Coords& coords);
    /// Exchanges the objects of two cells in the board's model; nothing moves on screen.
    void Swap(Vec2i coord1, Vec2i coord2);

    // Finding matches

    /// The runs and the square through a cell. With `isAnyway` short and unsettled runs are returned as well.
    static Match FindSameColoredBlocks(int column, int row, bool isAnyway = false);
    static Match FindSameColoredGemsMatch(int column, int row, const std::string& color, bool isAnyway = false);
    static Match SameColoredMatch3(int column, int row, const std::string& color, bool isAnyway = false);
    static Match SameColoredQuadMatch(int column, int row, const std::string& color);
    /// The colour of the object that is falling towards an empty cell; empty when none is.
    static std::string GetNameFallingFromUp(const Ref<CellController>& cell);
    /// The objects of the square between a cell and its diagonal neighbour: own, vertical, diagonal, horizontal.
    /// An empty cell gives a null entry, an incomplete square an empty list.
    static Gems GetQuad(const Ref<CellController>& mainCell, const Ref<CellController>& neabyCell);
    /// The square without the main cell's object, when the three others are available for a move.
    static Gems GetNotFullQuad(const Ref<CellController>& mainCell, const Ref<CellController>& neabyCell);
    static bool CheckQuadForSameColor(const Ref<CellController>& mainCell, const Ref<CellController>& neabyCell);
    /// An object of `color` would complete the square in the main cell.
    static bool CheckQuadForCertainColor(const Ref<CellController>& mainCell, const Ref<CellController>& neabyCell,
                                         const std::string& color);
    static KindBomb KindOfBomb(const Gems& match);
    /// The object that turns into the special: the first that is not gripped.
    static Ref<GemController> GetMainElementInList(const Gems& match);
    static bool AllInLine(const Gems& gems);
    static int CountNonGrippedGems(const Gems& gems);

    // Removing matches

    bool MatchingGemsAfterChange(Vec2i startCoord, Vec2i targetCoord);
    void DestroyGemCombinationInList(const Gems& match);
    /// Removes a match that formed without a swap, in its largest form and only once all of it rests.
    void DestroyFreeCombinations(int column, int row);
    void DestroyObjectsAround(const Ref<GemController>& gem);
    void DestroyGem(const Ref<GemController>& gem, DestroyType type);
    void DamageBorders(int column, int row, KindBomb bombType);
    static Gems GetGemsAround(const Gems& match);
    static Gems GetObjectsAround(const Ref<CellController>& cell);
    /// Crushes the objects three to a frame when `isIterative`, else one to a frame.
    void FastDestroy(const Gems& gems, DestroyType type, KindBomb bombType, bool isIterative, bool isDestroyObjects);
    /// Crushes the objects that rest in the cells, four to a frame, and damages the covers of the other cells.
    void FastDestroy(const Cells& cells, DestroyType type, KindBomb bombType, bool isDestroyObjects);
    /// Crushes in batches; a negative pause is one frame.
    Routine FastIterationDestroy(Gems gems, int numberForOnce, DestroyType type, KindBomb bombType, bool isDestroyObjects,
                                 float timeBetweenIterations);
    void HighlightList(const Gems& gems);
    void HighlightList(const Cells& cells);
    Ref<CellLightController> HighlightCell(const Ref<CellController>& cell, bool isAlways, int levelAlpha);
    Ref<CellLightController> HighlightCell(int column, int row, bool isAlways, int levelAlpha);

    // The shapes of blasts. What lies outside the board is left out.

    static bool IsCoordsSuitableForMap(Vec2i coord);
    /// The diamond ring around a cell.
    static Coords GetCrossCircleLineOfGems(int column, int row, int radius);
    /// One half of the diamond ring around two neighbouring cells; no value when they are not neighbours.
    static std::optional<Coords> GetHalfDoubleCrossCircleLineOfGems(Vec2i c1, Vec2i c2, int radius, Direction direction);
    /// Part 0 is the lower or left half, part 1 the upper or right one.
    static std::optional<Coords> GetHalfDoubleCrossCircleLineOfGems(Vec2i c1, Vec2i c2, int radius, int part);
    static std::optional<Coords> GetDoubleCrossCircleLineOfGems(Vec2i c1, Vec2i c2, int radius);
    static Cells GetHorizontalLineOfCells(int startColumn, int endColumn, int row, const Ref<BoardController>& board);
    static Cells GetVerticalLineOfCells(int startRow, int endRow, int column, const Ref<BoardController>& board);
    /// The frame of a rectangle, each side shortened by `cornerOffset` at both ends.
    static Cells GetCellFrameOfRect(int xMin, int xMax, int yMin, int yMax, int cornerOffset, const Ref<BoardController>& board);
    /// An L of two arms of `cornerOffset` + 1 cells at each corner of a rectangle.
    static Cells GetCornerCellsOfRect(int xMin, int xMax, int yMin, int yMax, int cornerOffset,
                                      const Ref<BoardController>& board);
    /// The square ring around a cell; the outermost ring of a blast has no corners.
    static Cells GetCircleLineOfGems(const Ref<CellController>& startCell, int currentRadius, int commonRadius,
                                     const Ref<BoardController>& board);
    static Cells GetDoubleCircleLineOfGems(const Ref<CellController>& startCell1, const Ref<CellController>& startCell2,
                                           int currentRadius, int commonRadius, const Ref<BoardController>& board);
    static std::array<Vec2i, 6> GetCoordinatesForStrippedWave(Vec2i coordinates, bool isVertical, bool isBig);

    // The waves with which blasts push the objects around them

    void CreateWrappedWave(Vec2i coordinates, bool isVibrated, float multiplicator, float firstMultiplicator, int radius);
    void CreateCrossedWave(Vec2i coordinates, bool isVibrated, float multiplicator, float firstMultiplicator, int radius);
    void CreateStripeWave(Vec2i coordinates, bool isVertical, bool isBig);

    // Specials

    static bool CanGemInteractWithColourBomb(const GemPair& gems);
    static bool CanGemInteractWithColourBomb(const Ref<GemController>& bomb, const Ref<GemController>& gem);
    /// The live objects of a colour; the empty colour finds the pots.
    static Gems FindSpecificColoredGems(const std::string& color, bool onlyGems);
    /// Hosts a dragonfly's flight here, so that it outlives the combination that launched it.
    void PairDragonflyPlay(const Ref<DragonflyController>& bomb, float angleRad, float acceleration, int count);
    /// The two objects cross over and then meet half way, `main` in front.
    static Routine ChangeWithAbsorbEachOther(Ref<GemController> main, Ref<GemController> neaby);
    /// Squeezes the object's sprite along `direction` while it slides `offset` that way.
    static Routine ShrinkToDirection(Ref<GemController> gem, Vec3 direction, float power, float offset, float time);
    static Routine OffsetGemToTargetPosition(Ref<GemController> gem, Vec3 startPosition, Vec3 targetPosition, float time);

    // Flights to the goal bar

    /// Queues a flying copy; those of one kind that arrive within two frames fly as one group.
    void AddToCollectlist(const Ref<CollectToBarController>& collectObject);
    void CheckCollectList();
    /// The spark at the end of a flight.
    void ExplodeCollect(Vec3 position, Color color);
    static std::vector<Ref<BoxController>> FindCoversInList(const Gems& gems);
    static Gems FindPotsInList(const Gems& gems);
    static Gems FindPhoenixesInList(const Gems& gems);
    static Gems FindStonesInList(const Gems& gems);

private:
    using CollectList = std::vector<Ref<CollectToBarController>>;

    void OnEnable() override;
    void OnDisable() override;

    void ResolveTaps();
    void LaunchMarker();
    void TurnOrBurst(Vec2i start, Vec2i target);
    void LaunchBurst(Vec2i coord, Direction direction);
    void MakeDoubleClick(Vec2i coord);

    Routine ChangeAndCheck(Vec2i start, Vec2i target);
    void StartChanging(const CellPair& cells, const GemPair& gems);
    void EndChanging(const CellPair& cells, const GemPair& gems, bool success);
    TrackedCoroutine ChangeBlocks(Vec2i start, Vec2i target);
    bool ResolveSwap(const CellPair& cells, const GemPair& gems, Vec2i start, Vec2i target);
    bool CanCancelChange(Vec2i start, Vec2i target) const;
    void MatchSuccess();
    void PlayMatchSound();

    bool InteractionBombWithBombInChange(const GemPair& gems);
    bool InteractionGemWithColourInChange(const CellPair& cells, const GemPair& gems);
    bool InteractionBombWithGemInChange(const CellPair& cells, const GemPair& gems);

    void MakeCrushesInList(const Gems& match, const Ref<GemController>& mainElement, KindBomb kind);
    static Ref<CollectParentController> CreateCollectParent(const CollectList& list);

    Coords taps;
    /// One queue for each goal counter.
    std::vector<CollectList> collectList;
    int collectingCounter = 0;
    int inCollectListCounter = 0;
    int changeCounter = 0;
    int gemCrushingAtTheMoment = 0;
    int combometer = 0;
    bool isComboRevers = false;
};
}
