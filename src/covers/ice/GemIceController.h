#pragma once

#include "covers/base/Immovable.h"
#include "covers/base/SeeThroughCover.h"

namespace game
{
/// A block of ice round a gem. Matches through it or beside it and blasts each take a life.
class GemIceController final : public CrushedInPlace<SeeThroughCover>
{
public:
    std::string kind() const override { return "Ice"; }
    std::string namebaseName() const override { return "Ice"; }
    std::string spriteBundle() const override;
    std::string spriteName() const override { return "ice_" + std::to_string(lives); }
    std::string iconName() const override { return "ice_icon"; }

    bool Init(bool anyway = false, bool useLaunchAnimation = true) override;
    void AddToBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect) override;
    /// In an empty cell it freezes a new object: a copy of `gemTemplate`, or else what the first filling would put there.
    void AddToBoard(int column, int row, const Ref<SceneObject>& container, const Ref<SceneObject>& gemTemplate,
                    bool ignoreConnect);
    void AbsorbGem(const Ref<GemController>& gem) override;

    void SetSprite() override;
    void SetColor(Color color, bool withPartner = true) override;
    void EnableMask(bool enabled) override;
    Routine DoWave(Vec3, bool, float, float) override { return Routine::Done(); }
    Routine WobbleByDragonfly(Ref<GemController>, float, float) override { return Routine::Done(); }
    Routine ClickEffect() override;
    /// The ice forms round a gem that stays as it is.
    Routine FadingCoroutineWithoutAbsorbed(float time, bool smooth);

    void DamageActions(DestroyType type, std::optional<int> relatedMove) override;
    Routine CrushCoroutine(DestroyType type, std::optional<int> relatedMove) override;
    /// It breaks, and leaves no special.
    Routine CrushAndCreateBombCoroutine(KindBomb bombType, DestroyType type) override;
    Routine DestroyingCoroutine(DestroyType type) override;

    /// The face in front of the gem; the main renderer is the back.
    Ref<SpriteRenderer> iceSprite;

private:
    bool HintPulses(bool /*isIncrease*/) const override { return lives < 2; }
    std::vector<Ref<SpriteRenderer>> Faces() const;
    Routine FadeIn(float time);
    Routine Melt();

    TrackedCoroutine clickAnimation;
};
}
