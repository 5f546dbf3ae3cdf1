#pragma once

#include "covers/base/CoverCellController.h"
#include "covers/base/IntegralSpriteOwner.h"

namespace game
{
class FogSpritesController;

/// The fog that lies on one cell. The player spreads it, and nothing removes it.
class FogController final : public CoverCellController, public IntegralSpriteOwner
{
public:
    /// The kind of templates that fog and its bottles use.
    static constexpr const char* effects = "FogEffects";

    static void Describe(Description<FogController>& d);

    std::string kind() const override;
    std::string namebaseName() const override;
    std::string spriteBundle() const override;
    std::string spriteName() const override { return "fog_icon"; }
    std::string iconName() const override { return "fog_icon"; }
    bool hide() const override { return true; }

    void Init() override;
    /// For fog that is made during play: it billows up, and counts for the goal.
    void Appear();
    void PlayCalm();

    bool CanBeCountedAsNeighbour(bool /*compareMove*/) const override { return !destroyed() && isAvailableAsNeighbour; }
    void SetAvailabilityAsNeighbour(bool enable);
    void UpdateSprites() override;
    void UpdateSpritesImmediately() override;
    void UpdateOwnAndNeighbourSprites();

    void SetAlpha(float alpha, bool withPartner) override;
    Routine FadingCoroutine(float time, float startAlpha, float targetAlpha, bool withPartner, bool smooth) override;

    Ref<FogSpritesController> spritesController;

private:
    bool keepWorldPosition() const override { return false; }
    void DamageActions(const Ref<GemController>& /*gem*/) override { UpdateOwnAndNeighbourSprites(); }

    Routine AppearCoroutine();
    Ref<SceneObject> MakeEffect(const std::string& name, float depth) const;

    /// Off while it appears.
    bool isAvailableAsNeighbour = true;
};

/// The fog on a cell, if there is any.
Ref<FogController> FogOn(const Ref<CellController>& cell);
}
