#pragma once

#include "board/gems/NameBase.h"
#include "covers/base/JoinedBlocker.h"

namespace game
{
class JellyLevelIndicator;
class ObjectCoroutineController;

/// Holds a gem out of play until matches beside it and blasts have taken its lives.
class JellyController : public JoinedBlocker<CoverController>
{
public:
    static void Describe(Description<JellyController>& d);

    std::string kind() const override { return NameBase::Jelly; }
    std::string namebaseName() const override { return NameBase::Jelly; }
    std::string spriteBundle() const override { return "jelly"; }
    std::string spriteName() const override { return "jelly_icon"; }
    std::string iconName() const override { return spriteName(); }
    virtual bool hasStar() const { return false; }

    bool Init(bool anyway = false, bool useLaunchAnimation = true) override;
    bool CanBeCountedAsNeighbour(bool /*compareMove*/) const override { return !destroyed() && isAvailableAsNeighbour; }
    void AbsorbGem(const Ref<GemController>& gem) override;
    void StartReleaseOfAbsorbedGem() override;

    void SetMove(bool /*enabled*/) override {}
    void GoToDiretction(Direction /*step*/) override {}
    bool CanGoDown() const override { return false; }
    bool CanGoRightDown() const override { return false; }
    bool CanGoLeftDown() const override { return false; }
    void Hint(bool /*isIncrease*/) override {}

    TrackedCoroutine Click() override;
    Routine ClickEffect() override;
    void SetLives(int value) override;
    void DamageActions(DestroyType type, std::optional<int> relatedMove) override;
    Routine CrushCoroutine(DestroyType type, std::optional<int> relatedMove) override;
    Routine DestroyingCoroutine(DestroyType type) override;

    Ref<JellyLevelIndicator> levelIndicator;

protected:
    virtual void PreClickActions() {}
    virtual void PostClickActions() {}
    /// Bursts, and leaves its neighbours' shape and its cell. Gives the animation, which fast mode doesn't play.
    TrackedCoroutine BreakOpen(DestroyType type);

private:
    /// Quivers, and waits for the indicator's own animation too.
    Routine Quiver(TrackedCoroutine indicatorAnimation);
    Routine ShowBurst();

    Ref<ObjectCoroutineController> coroutine;
};

/// Joins jelly to jelly.
class JellySpritesController final : public NonDiagonalSpritesController
{
public:
    std::string bundleName() const override { return "jelly"; }
    std::string spriteName() const override { return "jelly_part_"; }
    bool CheckIfGemIsNeighbour(const Ref<GemController>& gem) const override;
};
}
