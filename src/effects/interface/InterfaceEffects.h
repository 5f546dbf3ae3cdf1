#pragma once

#include "core/Game.h"
#include "core/flags/CheckingTimer.h"
#include "core/frame/IObserverModified.h"
#include "core/util/Range.h"

namespace game
{

/// A chest that springs into view in light and fire, and fades out again.
class ChestController final : public Component
{
public:
    static void Describe(Description<ChestController>& d);

    void OnWake() override;

    Routine Appear(float time);
    Routine Disappear(float time);

private:
    static Routine AppearParticleSystem(float time, Ref<ParticleSystem> system);
    Routine DisappearParticleSystem(float time, Ref<ParticleSystem> system);

    Ref<Image> image;
    std::vector<Ref<ParticleSystem>> lights;
    std::vector<Ref<ParticleSystem>> fireBursts;
};

/// Emits particles that are images of its canvas. Speeds are in units a frame.
class EmitterUI final : public Component
{
public:
    static void Describe(Description<EmitterUI>& d);

    void OnStart() override;

    bool enable() const { return isEnable; }
    /// Switched off, it lets the flying particles finish.
    void SetEmitting(bool emitting);
    void Launch() { StartCoroutine(Emission()); }

    /// The particles that wait for their delay or fly.
    int count = 0;

private:
    Routine Emission();
    Routine ParticleLife();
    Ref<Image> CreateParticle() const;

    AssetRef<Sprite> sprite;
    bool autoStart = false;
    bool isLocal = false;
    bool isEnable = false;
    int maxParticles = 0;
    int particlesPerFrame = 0;
    Range delay;
    Range lifeTime;
    Range startSpeed;
    Range startSize;
    Range targetSize;
    Range startAngle;
    Color startColor;
    Color middleColor;
    Color endColor;
    Vec2 direction{0.0f, 1.0f};
};

/// A turning shine from which hearts keep coming.
class HeartAnimationController final : public Component, public IObserverModified<int>
{
public:
    static void Describe(Description<HeartAnimationController>& d);

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateByObservable(int key, float deltaTime) override;

private:
    /// Degrees a frame.
    float augument = 0.3f;
    Ref<SceneObject> shine;
    Ref<SceneObject> hearts;
    Ref<SceneObject> heart;
    /// Before the first heart.
    float time = 0.0f;
    CheckingTimer timer;
};

/// A heart that flies out ever faster, then slows, fades and destroys itself.
class HeartEffectController final : public Component
{
public:
    static void Describe(Description<HeartEffectController>& d);

    void OnWake() override { Show(0.0f); }
    void OnStart() override { StartCoroutine(Fly()); }

private:
    Routine Fly();
    void Show(float share) const;

    /// The highest and the lowest that it aims.
    Vec2 bounds{400.0f, -400.0f};
    float acceleration = 0.03f;
    float targetAlpha = 0.0f;
    float targetScale = 0.0f;
};

/// A crystal that swirls from one point to another on an ellipse that swells and shrinks.
class MagicAppearController final : public Component
{
public:
    static void Describe(Description<MagicAppearController>& d);

    void OnWake() override;

    void Launch(float time, Vec3 start, Vec3 end, float maxRadiusA, float maxRadiusB);

private:
    Routine Move(float time, Vec3 start, Vec3 end, Vec2 maxRadius);

    Ref<TrailRenderer> trail;
    Ref<ParticleSystem> particle;
    Ref<Image> image;
    Color startColor;
    /// Radians, and radians a frame. The angle goes on from flight to flight.
    float angle = 1.57f;
    float force = 0.2f;
};

}
