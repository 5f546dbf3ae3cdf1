#pragma once

#include "board/gems/GemController.h"
#include "board/turn/KindBomb.h"
#include "core/flags/CheckingTimer.h"

namespace game
{
class BombAbsorbEffectController;
class CoinController;

/// The base of the special gems: how they appear, idle, go off and combine. A kind supplies its names, its appear effect,
/// its blast and the combinations that it receives.
class BombCrushController : public GemController
{
public:
    using Bomb = Ref<BombCrushController>;

    /// A special that is owed to the board once this one's blast is over.
    class BombPlacer
    {
    public:
        bool isSet() const { return kind != KindBomb::None; }
        bool canBeUsed() const { return isSet() && board; }
        void SetKind(KindBomb value) { kind = value; }
        void SetPosition(Vec2i value) { position = value; }
        void SetBoard(const Ref<BoardController>& value) { board = value; }

        /// Keeps falling gems out of the place, unless somebody else already does.
        void BlockCell(const Ref<Component>& sender);
        void UnblockCell(const Ref<Component>& sender) const;
        void CreateTargetBomb() const;
        /// Takes over the other's debt, and its board only when this one has none.
        void Copy(const BombPlacer& other);

        Vec2i position{0};
        KindBomb kind = KindBomb::None;
        Ref<BoardController> board;
        bool blockCell = false;
    };

    /// How brightly a special lights the cells that it works on.
    static constexpr int blastLight = 3;

    static void Describe(Description<BombCrushController>& d);

    std::string kind() const override;
    std::string namebaseName() const override;
    std::string spriteBundle() const override;
    std::string spriteName() const override;
    std::string iconName() const override;

    // Life cycle

    /// A minimal appearance is short, isn't counted as a special made, and can be crushed at once.
    void AddToBoard(int column, int row, const Ref<SceneObject>& container, bool isMinAppearance) override;
    bool Init(bool anyway = false, bool useLaunchAnimation = true) override;
    void ResetFields() override;
    void SetInitialState() override;
    void UpdateByObservable(int key, float deltaTime) override;
    bool OnDestroyActions() override;
    void OnDestroy() override;
    void AddToPool() override;

    // Looks

    void SetSprite() override {}
    void SetColor(Color color, bool withPartner = true) override;
    void SetSpriteDisplay(bool enable) override;
    void SetAnimationEnable(bool status) override;
    void SetNullAlpha() override;
    void SetAbsorbed(bool absorbed) override;
    void StopAnimation() override;
    Ref<GemInPortalController> PostProcessInPortalCopy(const Ref<GemInPortalController>& copy) override;
    /// Switches the sparks and flames that a kind carries.
    virtual void SetEnbaleEffects(bool /*enable*/) {}

    // Each switch of the animator drops the triggers that were set before it.
    void EnableAnimator() { SwitchAnimator(true); }
    void DisableAnimator() { SwitchAnimator(false); }
    void StartIdle() override;
    virtual void StartTwitch();
    virtual void SetHint();
    /// The idle twitch.
    virtual Routine LaunchEffect();

    /// Plays an effect as the special's animation, hiding the sprite before it and showing it afterwards if asked to.
    virtual Routine PlayAnimation(const Ref<AnimatedEffectController>& effect, bool disablingSprite, bool enablingSprite);
    virtual bool IsAnimatedByObject() const;

    Routine Appearance() override;
    virtual Routine AppearanceAnimation();
    virtual Ref<AnimatedEffectController> GetAppearAnimation();
    Routine DropAppearance(bool changeScale) override;
    Routine HintMainCoroutine(Vec2i direction, bool isIncrease) override;
    Routine HintCoroutine(bool isIncrease) override;
    Routine WobbleByDragonfly(Ref<GemController> dragonfly, float time, float offset) override;

    // Going off

    bool ConditionToCrush(DestroyType type, KindBomb bombType) const override;
    Routine CrushCoroutine(DestroyType type, std::optional<int> relatedMove) override;
    void BeforeCrushActions(std::optional<int> relatedMove = std::nullopt) override;
    void AfterCrushActions() override;
    /// Goes off by itself as soon as it can.
    Routine WaitBeforeAutoCrush();

    /// The blast at its own cell.
    Routine DestroyGems();
    virtual Routine DestroyGems(int column, int row, KindBomb type);
    virtual Routine DestroyGemsNormal(Ref<CellController> cell, KindBomb type);
    /// The same without a wait, for fast mode.
    virtual void DestroyGemsBot(const Ref<CellController>& /*cell*/, KindBomb /*type*/) {}
    /// Crushes the object that lies in the cell and answers true, or else damages the cell's covers.
    bool CrushOnCell(const Ref<CellController>& cell);
    void CrushOnCells(const std::vector<Ref<CellController>>& cells);

    /// Takes its one entry in the level's flag of working specials.
    void IncreaseWorkCounter();
    void DicreaseWorkCounter();
    void CalculateFogCarrier();

