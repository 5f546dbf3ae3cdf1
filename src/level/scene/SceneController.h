#pragma once

#include "board/cells/Direction.h"
#include "board/turn/KindBomb.h"
#include "core/flags/CheckingTimer.h"
#include "core/flags/SimpleFlag.h"
#include "core/frame/CustomSceneBehaviour.h"
#include "core/frame/LevelState.h"
#include "core/frame/UpdateManager.h"
#include "core/frame/Waits.h"
#include "engine/scene/Scene.h"
#include "services/statistics/StatisticFromLevel.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game
{

class AssistantStartLevelCanvas;
class BackgroundController;
class BoardController;
class BoardsManager;
class BombCrushController;
class BoxController;
class CellController;
class DragonController;
class DragonflyController;
class FogController;
class GemController;
class GemEffectParticleSystem;
class GenerationController;
class GrassController;
class HeroLevelEndController;
class InterfaceController;
class LightBallController;
class LevelPanelController;
class LoadingController;
class LoadingScreen;
class Match3EventManager;
class MatchLabelController;
class RiverCellController;
class SceneAdditionComponents;
class SceneStatusController;
class ScoreController;
class SkipLevelEndCanvasController;
class TileMapLevelLoader;
class TurnController;
enum class Boosters;
enum class LevelType;
struct DebugLevelInfo;

/// The hub of a running level: it sets the level up, ticks the board until it rests, and leads the level to its end.
/// Lists of board objects come column by column from the left, and within a column from the bottom.
class SceneController : public CustomSceneBehaviour, public IObserverModified<int>
{
public:
    using Gems = std::vector<Ref<GemController>>;
    using Cells = std::vector<Ref<CellController>>;
    using Colors = std::vector<std::string>;
    using BoolResult = std::shared_ptr<CoroutineResult<bool>>;

    /// A block of cells, both corners included.
    struct CellRect
    {
        Vec2i min{};
        Vec2i max{};
    };

    static constexpr int framesBeforeUpdate = 2;
    static constexpr int framesBeforeFlagsUpdate = 30;
    static constexpr int maxBombsOnIteration = 15;
    static constexpr int maxUsualBombs = 7;
    static constexpr float CreateBoosterDuration = 2.0f / 3.0f;

    /// The running level, or the bot's copy while that exists; false outside a level.
    static const Ref<SceneController>& instance() { return running; }
    static void SetInstance(const Ref<SceneController>& scene);

    // The parts of the running level. Board objects are also shown where there is none (in a window, on a loading
    // screen) and outlive it while its scene unloads, so each answer may be empty.

    static Ref<SceneStatusController> Status();
    static Ref<GenerationController> Generation();
    static Ref<TurnController> Turn();
    static Ref<SceneAdditionComponents> AddOns();
    static Ref<LevelPanelController> Panel();
    static Ref<ScoreController> Goals();
    static bool IsReady();
    /// Something is moving: the wait for a quiet board starts again.
    static void MarkBoardMoving();
    /// Makes the running level look for matches at its next check.
    static void RequestMatchSearch();

    /// Deactivates every object of the scene that carries a `T`.
    template <class T>
    static void Interrupt()
    {
        for (const auto& component : FindComponents<T>())
            component->Owner().SetActive(false);
    }

    /// This is the hidden copy on which the bot tries a move.
    bool isFake() const { return fake; }
    Match3EventManager* eventManager() const { return events.get(); }
    /// Held by every special gem that is at work.
    SimpleFlag<BombCrushController>& isBombWork() { return bombWork; }
    bool flagsInitialized() const { return hasFlags; }
    TileMapLevelLoader* levelTileMap() const { return tileMap.get(); }
    void SetLevelTileMap(std::shared_ptr<TileMapLevelLoader> value) { tileMap = std::move(value); }

    // Set-up: SceneControllerSetup.cpp.

    virtual Routine Initialization();
    Routine LaunchComponentsInit();
    /// Turns the loaded scene into a playable level: fade, goals bar, boosters, and at last the ready flag.
    virtual Routine StartActions();
    void GetControllers();
    void SetGlobalLinks();
    void SetInitialStateInFileds();
    void InitBoardManager();
    void InitEventManager();
    void CheckSoundManager();
    void ConnectBoardManager();
    void CreateBoardsManager();
    void SetBoardsManager(const Ref<BoardsManager>& value) { boardManager = value; }
    void SetTurnController(const Ref<TurnController>& value) { turnController = value; }
    void SetUIFace(const Ref<InterfaceController>& value) { UIface = value; }
    void SetGenerationController(const Ref<GenerationController>& value) { generationController = value; }
    void SetFakeBoolean(bool enable) { fake = enable; }
    void InitFlags();
    void ResetFlags();
    void UpdateFlags(float deltaTime);

    // The tick, the frame and the selection marker: SceneController.cpp.

    void UpdateByObservable(int key, float deltaTime) override;
    bool IsOutFromUpdate() const;
    /// Whether nothing on the board moves, swaps, breaks or flies at this moment.
    bool UpdateStaticArea();
    int CountGemsOnBoard() const;
    void UpdateCellsAndLaunchFalls();
    void CheckForFreeCombinations();
    void CheckAndExitFromLevel();
    /// Leaves at once while that costs nothing, and asks first when it costs the heart.
    void ExitFromLevel();

    const Ref<SceneObject>& selectMarker() const { return marker; }
    void BacklightOn(Vec2i coord);
    /// Removes the marker when the object at that cell is gone or is the one it marks.
    void CheckSelectMarker(int column, int row);
    void ClearMarker();

    // The testers' bot: SceneControllerBot.cpp.

    void MakeFakeTurn(Vec2i startCoord, Vec2i targetCoord);
    void FakeInitialization(const Ref<BoardsManager>& boardsManager, const Ref<InterfaceController>& interfaceController,
                            const Ref<SceneController>& currentScene);
    void FakeInitBoardManager(const Ref<BoardsManager>& oldBoardManager);
    bool CheckBotEnabled() const;
    void EnableBot(bool enable);

    // Moves and hints: SceneControllerMoves.cpp and SceneControllerHints.cpp.

    virtual bool CheckMoves();
    void CountHelpTimerAndHelp();
    void StopHintCoroutines();
    virtual Routine ShowMove();

    /// The first move on the board: a match's gems followed by the gem that completes it, else a special and its
    /// partner, else a lone special, else nothing. `coordsToMove` becomes the cell to move to.
    Gems FindMoves(Vec2i& coordsToMove) const;
    Gems FindMoves() const;
    /// The match that the gem at that cell can complete, followed by the gem; empty when there is none.
    Gems FindMoves(int column, int row, Vec2i& coordsToMove) const;
    Gems FindMoves(int column, int row) const;
    /// The gems that would match a gem of `color` arriving at that cell in the given direction.
    Gems FindCombinations(int column, int row, const std::string& color, Direction directionToThatCell) const;
    Gems FindCombinationMatch3(int column, int row, const std::string& color, Direction directionToThatCell) const;
    Gems FindCombinationQuad(int column, int row, const std::string& color, Direction directionToThatCell) const;
    Gems FindComboBombedMoves(Vec2i& coordsToMove) const;
    Gems FindBombedMoves(Vec2i& coordsToMove) const;
    Gems FindDoubleBombs() const;
    Gems FindColourBomb() const;
    bool CanGemsCombinedWithBomb(const Ref<GemController>& mainGem, const Ref<GemController>& pairGem) const;
    bool IsGemBombNotColour(int column, int row) const;
    static bool IsGemBomb(const Ref<GemController>& gem);

    bool CanBeChanged(Vec2i startCoord, Vec2i targetCoord) const;
    bool CanBeChanged(const Ref<GemController>& gem1, const Ref<GemController>& gem2) const;
    bool CanBeChanged(Vec2i coord1, const Ref<GemController>& gem2) const;
    static bool AvailabilityOfGem(const Ref<GemController>& gem);
    bool AvailabilityOfGem(int column, int row) const;

    /// Whether the gem at that cell already stands in a line or a square.
    bool IsThereCombination(int column, int row) const;
    bool IsThereLineCombination(int column, int row) const;
    bool IsThereQuadCombination(int column, int row) const;
    bool CanGemBePartOfCombination(int column, int row, const std::string& color) const;
    bool AreThereFrozenGems() const;
    static std::vector<std::string> GetCrossDirections(const std::vector<Vec2i>& coords, int column, int row);

    // The shuffle, and arranging a move: SceneControllerShuffle.cpp.

    void CheckAndActivateNoMoves();
    Routine NoMoreMoves();
    void TestNoMoreMoves();
    Ref<MatchLabelController> GetShuffleLabel(const std::string& labelName);
    Vec3 GetPositionToGatheringGems() const;
    Gems GetListOfGemsForShuffle() const;
    void ShuffleGems();
    bool IsThatCoordinatesSuitableForShuffle(Vec2i coordinates) const;
    Ref<CellController> CheckIsThatCellSuitable(int column, int row) const;
    Vec2i GetNewPositionForShuffle(Vec2i startCoordinates) const;
    CellRect GetRectForFindNewPositionForShuffle(Vec2i coordinates) const;
    Vec2i GetRandomSuitablePositionForShuffle(Vec2i startCoordinates, const CellRect& rect) const;
    Vec2i GetFirstSuitablePositionForShuffle(Vec2i startCoordinates, const CellRect& rect) const;
    std::vector<Vec2i> GetListOfSuitableCoordsFromRect(Vec2i exception, const CellRect& rect) const;
    /// Exchanges two gems in the board's model; nothing moves on screen.
    void SwapGems(int column1, int row1, int column2, int row2);
    void ChangeColorsForGemsIfNecessary();
    void ChangeColor(const Ref<GemController>& gem);

    /// Gathers three gems of one colour so that a single swap lines them up; empty when that cannot be done.
    Gems SetMoves();
    bool CheckGemsForSetting(int column, int row) const;
    bool CheckGemsForSettingOnHorizontal(Vec2i main, Vec2i pair1, Vec2i pair2) const;
    Gems ExchangeFoundGems(const Gems& list, const std::array<Vec2i, 3>& coords);
    static Ref<GemController> FindNearestInList(const Gems& list, const Ref<GemController>& current, const Gems& exceptions);

    // Boosters chosen before the level: SceneControllerBoosters.cpp.

    Routine ApplyBoosters();
    Routine TryApplyBoosters(BoolResult result);
    Routine GenerateBoostersVariant(Boosters booster, BoolResult generatedResult);
    /// Starts turning a random plain gem into that special; false when no gem is left for it.
    bool TryGenerateBooster(KindBomb type);
    /// A special that the player has paid for. It comes on the first resting board that has a gem for it.
    void AddBoughtSpecial(KindBomb type) { boughtSpecials.push_back(type); }
    bool TryGetCoordintates(Ref<GemController>& gem, Vec2i& coordinates);
    Routine CreateBoosterAndEffect(KindBomb type, Vec2i position, Ref<GemController> gem);
    virtual Gems GetGemListForBoosterApplying();
    bool TryGenerateBonusBooster(KindBomb type);
    static Ref<GemEffectParticleSystem> GenerateAssistantBonusBoosterEffect(const Ref<SceneObject>& parentTransform);
    Ref<AssistantStartLevelCanvas> GetAssistantStartLevel();

    // Cells for the mechanics: SceneControllerPickers.cpp.

    bool IsFallingGemUp(int column, int row) const;
    bool IsDestroyedDown(int column, int row) const;
    bool IsFreeDown(int column, int row) const;
    bool IsBookUp(int column, int row) const;
    Ref<GemController> IsBookUpRefund(int column, int row) const;
    static std::vector<Vec2i> GetListOfCoords(const Cells& cells);
    Cells GetCellListForRedgem() const;
    Cells GetCellListForPhoenix() const;
    static Cells SelectRandomCellsForPhoenix(Cells cellList, int numberOfFeathers);
    static Ref<CellController> SelectRandomCellForPhoenix(const Cells& cellList);
    Cells GetCellsForFeather(int numberOfFeathers) const;
    Ref<CellController> GetCellForFeather() const;
    Ref<CellController> GetCellForNewPhoenix(int x, int y) const;
    static Vec2i GetCoordinates(const Ref<SceneObject>& obj, const Ref<BoardController>& board);
    void CheckCollectableCell();

    // Levels of several boards: SceneControllerBoards.cpp.

    void UseFirstBoard(bool makeReady);
    void UseLastBoard(bool makeReady);
    void UseBoard(int id, bool makeReady);
    void UseBoard(const Ref<BoardController>& board, bool makeReady);
    void CompleteBoard();
    Routine CompleteBoardCoroutine();
    /// Makes up for a switch that was dropped because the level was stopped when the board was done.
    void CompleteInterruptedBoardIfNeed();

    // Questions about the current board: SceneControllerQueries.cpp.

    Ref<BoardController> currentBoard() const;
    Vec2i boardSize() const;
    Ref<GemController> FindGemByCoordinates(float x, float y) const;
    Ref<CellController> FindCellByCoordinates(float x, float y) const;
    /// The most frequent colour outside `busyColors`.
    std::string FindMaxColor(const Colors& busyColors) const;
    Ref<GemController> FindNearestGem(int column, int row) const;
    Gems GetObstacles() const;
    Gems GetListGemsWithNamebaseName(const std::string& namebaseName) const;
    /// No list of colours accepts any colour; an empty list accepts none.
    Gems GetListGemsWithTagColor(const std::string& tagName, const std::optional<Colors>& colors) const;
    Gems GetListGemsWithTag(const std::string& tagName) const;
    Gems GetGemsWithTag(const std::string& tagName) const { return GetListGemsWithTag(tagName); }
    /// The covers that hold such a gem. Here an empty list accepts any colour.
    Gems GetListBlocksAbsorbedGemWithTagColor(const std::string& tagName, const std::optional<Colors>& colors) const;
    Gems GetListBlocksAbsorbedGemWithTag(const std::string& tagName, const Colors& colors) const;
    /// The specials of a kind (`None` for all) and the covers that hold one.
    Gems GetListBombs(KindBomb kind, bool considerCovers = true) const;
    static bool CheckTypesForBomb(KindBomb givenType, KindBomb bombType);
    static bool IsGemAvailable(const Ref<GemController>& gem);
    Gems GetListAvailableGems() const;
    Gems GetAllAvailableGems() const { return GetListAvailableGems(); }
    Gems GetListAvailableGemsWithTag(const std::string& tagName) const;
    Gems GetAvailableGemsWithTag(const std::string& tagName) const { return GetListAvailableGemsWithTag(tagName); }
    Gems GetListAvailableGemsWithTagColors(const std::string& tagName, const Colors& colors) const;
    Cells GetCellsWithTag(const std::string& tagName) const;
    std::vector<Ref<RiverCellController>> GetRiverCells() const;
    std::vector<Ref<BoxController>> GetCovers() const;
    std::vector<Ref<GrassController>> GetGrass() const;
    std::vector<Ref<FogController>> GetFog() const;
    std::vector<Ref<DragonController>> GetBackings() const;

    // Waiting for a quiet board. Every wait ends at once when the player skips the ending.

    Routine MainWaiting();
    Routine WaitStaticArea();
    Routine WaitBombEndActivity();
    Routine WaitCollecting();
    Routine WaitUntilRequiredPartOfBoard();
    Routine WaitDragonfliesDestroyTargets(std::vector<Ref<DragonflyController>> dragonflies);

    // Success and failure.

    void InvokeSuccessLevel();
    void InvokeFailedLevel();
    Routine WaitingAndCompleteLevel();
    Routine LevelSuccess();
    Routine LevelFailed();
    Routine AfterLevelActivity();
    Routine Hiding(float baseTime);
    Routine HideBar(float time);
    Routine HideButtons(float time);
    Routine HideBoard(float time);
    Routine LaunchSafeBar();
    void IncreaseAttempts();
    void ChangeCharacteristics();
    void SaveData();
    Ref<SkipLevelEndCanvasController> LaunchSkipCanvas();
    void StopAfterLevelActivity();
    Ref<SpriteRenderer> GetCopyOfBackground();
    Ref<HeroLevelEndController> GetHeroAtLevelEnd();
    TrackedCoroutine LaunchDebugRestartCanvas();
    /// True when the bot has taken the ending over.
    bool ProcessLevelEndWithBot(bool isWin);

    // The bonus for the moves that are left.

    virtual Routine SpendRemains();
    Routine PlaceBombAndLaunchOnIteration();
    Routine PlaceBomb(int count);
    Routine LaunchLightBallsFromHero(const Ref<HeroLevelEndController>& hero, int count);
    Routine LaunchDragonflies();
    Routine CreateDragonflies();
    Routine DestroyBombsOnBoardOnce();
    Routine DestroyBombsOnBoardWhileExist();
    Routine DestroyBombs(std::vector<Ref<GemController>> list);
    Routine CreateBombAtLevelEnd(int column, int row);
    TrackedCoroutine HeroExplodeBombs();
    Ref<GemController> GetGemForBomb(const Gems& exceptions, bool onlyGems, bool notGripped);
    static Gems RemoveExceptionsFromList(Gems list, const Gems& exceptions);
    static KindBomb GenerateType();
    Ref<DragonflyController> CreateAndLaunchDragonfly(const Ref<GemController>& target);
    Ref<DragonflyController> CreateDragonflyOutOfScreen();
    Vec3 GeneratePointToBornDragonfly() const;
    bool IsFilledPartLessRequiredOnBoard() const;
    float CalculateFilledPartOfBoard() const;
    void CoinAdditionDueTheInterrupt();
    int GetAdditionCoinsForMoves() const;
    int GetAdditionCoinsForBombs() const;
    static int GetAdditionCoinsByRandom();
    int GetCountOfBombOnCurrentIteration() const;
    Gems GetTargetArray(int count);
    Gems CreateListOfGemsForBombs(int count) const;
    static int GetMaxCreatedDragonflies(int availableCount);
    Routine CreateLightBall(Ref<HeroLevelEndController> hero);
    Ref<LightBallController> GetLightBall(const Ref<HeroLevelEndController>& hero);

    // Statistics.

    void InitStatisticField();
    void SendAnaliticEvent(bool isWin);
    void PrepareDataAndSend(bool isWin);
    void OutputStatistic(bool isWin, bool isBot);

    // Leaving and restarting.

    void BackToLocation(bool isShowNoLives, bool byPauseMenu, bool win);
    void BackToMenu();
    void Restart();
    void HandledRestart();
    void HadnledLevelEnd();
    void NextLevel();
    void PreviousLevel();
    void LoadLevel(const DebugLevelInfo* levelInfo);
    void CheckFinishLevelEvents(bool isSuccess, int levelAttempts);

    /// The player double-tapped the won level: its closing screens take every frame as a tap.
    static inline LevelState<bool> fastClose{false};
    static inline LevelState<bool> alreadyFastClosed{false};

    Ref<SceneStatusController> status;
    Ref<SceneAdditionComponents> additionComponents;
    Ref<TurnController> turnController;
    Ref<GenerationController> generationController;
    Ref<BoardsManager> boardManager;
    Ref<BackgroundController> background;
    Ref<InterfaceController> UIface;
    Ref<LoadingController> loader;
    StatisticFromLevel statistic;

    /// The number of the next out-of-moves offer.
    int attempts = 1;
    /// Raised by whatever moves or crushes a gem; the tick then looks for ready matches until the board rests.
    bool needCheckForCombinations = false;
    /// This level has taken its heart.
    bool heartDicreased = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    TrackedCoroutine hintCoroutine;
    bool isCheckedForMoves = false;
    bool isThereMoves = false;

private:
    void TickBoard();
    void TickRestingBoard();
    void WatchForFastClose();
    void FastClose();
    bool IsBoardQuiet() const;
    Routine OpenForPlayer(TrackedCoroutine screenHiding);
    /// The opening for the bot and for replays: no fade, no goals bar, no boosters.
    Routine OpenAtOnce(TrackedCoroutine screenHiding);
    /// Flies the gems to one point, or else each to its own cell.
    Routine FlyGems(Gems gems, std::optional<Vec3> gatheringPoint);
    /// The wins in a row that the assistant event rewards; 0 while it doesn't run.
    static int AssistantWins();
    Routine TourBoards();
    void StartIdleHints();
    Routine PlaceSpecials(std::vector<KindBomb> kinds, BoolResult placedAny);
    Routine PlaceBoughtSpecials();
    Ref<GemController> PutSpecial(KindBomb type, Vec2i position);

    /// The objects of the current board; empty outside it.
    Ref<GemController> GemAt(Vec2i coordinates) const;
    Ref<CellController> CellAt(Vec2i coordinates) const;
    /// Every place of the current board, in the order of the lists.
    std::vector<Vec2i> Places() const;
    Gems GemsWhere(const std::function<bool(const Ref<GemController>&)>& accepts) const;
    Cells CellsWhere(const std::function<bool(const Ref<CellController>&)>& accepts) const;
    Gems SwapNeighbours(const Ref<GemController>& gem) const;
    Cells CellsOpenTo(const std::string& objectName) const;

    bool IsInterrupted() const;
    /// A wait in unscaled time that a skip of the ending cuts short.
    Wait PauseUnlessSkipped(float seconds) const;
    Routine WaitForWindows();
    /// Counts the level end and takes the player's selection off the board.
    void BeginEnding();
    /// Casts `count` times at random targets. When it finds none for long, it pays the whole rest of the limit instead.
    Routine CastAtTargets(int count, bool onlyFreeGems, float longestPause, std::function<Routine(Ref<GemController>)> cast);
    void PayAndSpendRemains();
    void LoadScene(const std::string& sceneName);
    /// By the path when there is one, else by type and number. False when neither names a level.
    bool LoadLevelFrom(const std::string& path, LevelType type, int level);

    static inline Ref<SceneController> running;
    /// Carried beside it, so that the instance stays a plain reference for whatever asks for it as the program ends.
    static inline LevelStateOf<Ref<SceneController>> carriedRunning{running};

    bool fake = false;
    bool hasFlags = false;
    SimpleFlag<BombCrushController> bombWork{"isBombWork"};
    std::shared_ptr<Match3EventManager> events;
    std::shared_ptr<TileMapLevelLoader> tileMap;
    Ref<SceneObject> marker;
    CheckingTimer helpTimer{5.0f};
    int lastCountOfGemsInStatic = 0;
    std::vector<KindBomb> boughtSpecials;

    Ref<HeroLevelEndController> heroLevelEnd;
    Ref<LoadingScreen> loadingScreenFastClose;
    /// Seconds since the last press on the won level; none before the first.
    std::optional<float> timeOldClick;
    bool isEventsMathced = false;
    bool isStatisticSent = false;
};

} // namespace game
