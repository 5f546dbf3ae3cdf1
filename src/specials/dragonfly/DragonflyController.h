#pragma once

#include "specials/base/BombCrushController.h"
#include "specials/dragonfly/DragonflyFindTarget.h"
#include "specials/dragonfly/DragonflyFlight.h"

namespace game
{
class DragonflySpritesController;
class ParticledEffectControllerWithTrail;

/// The special that a square makes. It hits the four cells around it, and then flies off to strike what the goals need most.
/// Swapped with a line or a wrapped bomb it carries that to its target; two dragonflies become three.
class DragonflyController final : public BombCrushController, public DragonflyFlight
{
public:
    using Cell = Ref<CellController>;
    using Cells = std::vector<Cell>;

    static void Describe(Description<DragonflyController>& d);
    DragonflyController() : DragonflyFlight(static_cast<CustomSceneBehaviour&>(*this)) {}

    std::string namebaseName() const override { return "DragonflyBomb"; }
    std::string spriteName() const override { return "dragonfly_01_full"; }
    std::string iconName() const override { return "dragonfly_icon"; }
    /// It counts as destroyed for the whole of its flight.
    float isDestroyedTimeout() const override { return 20.0f; }
    /// Coordinates as the log shows them.
    static std::string PlaceText(Vec2i place);

    // Life cycle and target: DragonflyController.cpp.

    void ResetFields() override;
    void SetInitialState() override;
    bool OnDestroyActions() override;

    DragonflyFindTarget& targetFinder();
    /// From 1 up, this replaces the number of flight points that a strike asks for.
    void SetCountOfPoints(int count) { countOfPoints = count; }
    /// Chooses its target and marks it.
    void InitializeDestroying();
    /// False when the flight has to aim anew.
    bool CheckTargetGemAndCell();

    // Going off: DragonflyControllerCrush.cpp and DragonflyControllerStrike.cpp.

    Routine CrushCoroutine(DestroyType type, std::optional<int> relatedMove) override;
    Routine CrushToPositionCoroutine(Vec3 targetPosition, DestroyType type) override;
    using BombCrushController::DestroyGems;
    /// The cross and the strike from that cell. It frees no cell, and the dragonfly stays.
    Routine DestroyGems(int column, int row, KindBomb type) override;

    // Combinations: DragonflyControllerCombinations.cpp.

    Routine WithStrippedCoroutine(Bomb pair, bool isMoved) override;
    Routine WithWrappedCoroutine(Bomb pair, bool isMoved) override;
    Routine WithDragonflyCoroutine(Bomb pair, bool isMoved) override;
    Routine AbsorbIntoPair(Bomb pair, bool makeUnactive) override;
    Routine AbsorbThePair(Bomb pair, bool makeUnactive) override;
    Routine AbsorbTheBoth(Bomb pair) override;
    /// The flight of an extra dragonfly of a pair.
    Routine ActionsForPairDragonfly(float angleRad, float acceleration, int count);

    // Flying: DragonflyControllerFlying.cpp.

    /// By way of a random point; it flies once in its life.
    Routine FlyToTarget(int count);
    /// Winds outwards from where it is.
    Routine SpiralWay(float angleRad, float acceleration);
    /// The take-off.
    void ActivateOptionsForMoving(bool isExpand);
    void StartTrail() override;
    void PauseTrail() override;
    /// Lets the trail go, to die out where it is.
    void UnpinTrail();

    // The end of a won level: DragonflyControllerLevelEnd.cpp.

    /// Flies straight to the cell from wherever it is, sometimes with a special, strikes and destroys itself.
    void StartLevelEnd(const Cell& target);
    /// Draws what it carries to the cell: nothing, a line or a wrapped bomb.
    KindBomb GenerateKindOfBomb();

    // Looks: DragonflyControllerLooks.cpp.

    void SetSprite() override;
    void SetColor(Color color, bool withPartner = true) override;
    Ref<AnimatedEffectController> GetAppearAnimation() override;
    void EnableFlyMode() { ShowLook(flyingLook); }
    void DisableFlyMode() { ShowLook(standingLook); }
    void StartFlitter();
    Routine Expand(float time);
    Routine Shrink(float time);
    Routine AntiExpand(float time);
    Routine ExpandAndShrink(float bigSize, float smallSize);
    /// Takes on the look of an absorbed special, with a flash.
    Routine ChangeSprite(KindBomb type);

