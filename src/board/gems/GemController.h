#pragma once

#include "board/cells/Direction.h"
#include "board/gems/BoardConnecter.h"
#include "board/gems/InfoOwner.h"
#include "board/gems/Match3EventDestroySource.h"
#include "board/generation/PoolObject.h"
#include "board/turn/KindBomb.h"
#include "core/flags/AnimationFlag.h"
#include "core/frame/CustomSceneBehaviour.h"
#include "core/frame/IObserverModified.h"
#include "core/frame/LevelState.h"

#include <array>
#include <memory>

namespace engine
{
enum class SpriteMaskInteraction;
}

namespace game
{
class AnimatedEffectController;
class AnimationObjectPlayer;
class BoardController;
class CellController;
class CollectToBarController;
class CoverController;
class ExceptionsData;
class GemInPortalController;
class GenerationChance;
class PortalController;
class IFlyingGemTarget;
class WindController;

/// Whatever stands in a cell of the board. Plain gems are this class itself; specials, blockers, covers and the objects of
/// the mechanics derive from it. What each kind may do is set in content/gems/BoardObjects.templates.json.
class GemController : public CustomSceneBehaviour,
                      public PoolObject,
                      public BoardConnecter,
                      public InfoOwner,
                      public Match3EventDestroySource,
                      public IObserverModified<int>
{
public:
    using Flag = SimpleFlag<GemController>;

    static constexpr float hintTime = 0.8f;
    static constexpr float betweenHintTime = 0.8f;
    static constexpr float crushTime = 0.4f;
    static constexpr int framesBeforeUpdate = 2;
    /// Each row lies this far behind the row below it.
    static constexpr float MinimumPositionZStep = 0.001f;
    /// Speeds are in units per nominal frame.
    static constexpr float defaultMaxSpeedOfDrop = 0.3f;
    static constexpr float defaultAcceleration = 0.017f;

    static inline LevelState<float> maxSpeedOfDrop{defaultMaxSpeedOfDrop};
    static inline LevelState<float> minSpeedOfDrop{0.0f};
    static inline LevelState<float> acceleration{defaultAcceleration};
    /// Taken from the settings by the first object that wakes.
    static inline std::optional<int> framesBeforeFlagsUpdate;

    static void Describe(Description<GemController>& d);

    // Identity

    std::string kind() const override;
    std::string namebaseName() const override;
    std::string spriteBundle() const override;
    std::string spriteName() const override;
    std::string iconName() const override;
    std::string ToString() const;
    const std::string& color() const { return gemColor; }
    virtual void SetGemColor(const std::string& color) { gemColor = color; }
    /// Changes when the object leaves the board. A pooled object comes back as itself, so whoever keeps a reference over a
    /// wait compares this to know that it is still the same piece.
    int lifeId() const { return timesRemoved; }

    // State

    /// Being crushed, pooled or not yet set up. An object that a cover holds is live, even when it is hidden.
    bool destroyed() const;
    bool blocked() const { return isBlocked.Get(); }
    bool frozen() const { return isFrozen.Get(); }
    bool blockedFrozen() const { return blocked() || frozen(); }
    /// A swap involves it.
    bool change() const { return isChange.Get(); }
    /// An animation that excludes others is running.
    bool animated() const { return isAnimated.Get(); }
    bool move() const { return isMove; }
    bool sideDrop() const { return dropDirection == Direction::DownLeft || dropDirection == Direction::DownRight; }
    Vec2i coordinates() const { return {column, row}; }
    /// Off the board this is a blank cell that tests false but can still be read.
    Ref<CellController> myCell() const;
    /// The cover that holds it.
    Ref<CoverController> GetAbsorber() const;

    // What it may do

    bool blocker() const { return !isCanMoveDown || !isCanMoveSide; }
    bool canMove() const { return isCanMoveDown || isCanMoveSide; }
    bool canMoveDown() const { return isCanMoveDown; }
    bool canMoveSide() const { return isCanMoveSide; }
    bool matchable() const { return isCanMatch; }
    bool gripped() const { return isGripped; }
    /// Whether it can be crushed, not whether it has been.
    bool crushed() const { return isCanBeCrushed; }
    bool changeable() const { return isCanChange; }

    virtual bool CanBeShuffled() const;
    virtual bool CanBeChangedNow(bool ignoreChangeFlag = false) const;
    /// Whether it can be swapped once it has come to rest.
    bool CanBeChangedUsually() const;
    virtual bool CanBeMatched(bool ignoreMove = false, bool ignoreChange = false, bool ignoreCrushed = false,
                              bool ignoreFrozen = false, bool ignoreContraction = false) const;
    virtual bool CanBeDestroyed(bool ignoreMove = false, bool ignoreChange = false, bool ignoreCrushed = false,
                                bool ignoreIndestructible = false) const;
    virtual bool CanBeAbsorbedByGoo() const;
    virtual bool CanBeAbsorbedByIce() const;
    virtual bool CanBeClicked() const;
    /// Plays the click effect if it can be clicked.
    virtual TrackedCoroutine Click();

    // Generation

    /// The names and colours that would match with this object. The next call overwrites the answer.
    const ExceptionsData& GetExceptionsForAutoMatch();
    virtual void FillListWithExceptionsForAutoMatch(ExceptionsData& list) const;
    /// The table that made it, else that of its cell.
    std::shared_ptr<GenerationChance> GetGenerationChance() const;
    void SetGenerationChance(std::shared_ptr<GenerationChance> chance) { generationChance = std::move(chance); }

    // Looks. `withPartner` is for the kinds that colour a second object too.

    virtual void SetColor(Color color, bool withPartner = true);
    virtual Color GetColor() const;
    virtual void SetAlpha(float alpha, bool withPartner = true);
    virtual void SetNullAlpha() { SetAlpha(0.0f, true); }
    virtual void SetSprite();
    virtual AssetRef<Sprite> GetIcon() const;
    virtual void SetSpriteDisplay(bool enable);
    /// The rotation of the sprite at rest.
    virtual Quat GetNormalRotation() const;
    /// Shapes the mask of the idle shine like the sprite. It stays on only while a sweep runs.
    virtual void SetMask();
    virtual void EnableMask(bool enabled);
    void SetMaskInteraction(SpriteMaskInteraction maskInteraction);
    virtual void SetAnimationEnable(bool status);
    virtual void StartIdle() {}
    virtual void InEditor() {}

    // Flags. Each holder removes its own hold; an empty host stands for all the anonymous ones.

    virtual float isDestroyedTimeout() const { return 5.0f; }
    virtual float isChangeTimeout() const { return 10.0f; }
    virtual void InitFlags();
    /// Drops every hold without telling anybody.
    virtual void ResetFlags();
    virtual void UpdateFlags(float deltaTime);
    virtual void SetBlocked(bool enabled, const Ref<GemController>& host = nullptr);
    virtual void SetFrozen(bool enabled, const Ref<GemController>& host = nullptr);
    virtual void SetChange(bool enabled, const Ref<GemController>& host = nullptr);
    virtual void SetDestroyed(bool enabled);
    void UnsetBlocked() { isBlocked.UnsetAll(); }
    void UnsetChange() { isChange.UnsetAll(); }
    virtual void SetAnimated(const std::shared_ptr<SimpleAnimation>& simpleAnimation);
    virtual void StopAnimation();
    virtual void FlagIsChangeOnChanged(Flag& /*flag*/) {}
    virtual void FlagIsFrozenOnChanged(Flag& /*flag*/) {}
    /// Removes an object that is stuck in its crush.
    virtual void IsDestroyedOnTimeout(Flag& flag);

    // Life cycle

    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    void UpdateByObservable(int key, float deltaTime) override;

    virtual void InitComponents();
    /// False when it had been initialised and `anyway` is off.
    virtual bool Init(bool anyway = false, bool useLaunchAnimation = true);
    virtual Routine StartActions();
    /// How it appears when it is made during play.
    virtual Routine Appearance();
    virtual void ResetFields();
    /// Makes it fresh for the pool.
    virtual void SetInitialState();
    void UpdateSize();
    void UpdateRotation();
    /// Puts it back to full size and stops its animations.
    void UpdateStatus();
    virtual void SetWind();
    /// Tells the level that the object is gone; false when no level is being played.
    virtual bool OnDestroyActions();
    void AddToPool() override;
    virtual void PrepareForTransitionToOtherBoard() {}
    /// Its board has become the current one.
    virtual void OnBoardEnabled() {}
    /// Its board is being laid out for a picture.
    virtual void OnBoardPrepare() {}

    // Placement

    void IncludeOnBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect) override;
    void IncludeOnBoard(const Ref<SceneObject>& container, bool ignoreConnect) override;
    /// Destroys the object when the board has no cell there.
    void AddToBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect) override;
    void LoadOnBoard(int column, int row, const Ref<SceneObject>& container, Vec3 localPosition, bool ignoreConnect) override;
    virtual void ConnectToContainer(const Ref<SceneObject>& container);
    virtual void SetBoard(const Ref<BoardController>& newBoard) { board = newBoard; }
    virtual void SetContraction(bool enable) { contraction = enable; }
    virtual void SetAbsorbed(bool absorbed);
    virtual void SetCoordinates(int newColumn, int newRow);
    /// Sets the two numbers and nothing else, whatever the kind of object.
    void SetCoordinates(Vec2i newCoordinates);
    /// False, and nothing changes, unless the cell holds gems.
    virtual bool TakeTheCell(int column, int row);
    /// Puts it exactly on its cell.
    virtual void UpdatePosition();
    /// Where an object rests in a cell; zero where there is none.
    Vec3 GetPositionForLocation() const { return GetPositionForLocation(column, row); }
    Vec3 GetPositionForLocation(Vec2i place) const { return GetPositionForLocation(place.x, place.y); }
    Vec3 GetPositionForLocation(int column, int row) const;
    Vec3 GetPositionForLocation(const Ref<SceneObject>& container, int column, int row) const;
    static Vec3 GetPositionForLocation(const Ref<BoardController>& board, int column, int row, const Ref<SceneObject>& container);
    static float GetZPosition(const Ref<BoardController>& board, int row, const Ref<SceneObject>& container);
    /// Whether it is within `radius` of its cell's centre on both axes.
    bool IsInRadiusOfCell(float radius) const;
    bool ComparePosition() const { return IsInRadiusOfCell(0.1f); }
    virtual bool IsInCell() const { return IsInRadiusOfCell(0.7f); }
    /// From its cell's centre, in the plane.
    float GetDistance() const;
    /// The cell under its position, which is not its own while it falls.
    Vec2i GetCurrentCoordinates() const;

    // Falling. The board's falls launcher decides each step.

    static void SetDefaultSpeedParametres();
    static void SetMaxSpeedOfDrop(float speed) { maxSpeedOfDrop = speed; }
    static void SetAcceleration(float value) { acceleration = value; }
    void SetSpeed(float speed);
    void AddSpeed(float addition) { SetSpeed(speedOfDrop + addition); }

    virtual bool CanGoNow() const;
    virtual bool CanGoDown() const { return isCanMoveDown && CanGoNow(); }
    virtual bool CanGoRightDown() const { return isCanMoveSide && CanGoNow(); }
    virtual bool CanGoLeftDown() const { return isCanMoveSide && CanGoNow(); }
    virtual bool CanGoSideways() const { return isCanMoveSide && (CanGoLeftDown() || CanGoRightDown()); }
    virtual bool GoDown();
    bool GoSide(Direction side, bool isTriggered = false);
    bool GoLeftDown(bool isTriggered = false) { return GoSide(Direction::DownLeft, isTriggered); }
    bool GoRightDown(bool isTriggered = false) { return GoSide(Direction::DownRight, isTriggered); }
    /// One step of a fall. The object belongs to the next cell at once, and then moves there.
    virtual void GoToDiretction(Direction step);
    virtual void SetMove(bool enabled);
    virtual void StopMovingImmediate();
    virtual void EndMoving();
    /// Whether it has landed on something, and so bounces.
    bool ConditionForStop() const;
    /// Where `dropDirection` points in the world under its cell's gravity.
    Vec3 GetDirection() const;
    Direction GetDropDirection() const { return dropDirection; }
    void SetDropDirection(Direction step);
    void SetPositionForDropAppearance();

    static bool CheckSholdGoThroughPortal(const Ref<CellController>& mainCell, const Ref<CellController>& nextCell);
    virtual void GoThroughPortal(const Ref<CellController>& mainCell, Direction step);
    /// Where a step through a portal starts, seen from the cell behind the exit.
    static Vec3 InPortalOffset(Direction dropDirection, Direction cellDirection);
    /// A picture of the object, to vanish into the entry while the object itself comes out of the exit.
    virtual Ref<GemInPortalController> GetInPortalCopy();
    virtual Ref<GemInPortalController> PostProcessInPortalCopy(const Ref<GemInPortalController>& controller)
    {
        return controller;
    }
    virtual Routine DropFromPortal(Ref<PortalController> portal, Ref<GemInPortalController> gemInPortal);

    // Damage. `relatedMove` is the number of moves made when the hit was caused.

    virtual void SetLives(int value) { lives = std::max(0, value); }
    virtual void IncreaseLives() { SetLives(lives + 1); }
    virtual void DecreaseLives();
    /// A hit from a neighbour: it takes a life, or crushes the object on its last. Gives the crush, if one started.
    TrackedCoroutine Damage(DestroyType type, const std::string& sourceColor = "");
    /// Loses a life.
    void GetDamage(DestroyType type, std::optional<int> relatedMove = std::nullopt);
    virtual bool CanBeDamaged(const std::string& /*sourceColor*/) const { return isCanBeDamaged; }
    /// Whether a hit would leave it alive.
    virtual bool CanGetDamage() const { return !destroyed() && lives > 1; }
    /// Its reaction to a lost life.
    virtual void DamageActions(DestroyType /*type*/, std::optional<int> /*relatedMove*/) {}
    /// Refuses hits for a while, so that one blast cannot take several lives.
    void SetBlockDamage(float time);
    void UnsetBlockDamage();

    // Crushing. Each form takes a life instead while there is more than one, and then gives no routine.

    virtual bool ConditionToCrush(DestroyType type, KindBomb bombType) const;
    virtual TrackedCoroutine Crush(DestroyType type, KindBomb bombType = KindBomb::None,
                                   std::optional<int> relatedMove = std::nullopt);
    /// Leaves a special in its cell.
    virtual TrackedCoroutine CrushAndCreateBomb(KindBomb bombToCreate);
    /// Is pulled into a point.
    virtual TrackedCoroutine CrushToPosition(Vec3 targetPosition);
    virtual Routine CrushCoroutine(DestroyType type, std::optional<int> relatedMove);
    virtual Routine CrushAndCreateBombCoroutine(KindBomb bombType, DestroyType type);
    virtual Routine CrushToPositionCoroutine(Vec3 targetPosition, DestroyType type);
    virtual void BeforeCrushActions(std::optional<int> relatedMove = std::nullopt);
    virtual void DamageCellBeforeCrush();
    void SendDestroyEvent(DestroyType type) override;
    virtual void AfterCrushActions();
    virtual TrackedCoroutine Destroying(DestroyType type);
    virtual Routine DestroyingCoroutine(DestroyType type);
    TrackedCoroutine StartScalingDown(float time);
    /// The short pause between two hits, which a blast doesn't make.
    Routine WaitIfByMatch(DestroyType type);
    /// The same pause where only a look waits for it: none while the level is silent.
    engine::Wait PauseBetweenHits(DestroyType type) const;
    /// Makes the turn engine wait for this crush. An object holds one count at most.
    void IncreaseCrushCounter();
    void DicreaseCrushCounter();

    // Removal and collection

    /// Counts it for the goals, and removes it.
    virtual void Destruct();
    virtual void DestructWithoutScore();
    /// Frees its cell if the board still has it there.
    void CheckBusyMyCell();
    virtual void AddToScore();
    /// Sends its picture to the first that wants it: a catching add-on of the level (a potion, a predatory flower), or else
    /// the goal bar.
    virtual bool CheckAndCollect();
    bool TryCollectToBar();
    void CollectToBar();
    /// Sends its picture in a flight of the kind's template `name` to the target, which counts it on arrival; a target
    /// without a flight counts it at once.
    void FlyInto(const Ref<IFlyingGemTarget>& target, const std::string& kind, const std::string& name) const;
    virtual Ref<CollectToBarController> CreateCollectObject();
    virtual Ref<CollectToBarController> GetCollectPrefab();

    // Effects. They are asked of the object, so that a kind can replace them; GemEffectsDatabase.h tells what each looks like.

    /// Drops a newly generated object into its cell.
    void StartDropAppearance();
    virtual Routine DropAppearance(bool changeScale);
    virtual void DropShrink(float currentSpeed, bool rotatedGem);
    virtual Routine DoStop(Vec3 direction, bool rotatedGem);
    virtual Routine BackToNormalForm(float time);
    virtual Routine BackToNormalFormForCrush();

    virtual TrackedCoroutine StartFadingIn(float time, bool smooth) { return StartFading(time, 1.0f, smooth); }
    virtual TrackedCoroutine StartFadingOut(float time, bool smooth) { return StartFading(time, 0.0f, smooth); }
    virtual TrackedCoroutine StartFading(float time, float targetAlpha, bool smooth);
    virtual Routine FadingCoroutine(float time, float startAlpha, float targetAlpha, bool smooth);
    /// An inactive object takes the target alpha at once.
    Routine FadingCoroutineOrInstantly(float time, float startAlpha, float targetAlpha, bool smooth);

    float GetHintTime() const { return hintTime; }
    float GetBetweenHintTime() const { return betweenHintTime; }
    virtual void Hint(bool isIncrease);
    virtual void HintMain(Vec2i direction, bool isIncrease);
    virtual Routine HintMainCoroutine(Vec2i direction, bool isIncrease);
    virtual Routine HintCoroutine(bool isIncrease);
    virtual Routine HintAnyDirection(bool isIncrease);

    virtual Routine ClickEffect();
    virtual TrackedCoroutine Changing(const Ref<CellController>& targetCell, bool isMain);
    virtual Routine Burst(Direction direction);
    virtual Routine DoWave(Vec3 direction, bool isVibrated, float timeDurationOn, float timeDurationOff);
    virtual Routine WobbleByDragonfly(Ref<GemController> dragonfly, float time, float offset);
    virtual Routine GetFreedom();
    virtual Routine MoveToEpicentr(Vec3 targetPosition, float time);
    virtual Routine MoveBezierTo(Vec3 position, float time);
    /// Rocks and pulses until its lives change.
    virtual void Vibrate(bool ignoreDestroyed);
    virtual Routine VibrateCoroutine(bool ignoreDestroyed);
    virtual Routine ScalingCoroutine(bool ignoreDestroyed);

    virtual Routine Wobble(Ref<SceneObject> curTransform, float time, Vec2i direction, float offset, bool smooth);
    virtual Routine NormalizeColor(float delay);
    Routine ChangeColor(std::vector<Color> colors, std::vector<float> times);
    Routine Coloring(float time, Color startColor, Color targetColor, bool smooth);
    Routine Flashing(float time, Color startColor, Color targetColor, float percentFisrt, bool smooth);
    Routine Shaking(float time, float offset, Quat startRotation);
    static Routine Scaling(const Ref<SceneObject>& curTransform, float time, float startScale, float targetScale, bool smooth);
    static Routine SclaingInOut(Ref<SceneObject> curTransform, float time, float startScale, float targetScale,
                                float percentForIn, bool smooth);

    // From the template

    /// "Blue", "Green", "Pink", "Red", "White" or "Yellow"; empty for a colourless object.
    std::string gemColor;
    KindBomb bombType = KindBomb::None;
    int lives = 0;
    /// Plays a pooled effect in the object's place.
    Ref<AnimationObjectPlayer> animationObjectPlayer;

    // The capability switches, explained where the content sets them

    bool isCanMoveDown = false;
    bool isCanMoveSide = false;
    bool isCanChange = true;
    bool isCanMatch = true;
    bool isGripped = false;
    bool blockCell = false;
    bool isCanBeDamaged = true;
    bool isCanBeCrushed = true;
    bool indestructible = false;
    bool blockDamageForBomb = true;
    bool canBeDestroyedByDragonflyDirectly = true;
    bool canInteractWithColourBomb = false;
    bool canBeAbsorbedByIce = false;
    bool canBeEatenByPredatoryFlower = false;
    bool canDamageNeighboursWhileMatch = false;
    bool canDamageNeighbourJelly = false;
    bool damageCellBeforeCrush = true;
    bool checkAndCollect = true;
    bool waitForCrushTime = true;
    bool scalingDownForBomb = true;
    bool addNamebaseToExceptions = true;
    bool addColorToExceptions = false;
    bool updateCoordinatesIfAbsorbed = false;
    bool cloneOnOtherBoard = true;
    bool usePool = false;

    // Its parts, found by `InitComponents`

    /// The object itself, as what moves and as what is shown or hidden.
    Ref<SceneObject> myTransform;
    Ref<SceneObject> mySceneObject;
    /// The child "Sprite", which effects move and squash; the object itself when it has none.
    Ref<SceneObject> spriteTransform;
    Ref<SpriteRenderer> mySpriteRenderer;
    Ref<SpriteMask> mask;
    Ref<WindController> wind;

    // Its place

    Ref<BoardController> board;
    int column = -1;
    int row = -1;
    /// It rests in its cell: no cover holds it and it isn't flying.
    bool contraction = false;
    bool isAbsorbed = false;
    bool isInitialize = false;
    bool startAnimationOff = false;
    std::shared_ptr<GenerationChance> generationChance;

    // Who holds it

    bool flagsInitialized = false;
    Flag isDestroyed{"isDestroyed"};
    /// It may not fall or be swapped.
    Flag isBlocked{"isBlocked"};
    Flag isChange{"isChange"};
    AnimationFlag isAnimated{"isAnimated"};
    /// An effect or a mechanic holds it still.
    Flag isFrozen{"isFrozen"};
    bool blockDamage = false;
    bool isSetCrushCounter = false;

    // Its fall

    bool isMove = false;
    float speedOfDrop = 0.0f;
    float lastSpeed = 0.0f;
    /// For a step straight down, and for any other.
    std::array<float, 2> multiplierOfspeed{1.0f, 0.9f};
    Direction dropDirection = Direction::None;
    Vec3 direction{0.0f};

    // The effects on it

    bool canBeAnimated = false;
    /// A blast wave is pushing it, and it doesn't accelerate.
    bool isUnderWave = false;
    bool isUnderLongWave = false;
    int waves = 0;
    /// The landing bounce is running.
    bool isStopping = false;
    bool isMovingToEpicentr = false;
    /// An attached effect, finished when the object's animations are switched off.
    Ref<AnimatedEffectController> animationObject;
    std::shared_ptr<SimpleAnimation> vibrationAnimation;

private:
    /// Whether nothing holds it and it lies in its cell, so that a cover may close over it.
    bool RestsUndisturbed() const;
    bool EnterCell(int column, int row, bool initAnyway);

    Routine MovingCoroutine();
    void SpeedUpdate();
    void SpeedIncreaseUpdate();
    /// Slows down so as not to run into the object that falls ahead on the same path, `spacing` being the way between their
    /// cells.
    void KeepBehind(const GemController& ahead, Vec2 offset, float spacing);
    /// Whether it has reached or passed the centre of its cell.
    bool IsSpeedPositionError() const;
    void CheckAndEndMoving();

    Routine BlockDamage(float time);
    /// Whether a crush goes ahead; a hit that the object survives takes a life here.
    bool IsFatalHit(DestroyType type, KindBomb bombType, std::optional<int> relatedMove);
    /// The opening of every crush. Answers whether the object is left to play an animation of its own.
    bool BeginCrush(DestroyType type, bool damageCell);
    void RemoveAfterCrush();
    Routine ShowMatchEffect();

    TrackedCoroutine blockDamageCoroutineInstance;
    std::shared_ptr<ExceptionsData> exceptionsForAutoMatchContainer;
    int fallsStarted = 0;
    int timesRemoved = 0;
};
}
