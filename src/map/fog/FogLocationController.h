#pragma once

#include "core/Game.h"

#include <vector>

namespace game
{

/// The fog over an area not yet opened: clouds and stars emitted over its fog cells, dispelled whole or in circles.
class FogLocationController final : public Component
{
public:
    static void Describe(Description<FogLocationController>& d);
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// Also widens the radius to reach the point from the centre. The point's z is the depth its clouds sort at among
    /// the map's things; `share` (0 to 1) is how big and how dense they come there, smaller toward the fog's edge.
    void AddPositon(Vec3 position, float share = 1.0f);
    void Enable(Vec2 centre);
    void Disable();
    void DoEmit();
    void Disappear(bool instantly);
    void CircleDisappear(Vec3 position, float time, float speedDivider, bool instantly);
    void CircleDisappear(Vec3 position, float time, float speedDivider, float radius, bool instantly);
    /// Fades the clouds within the radius.
    void Disappear(float x, float y, float radius, bool instantly, float seconds);
    void ClearPoints(Vec2 centre, float radius);
    /// Lets the clouds show over these cells only: a copy of the child "CellMask" stands on each, in place of those
    /// before. Without that child the clouds show wherever they drift. The copies stand while the fog emits or has
    /// clouds left, and go quiet once it has cleared.
    void MaskCells(const std::vector<Vec3>& cells);

    Ref<ParticleSystem> fogParticle;
    Ref<ParticleSystem> StarsParticle;
    float lifeTimeParticle = 5.0f;
    float radius = 10.0f;
    Vec2 center{0.0f};
    bool isEnable = false;
    float disappearTime = 2.0f;
    std::vector<Vec3> positions;
    /// The share of a whole cloud that each point of `positions` makes.
    std::vector<float> shares;

private:
    Routine EmitRepeatedly();
    Routine EmitOnceTheMapIsUp();
    /// Pushes the clouds away from the centre while they fade.
    Routine PushAway(Ref<ParticleSystem> system, float time, Vec2 centre);
    void StopEmitting();
    std::vector<Ref<ParticleSystem>> Systems() const;
    void ShowMasks(bool shown);

    RoutineHandle emitting;
    bool masksShown = false;
};

/// The fog's particle systems that are run ahead before the fog is first seen.
class FogOnMapContainer final : public Component
{
public:
    static void Describe(Description<FogOnMapContainer>& d);

    void SetSystemsEnabled(bool enabled);
    void PrewarmAndPlay();

    std::vector<Ref<ParticleSystem>> particleSystemsForPrewarm;
};

class CharacterBaseScriptController;

/// Clears the fog round a figure as it walks.
class DispelFogScript final : public Component
{
public:
    static void Describe(Description<DispelFogScript>& d);
    void OnEnable() override;

    Ref<CharacterBaseScriptController> character;
    float radius = 0.0f;
    /// The interval, and the time a cloud takes to fade.
    float seconds = 0.0f;

private:
    Routine Dispel();
};

/// One drifting cloud of fog.
class FogMapController final : public Component
{
public:
    static void Describe(Description<FogMapController>& d);
    void OnWake() override;
    void OnUpdate() override;

    void Init(Vec3 position, float scale, float distanceFromCenter, float radius);
    void Enable();
    void Disable();
    void Crush(bool instantly);
    void EnableEffects(bool enabled);
    /// The cloud sprite, or none.
    void EnableSprite(bool enabled);
    /// 0 to 3.
    int GetRandomIterationNum();

    AssetRef<Sprite> image;
    Ref<SceneObject> mySceneObject;
    Ref<SceneObject> spriteTransform;
    Ref<SpriteRenderer> sprite;
    Ref<ParticleSystem> cloudParticles;
    Ref<ParticleSystem> starParticles;
    Ref<SceneObject> myTransform;
    RoutineHandle appearCoroutine;
    RoutineHandle fluctuationCoroutine;
    RoutineHandle blinkCoroutine;
    float becameVisibleTime = 1.0f;
    float disappearTime = 2.0f;
    bool isDestroyed = false;
    float myAlpha = 0.4f;

private:
    Routine Appear(float time, bool enableSprite);
    Routine Fluctuations(int start, float delay);
    Routine Blink(float delay);
    Routine Disappear(float time, bool disableSprite);
    Routine Crushing(float time);
    Routine FadeAlpha(float from, float to, float time);
    void StopRoutines();

    bool wasVisible = false;
};

}
