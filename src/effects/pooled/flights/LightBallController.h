#pragma once

#include "core/Game.h"

namespace game
{
class ParticleController;
class ParticledEffectController;

/// A ball of light that flies half a parabola, away from the level's bar, and bursts at its vertex.
class LightBallController : public Component
{
public:
    static void Describe(Description<LightBallController>& d);

    virtual void Init(Vec3 start, Vec3 target);
    /// The flight and the burst. It ends with the ball's destruction.
    virtual Routine Action();
    void SetAcceleration(float value) { acceleration = value; }
    float GetAcceleration() const { return acceleration; }

protected:
    /// The axis along which it flies; a target behind it is reached at once.
    virtual Vec2 Heading() const;
    virtual Routine Crush();
    virtual Ref<ParticleController> CreateExplodeParticles();
    /// Leaves the ball's particles behind to die out.
    virtual void UnpinParticles();

    Vec3 targetPosition{0.0f};

private:
    std::vector<Ref<ParticledEffectController>> coreParticles;
    /// The burst, if it has one.
    Ref<SceneObject> particlesPref;
    /// In units per nominal frame, gained each nominal frame.
    float acceleration = 0.0f;
};

/// The ball cast at the end of a won level, which leaves a special in its cell unless it is a blank.
class LightBallHeroController final : public LightBallController
{
public:
    static void Describe(Description<LightBallHeroController>& d);

    using LightBallController::Init;
    void Init(Vec3 start, int column, int row);
    void BlankInit(Vec3 start, Vec3 target);
    void BlankInit(Vec3 start, int column, int row);

private:
    Vec2 Heading() const override;
    Routine Crush() override;

    Vec2i targetCoordinates{0};
    bool isBlank = false;
};
}
