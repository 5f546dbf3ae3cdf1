#pragma once

#include "board/gems/GemController.h"
#include "board/gems/NameBase.h"

namespace game
{
/// An egg that hits crack open. The phoenix that rises from it turns three gems red, and a new egg takes another gem's cell.
class PhoenixController final : public GemController
{
public:
    /// The kind of its effect templates.
    static constexpr const char* effects = "PhoenixEffects";
    static constexpr int numberOfFeathers = 3;

    static void Describe(Description<PhoenixController>& d);

    /// Empties the cell with no crush and no score. Gives the picture of what stood there.
    static AssetRef<Sprite> CheckAndDestroyOldGem(const Ref<CellController>& targetCell);
    static void CreateRedGem(const Ref<CellController>& targetCell);

    std::string kind() const override { return NameBase::Phoenix; }
    std::string namebaseName() const override { return NameBase::Phoenix; }
    std::string spriteBundle() const override { return "phoenix_egg"; }
    std::string spriteName() const override { return "phoenix_4"; }
    std::string iconName() const override { return "phoenix_icon"; }

    bool Init(bool anyway = false, bool useLaunchAnimation = true) override;
    void SetSprite() override;
    float isDestroyedTimeout() const override { return 10.0f; }
    void UpdateFlags(float deltaTime) override;

    bool CanGoDown() const override { return false; }
    bool CanGoRightDown() const override { return false; }
    bool CanGoLeftDown() const override { return false; }
    void Hint(bool /*isIncrease*/) override {}
    Routine DoWave(Vec3, bool, float, float) override { return Routine::Done(); }
    Routine WobbleByDragonfly(Ref<GemController>, float, float) override { return Routine::Done(); }
    Routine MoveToEpicentr(Vec3, float) override { co_await NextFrame(); }
    TrackedCoroutine Changing(const Ref<CellController>&, bool) override { return {}; }
    Routine ClickEffect() override;

    void DamageActions(DestroyType type, std::optional<int> relatedMove) override;
    /// Nothing hatches once the level is won.
    bool ConditionToCrush(DestroyType type, KindBomb bombType) const override;
    Routine CrushCoroutine(DestroyType type, std::optional<int> relatedMove) override;
    Routine CrushToPositionCoroutine(Vec3, DestroyType type) override { return CrushCoroutine(type, std::nullopt); }
    Routine DestroyingCoroutine(DestroyType type) override;
    void SendDestroyEvent(DestroyType /*type*/) override {}

    /// Its phoenix has shed all its feathers.
    void SetFlyAway() { isFlyAway = true; }

    int maxLives = 1;

private:
    AssetRef<Sprite> GetSpriteImage(int numberSprite) const;
    void PlayDamage();
    void ReleaseMyCell();
    void AddEgg() const;
    Routine PushedOnBoard(AssetRef<Sprite> gemSprite);
    Routine FlyAway();
    static void FlyingForBot();

    bool isFlyAway = false;
};
}
