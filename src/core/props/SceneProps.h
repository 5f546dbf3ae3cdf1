#pragma once

#include "core/Game.h"
#include "core/tween/ChangeParametersAnimation.h"
#include "engine/describe/Callback.h"

// Small components that content attaches to effects, cameras and clips.

namespace game
{

/// A particle effect with two moods: appearing where it stands, and jumping.
class BlinkEffectController final : public Component
{
public:
    static void Describe(Description<BlinkEffectController>& d);

    void Activate() const { SetEmission(appearSystem, appearChildSystems, true); }
    void Deactivate() const { SetEmission(appearSystem, appearChildSystems, false); }
    void StartMove() const;
    void EndMove() const;
    /// Both systems emit from the mesh of that name in the build's meshes, in a red to magenta gradient.
    void SetMesh(const std::string& name) const;
    void SetSortingOrder(float depth) const;

private:
    static void SetEmission(const Ref<ParticleSystem>& system, const std::vector<Ref<ParticleSystem>>& children, bool emits);

    Ref<ParticleSystem> jumpSystem;
    Ref<ParticleSystem> appearSystem;
    std::vector<Ref<ParticleSystem>> jumpChildSystems;
    std::vector<Ref<ParticleSystem>> appearChildSystems;
};

/// Keeps the particles of a canvas in proportion to the camera's zoom.
class CanvasEffectsScaller final : public Component
{
public:
    static void Describe(Description<CanvasEffectsScaller>& d);

    void OnWake() override;
    void OnEnable() override { ScaleInit(); }

    /// Measures the main camera's zoom against its normal size, and scales by it.
    void ScaleInit();
    void Scale() const;

private:
    std::vector<Ref<ParticleSystem>> particleSystems;
    std::vector<Vec3> scales;
    float cameraNormalSize = 5.0f;
    Ref<Camera> mainCamera;
    float cameraConstSize = 1.0f;
};

/// Turns its camera's picture into an outline, blurred if wished.
class PostEffects final : public Component
{
public:
    static void Describe(Description<PostEffects>& d);

    void OnLateUpdate() override;
    void OnDisable() override;

    bool Gauss = false;

private:
    AssetRef<Material> WhiteMaker;
    AssetRef<Material> PostOutline;
    AssetRef<Material> GaussianBlur;
};

/// Outlives its parent for a while, so that an effect can finish.
class AutoDestructObject final : public Component
{
public:
    static void Describe(Description<AutoDestructObject>& d);

    void DestroyObject() const;

private:
    float timeBeforeDestroy = 0.0f;
};

/// Passes a clip's event on to another object.
class AnimationEventTransmitter final : public Component
{
public:
    static void Describe(Description<AnimationEventTransmitter>& d);

    void Invoke() const { OnInvoke(); }

private:
    Callback OnInvoke;
};

/// An effect whose pictures the code chooses.
class DoubleDinamicImageEffectController final : public Component
{
public:
    static void Describe(Description<DoubleDinamicImageEffectController>& d);

    void SetImages(const std::vector<AssetRef<Sprite>>& images) const;

private:
    std::vector<Ref<SpriteRenderer>> sprites;
};

/// Gives a sprite a soft-edged mask as it wakes.
class SoftMaskController final : public Component
{
public:
    static void Describe(Description<SoftMaskController>& d);

    void OnWake() override;

private:
    Ref<SpriteRenderer> sprite;
    AssetRef<Sprite> texturePref;
    float sizeMask = 0.0f;
};

class InOutScreenFlagController final : public Component
{
public:
    /// Whether some camera sees the object's renderer.
    bool isInScreen() const;
};

/// Plays parameter animations by name.
class ChangeParameterComponent final : public Component
{
public:
    static void Describe(Description<ChangeParameterComponent>& d);

    void Play(const std::string& name);

private:
    std::vector<ChangeParametersAnimation> animations;
};

}
