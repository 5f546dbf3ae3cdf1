#pragma once

#include "covers/base/CoverController.h"
#include "covers/base/IntegralSpriteOwner.h"

namespace engine
{
class Animator;
}

namespace game
{
class ChainsOnGooController;
class GooFlowController;
class GooSpritesController;

/// A spilt potion that hides the gem of its cell, and spreads over gems and walls when `GooOnLevelController` tells it to.
class GooController : public CoverController, public IntegralSpriteOwner
{
public:
    using Cells = std::vector<Ref<CellController>>;

    /// The kind of templates that goo uses.
    static constexpr const char* effects = "GooEffects";

    static void Describe(Description<GooController>& d);
    /// Living goo or a cauldron; a bottle is not.
    static bool IsGemSuitableGoo(const Ref<GemController>& gem);
    /// Puts new goo of so many lives on a cell, over whatever stands there.
    static Ref<GooController> Pour(const Ref<CellController>& cell, int lives);

    std::string kind() const override;
    std::string namebaseName() const override;
    std::string spriteBundle() const override;
    std::string spriteName() const override { return "goo_icon"; }
    std::string iconName() const override { return "goo_icon"; }

    bool Init(bool anyway, bool useLaunchAnimation) override;
    void AbsorbGem(const Ref<GemController>& gem) override;
    void SetAbsorbed(bool absorbed) override;
    void UpdatePosition() override;
    /// Covers or uncovers the walls between a cell and the goo beside it.
    void AbsorbBorders(const Ref<CellController>& cell, bool absorb);

    // Hits. Its chains take them first.

    bool hasChains() const;
    void SetLives(int value) override;
    void DecreaseLives() override;
    bool CanGetDamage() const override { return !destroyed() && (lives > 1 || hasChains()); }
    void DamageActions(DestroyType type, std::optional<int> relatedMove) override;
    bool ConditionToCrush(DestroyType type, KindBomb bombType) const override;
    Routine CrushCoroutine(DestroyType type, std::optional<int> relatedMove) override;
    Routine CrushToPositionCoroutine(Vec3 targetPosition, DestroyType type) override;
    void BeforeCrushActions(std::optional<int> relatedMove) override;
    Routine DestroyingCoroutine(DestroyType type) override;

    // Spreading

    virtual bool canFlow() const { return !destroyed() && !isFlow; }
    static bool CanFlowOnCell(const Ref<CellController>& cell);
    Cells GetCellsToFlow() const;
    virtual void Flow(const Ref<CellController>& cell, float delayStart, float delayAfterBubbles);

    // Looks

    bool CanBeCountedAsNeighbour(bool /*compareMove*/) const override { return !destroyed(); }
    void UpdateSprites() override;
    void UpdateSpritesImmediately() override;
    void UpdateOwnAndNeighbourSprites();
    void SetAnimatorsEnabled(bool enable, bool instantlyAppear);
    TrackedCoroutine Bubbling() { return StartCoroutine(BubblingCoroutine()); }
    Routine ClickEffect() override;
    void SetColor(Color color, bool withPartner) override;
    Color GetColor() const override;
    void SetNullAlpha() override;
    Routine FadingCoroutine(float time, float startAlpha, float targetAlpha, bool smooth) override;
    void FlagIsFrozenOnChanged(Flag& flag) override;
    void OnBoardPrepare() override { SetAnimatorsEnabled(true, true); }

    // It lies still whatever happens around it, and its goal counts what is left of it rather than what was destroyed.

    void SendDestroyEvent(DestroyType) override {}
    void AddToScore() override {}
    void SetMask() override { mask = nullptr; }
    void EnableMask(bool) override {}
    void SetWind() override {}
    bool CanGoDown() const override { return false; }
    bool CanGoLeftDown() const override { return false; }
    bool CanGoRightDown() const override { return false; }
    TrackedCoroutine Changing(const Ref<CellController>&, bool) override { return {}; }
    Routine DoWave(Vec3, bool, float, float) override { return Routine::Done(); }
    Routine VibrateCoroutine(bool) override { return Routine::Done(); }
    Routine WobbleByDragonfly(Ref<GemController>, float, float) override { return Routine::Done(); }
    Routine Burst(Direction) override { return Routine::Done(); }
    Routine MoveToEpicentr(Vec3, float) override { co_await NextFrame(); }

    /// It is spreading right now.
    bool isFlow = false;
    /// It sits out the next turn of the goo.
    bool IgnoreFlow = false;

protected:
    Ref<GemController> GetAbsorbingGemOrCreate(const Ref<GemController>& gem) override { return gem; }
    /// Whether it lies behind the gems of its own row and the next.
    virtual bool doZOffset() const { return true; }
    /// Scatters a few bubbles or dots over some of the thin goo.
    virtual void SetBubbles();
    virtual Ref<AnimatedEffectController> GetBubblingAnimation();
    /// Cancels the spread of that move, or of every pending move.
    static void ReportHit(std::optional<int> relatedMove);

private:
    Routine FlowCoroutine(Ref<CellController> targetCell, float delayStart, float delayAfterBubbles);
    void HoldForFlow(const Ref<CellController>& cell, const Ref<GemController>& gem, bool isHeld);
    Ref<GooFlowController> GetGooFlowAnimation(const Ref<CellController>& targetCell, const Ref<GemController>& targetGem) const;

    /// The goo and cauldrons on the four sides of a cell.
    static std::vector<Ref<GemController>> FriendsAround(const Ref<CellController>& cell);
    /// An effect on the edge between two cells, so much nearer than this goo.
    void PlayOnEdge(const std::string& name, const Ref<CellController>& one, const Ref<CellController>& other, float nearer,
                    int livesShown) const;
    void PlayCrackAnimation(int livesShown) const;
    Routine BubblingCoroutine();
    Routine Hide();
    void ClearBubbles();
    Ref<SpriteRenderer> AddDecoration(const std::string& name, const Ref<SceneObject>& parent, Vec2 offset);

    int maxLives = 2;
    Ref<GooSpritesController> spritesController;
    /// The layer that lies on the body while it has a second life.
    Ref<GooSpritesController> thickSpritesController;
    Ref<ChainsOnGooController> chains;
    Ref<SceneObject> bubblesParent;
    Ref<SceneObject> puddlesParent;
    Ref<SceneObject> dotsParent;
    Ref<Animator> animator;

    bool isBubbling = false;
    std::vector<Ref<SpriteRenderer>> addedObjects;
    TrackedCoroutine flowCoroutine;
};
}