    bool CheckAndCollect() override;
    void AddToScore() override;
    void AddToScoreCombination(const std::string& comboName);
    /// Sends its coins to the coin counter, when that is showing.
    void CreateCoin();
    Ref<CoinController> GenerateCoin(const std::string& direction);
    /// The tilt of each coin that a kind is worth.
    static std::vector<std::string> GetCoinTypesToGenerate(KindBomb kindBomb);

    // Combinations. The special of higher rank receives the other, its pair; `isMoved` says that the player moved the receiver.

    static bool CanBeCombined(const Bomb& bomb1, const Bomb& bomb2);
    /// Runs the combination of the two; `bomb1` is the one that the player moved.
    static void CombineBombs(const Bomb& bomb1, const Bomb& bomb2);

    // The entries, by the pair's kind. False when the two cannot be combined.
    bool WithStripped(const Bomb& pair, bool isMoved);
    bool WithWrapped(const Bomb& pair, bool isMoved);
    bool WithDragonfly(const Bomb& pair, bool isMoved);
    bool WithColour(const Bomb& pair, bool isMoved);

    virtual Routine WithStrippedCoroutine(Bomb pair, bool isMoved);
    virtual Routine WithWrappedCoroutine(Bomb pair, bool isMoved);
    virtual Routine WithDragonflyCoroutine(Bomb pair, bool isMoved);
    /// Here, the play of a colour bomb with a special of another kind; only a colour bomb runs it.
    virtual Routine WithColourCoroutine(Bomb pair, bool isMoved);

    // The same steps for both specials. The pair may be missing.
    virtual void BeforeCrushActions(const Bomb& pair);
    virtual void AfterCrushActions(const Bomb& pair);
    using GemController::DamageCellBeforeCrush;
    virtual void DamageCellBeforeCrush(const Bomb& pair);
    /// Takes both off the board, also a pair that an absorb has deactivated.
    void DestructWithPair(const Bomb& pair);

    /// Whichever of the two the player moved slides into the other, and the receiver ends in the cell where they meet.
    /// In fast mode only the cells change.
    Routine PairAbsorb(Bomb pair, bool isMoved);
    virtual Routine AbsorbIntoPair(Bomb pair, bool makeUnactive);
    virtual Routine AbsorbThePair(Bomb pair, bool makeUnactive);
    /// Both slide to their middle.
    virtual Routine AbsorbTheBoth(Bomb pair);
    /// Both draw back for `timeShrink`, and then crash together in `timeOffset`.
    Routine AbsorbTheBoth(Bomb pair, float timeShrink, float timeOffset);

    /// The colour that a colour bomb works on with a pair of this colour: for none, the commonest on the board.
    static std::string GeneratePairColor(const std::string& pairColor);

    // From the template

    /// How long the specials that a colour bomb makes are given to appear.
    float appearanceTime = 0.5f;
    Ref<Animator> animatorController;
    /// The glow behind the picture, which fades with it.
    Ref<SpriteRenderer> aura;

    // State

    bool isMinAppearance = false;
    /// The first moments of a normal appearance.
    bool isAppearance = false;
    bool isInAppearanceAnimation = false;
    /// Its blast spreads fog.
    bool isFogCarrier = false;
    /// It holds its entry in the flag of working specials.
    bool isActivated = false;
    /// It is on its way from another board.
    bool dropAppearance = false;
    BombPlacer bombPlacer;

protected:
    /// The effect "Appearance" or "MinAppearance" of that kind, in front of the special and carried by it.
    Ref<AnimatedEffectController> TakeAppearEffect(const std::string& effectsKind);
    /// The sparks of two specials that meet, turned for a vertical pair.
    static Ref<BombAbsorbEffectController> GetBombAbsorbAnimation(Vec3 position, bool isVertical);

    /// The course of a combination whose result is one blast: absorb, score, blast, the two waits, removal.
    Routine CombinationCoroutine(std::string comboType, Bomb pair, bool isMoved);
    virtual TrackedCoroutine AbsorbCoroutine(const Bomb& pair, bool isMoved);
    virtual TrackedCoroutine GetComboDestroyer(const std::string& comboType, const Ref<CellController>& startCell,
                                               const Ref<CellController>& pairCell, KindBomb bombType, bool isFogCarrier);
    virtual Routine GetFirstWaiting(std::string comboType, TrackedCoroutine destroyer);
    virtual Routine GetSecondWaiting(std::string comboType, TrackedCoroutine destroyer);

private:
    using Receiver = Routine (BombCrushController::*)(Bomb, bool);

    void SwitchAnimator(bool enable);
    void Trigger(const char* trigger);
    void RestartTwitchTimer();
    bool IsLeftAlone() const;
    Routine ShowEffect(Ref<AnimatedEffectController> effect, bool disablingSprite);
    void EndEffect(const Ref<AnimatedEffectController>& effect, bool enablingSprite);

    bool Receive(Receiver routine, const Bomb& pair, bool isMoved);
    void LightBothCells(const Bomb& pair);
    /// The opening of a slide: stills and holds the pair, and puts the trail behind the one that travels.
    void BeginAbsorb(const Bomb& pair, const Bomb& traveller);
    void ShowSlide(const Bomb& traveller, const Bomb& target);

    CheckingTimer effectTimer;
    bool destroyActionsCalled = false;
};
}