    /// The special that it carries.
    KindBomb kindOfPairBomb = KindBomb::None;
    bool isFly = false;
    // Where its parallel routines meet.
    bool isCompleteFly = false;
    bool isCrossedDestroyComplete = false;
    bool isDestroyTargetGem = false;

private:
    using Gem = Ref<GemController>;
    using Gems = std::vector<Gem>;

    static constexpr const char* effectsKind = "DragonflyEffects";

    static int MovesMade();
    /// An effect of its own kind from the pool, or none.
    static Ref<SceneObject> ShowEffect(const std::string& name, Vec3 position, float degrees = 0.0f);
    /// The same, carried by the dragonfly at that local depth.
    Ref<SceneObject> AttachEffect(const std::string& name, float depth);
    /// Holds the object on the target cell still and keeps others out of the cell, or lets both go.
    void SetBlockOnTargetCell(bool blocked);
    void HighlightTarget();
    void HideTargetMark();
    /// Marks it destroyed, stops it and makes the level wait for it.
    void BeginWork();
    /// When its own cell has fog.
    void SpreadFog(const Cells& cells) const;

    // The three stages of a crush. `pair` is the special that it carries, if any.
    Routine Stages(Bomb pair, bool isMoved);
    Routine InitialInCrush(Bomb pair, bool isMoved);
    Routine DestroyInCrush(Bomb pair);
    Routine EndInCrush(Bomb pair, bool destroyObjects);
    void CrushBot();
    /// The carried special goes off at the target.
    Routine BlastPair(Bomb pair);

    Routine DestroyCrossedGems();
    /// The cross hit from one cell or from two; `cells` are those that it crushes.
    Routine HitCrosses(Cells centres, Cells cells);
    Gems BlockCrossedGems(const Cells& cells);
    void CreatePowerWaves(const Cells& centres);
    void WobbleGems(const Cells& cells);

    /// The flight, and the strike unless a carried special does the work.
    Routine DestroyTargetGem(int count, bool destroyTargetGem);
    Routine Strike();
    Routine DestroyTargetGem(Cell targetCell, Gem targetGem);
    /// Crushes the object that `look` gives as soon as it rests, or else damages the target cell.
    Routine DestroyWhenSettled(std::string waitName, std::function<Gem()> look);
    /// The strike of fast mode.
    void StrikeAtOnce(const Cell& cell);
    Routine ShakeAround(Cell cell);
    /// The object that has just slid from that cell into the one below.
    Gem GetGemDownForDestroy(const Cell& cell) const;
    void DamageTargetCell();
    void LogMissingTarget();

    Routine CarryPair(std::string comboName, KindBomb pairKind, Bomb pair, bool isMoved);
    void WithDragonflyBot(const Bomb& pair);
    Ref<DragonflyController> CreateThirdDragonfly();
    Routine DestroyComboGems(Cell first, Cell second);
    Routine FlyAsExtra(float angleRad, float acceleration, int count);

    Ref<SceneObject> hopTransform() const override { return spriteTransform; }

    Bomb AttachBomb();
    Routine CrushOnLevelEnd(Bomb pair);
    Routine DestroyTargetGemOnLevelEnd();
    Routine FlyToTargetOnLevelEnd();

    void ShowLook(const Ref<SceneObject>& look);
    Ref<AnimatedEffectController> GetRiseAnimation();
    /// It bursts on its target.
    Routine Dissapear();

    Ref<DragonflySpritesController> sprites;
    Ref<SceneObject> standingLook;
    Ref<SceneObject> flyingLook;
    /// How long the strike waits for a target that is still falling.
    float maxTimeToWaitForMovingGem = 1.0f;

    std::optional<DragonflyFindTarget> targetFinderController;
    int countOfPoints = 0;
    /// The move that its strike is credited to.
    int startedMove = 0;
    Cell blockedCell;
    Gem frozenTarget;
    Ref<ParticledEffectControllerWithTrail> trailEffect;
    Ref<AnimatedEffectController> targetMark;
    int targetMarkLife = 0;
};
}
