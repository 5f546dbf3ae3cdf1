/*
 * Lets a trail and particles blow only while the object is both active and moving. OnUpdate
 * compares positions between frames and acts only when that state changes, so the bend of the
 * particles is set once, at the start of a movement.
 */
#include "effects/pooled/WindController.h"

#include "engine/describe/Description.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"

namespace game
{
namespace
{
constexpr Vec3 windOffset{0.0f, 0.0f, -0.5f};
constexpr float strongestWindForce = 10.0f;
}

void WindController::OnStart()
{
    Owner().SetLocalPosition(windOffset);
    // Read after the offset is applied, so that the shift doesn't count as movement.
    lastPosition = Owner().Position();
    trail = GetComponentInChildren<TrailRenderer>();
    particle = GetComponentInChildren<ParticleSystem>();
    SetBlowing(false);
}

void WindController::OnUpdate()
{
    // Points backwards, from the new position to the old; SetForcre turns it round with its minus
    // sign.
    const Vec3 moveVector = lastPosition - Owner().Position();
    lastPosition = Owner().Position();
    const bool blows = active && !Approximately(moveVector, Vec3(0.0f));
    if (blows == isMoved)
        return;
    SetBlowing(blows);
    if (blows)
        SetForcre(moveVector);
}

void WindController::SetBlowing(bool enabled)
{
    isMoved = enabled;
    if (trail)
        trail->emitting = enabled;
    if (!particle)
        return;
    particle->emission = enabled;
    if (enabled)
        particle->Play();
    else
        particle->Stop();
}

void WindController::SetForcre(Vec3 moveVector)
{
    if (!particle)
        return;
    // A movement of (0.3, 0.1) arrives as (-0.3, -0.1) and gives a force of (3, 1). As x
    // dominates, only forceY is set, to 1. Movements beyond one unit are clamped.
    const Vec2 force = -strongestWindForce * glm::clamp(Vec2(moveVector), -1.0f, 1.0f);
    if (std::abs(moveVector.x) > std::abs(moveVector.y))
        particle->forceY = force.y;
    else
        particle->forceX = force.x;
}
}

template class engine::Registered<game::WindController>;
