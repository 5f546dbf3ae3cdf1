#pragma once

#include "board/boosters/BoosterButtonController.h"

namespace engine
{
class AudioSource;
class ParticleSystem;
}

namespace game
{
class GemController;
class MaskController;
class MortarController;

/// The booster that is used inside a level: after a tap on this button, the next tap on the board strikes what stands there.
class MortarButtonController final : public BoosterButtonController
{
public:
    static void Describe(Description<MortarButtonController>& d);
    /// The level's panel calls `Init`.
    void OnWake() override {}
    void OnStart() override;
    void OnDestroy() override;

    void Init() override;
    /// By the level that is being played.
    bool GetAvailability() const override;
    void UpdateStatus() override;
    void OnClick() override;
    bool CanBeClicked() const;
    /// It fires without stock: outside the story, and for level designers.
    static bool infinite();

    /// The strike, without the aiming. Nothing and a book are not struck, and cost nothing.
    Routine MakeMortarTurn(Ref<GemController> gem);

private:
    void SetEnableBoosterImage(bool enabled) override;
    void SetGrayStyle(bool enabled) override;

    /// Holds the level from the tap on the button to the end of the strike.
    Routine MortarHit();
    Routine AimAndStrike();
    Routine ShowStrike(Ref<GemController> gem);
    void PayForStrike(bool hasStruck);

    /// The pestle grinds and two trails circle the button until `playAnimation` ends; then they wind down.
    Routine MortarButtonParticleAnimation();
    void PlaceTrails(float angle, float radius) const;
    void TiltPounder(float degrees) const;

    Ref<AudioSource> audioSource;
    Ref<SceneObject> mortarTransform;
    Ref<SceneObject> pounder;
    /// Holds the trails and the fumes, and is active only around an aiming.
    Ref<SceneObject> MortarEffects;
    Ref<ParticleSystem> mortarButtonParticleLeft;
    Ref<ParticleSystem> mortarButtonParticleRight;
    /// The smoke and the sparks that stop as soon as the aiming does.
    std::vector<Ref<ParticleSystem>> fumes;

    Ref<MaskController> mask;
    TrackedCoroutine buttonAnimation;
    bool playAnimation = false;
    /// It is drawn as usable.
    bool isActive = true;
};
}
