#pragma once

#include "board/gems/NameBase.h"
#include "covers/base/JoinedBlocker.h"

namespace game
{
/// A clod that stands in a cell, falls with the clods that it touches, and crumbles under matches beside it and blasts.
class DirtController : public JoinedBlocker<GemController>
{
public:
    using GemController::SetLives;

    static void Describe(Description<DirtController>& d);

    std::string kind() const override { return NameBase::Dirt; }
    std::string namebaseName() const override { return NameBase::Dirt; }
    std::string spriteBundle() const override { return "dirt"; }
    std::string spriteName() const override { return "dirt_icon"; }
    std::string iconName() const override { return spriteName(); }
    virtual bool emerlanded() const { return false; }

    bool Init(bool anyway = false, bool useLaunchAnimation = true) override;
    void UpdateByObservable(int key, float deltaTime) override;
    /// Falling dirt joins only falling dirt, and resting only resting.
    bool CanBeCountedAsNeighbour(bool compareMove) const override;

    void SetMove(bool enabled) override;
    void GoToDiretction(Direction step) override;
    void GoThroughPortal(const Ref<CellController>& mainCell, Direction step) override;
    Routine DropAppearance(bool changeScale) override;
    void DropShrink(float /*currentSpeed*/, bool /*rotatedGem*/) override {}
    Routine DoStop(Vec3 /*direction*/, bool /*rotatedGem*/) override { co_await NextFrame(); }

    Routine ClickEffect() override;
    Routine VibrateCoroutine(bool ignoreDestroyed) override;
    bool CanBeDamaged(const std::string& sourceColor) const override;
    void DamageActions(DestroyType type, std::optional<int> relatedMove) override;
    Routine CrushCoroutine(DestroyType type, std::optional<int> relatedMove) override;
    Routine DestroyingCoroutine(DestroyType type) override;

    int maxLives = 1;
    /// Shows the lives.
    Ref<SpriteRenderer> pebbles;

protected:
    static constexpr float secondsOfCrumbling = 0.1f;

    virtual void SetPebbles();
    /// An empty name shows nothing.
    void ShowSprite(const Ref<SpriteRenderer>& renderer, const std::string& name) const;
    /// Crumbles, and leaves its neighbours' shape. Gives the animation, which fast mode doesn't play.
    TrackedCoroutine BeginBreak(DestroyType type);
    void FinishBreak();

private:
    void LaunchEffect(const std::string& name) const;
    Routine Crumble();

    /// Where it was when it was last redrawn for a change of place.
    Vec2i lastPlace{-1};
};

/// Joins dirt to dirt. It waits a few frames, in which the rest of a patch starts or stops falling too.
class DirtSpritesController final : public NonDiagonalSpritesController
{
public:
    std::string bundleName() const override { return "dirt"; }
    std::string spriteName() const override { return "dirt_part_"; }
    int framesForTimer() const override { return 4; }
    bool CheckIfGemIsNeighbour(const Ref<GemController>& gem) const override;
};
}
