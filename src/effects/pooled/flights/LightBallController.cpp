/*
 * Flies a ball of light to its target along a parabola and bursts it there. An Init or BlankInit
 * has to set the start and target before Action runs; Action asks Heading for the main axis, moves
 * the ball frame by frame and ends in Crush, which destroys it. The hero's ball overrides Heading
 * and Crush, to fly towards either side and to have a bomb created before the burst.
 */
#include "effects/pooled/flights/LightBallController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "boot/loading/NavigationController.h"
#include "core/geometry/Functions.h"
#include "effects/pooled/ParticleController.h"
#include "effects/pooled/ParticledEffectController.h"
#include "effects/pooled/Trails.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"

namespace game
{
namespace
{
constexpr Vec3 unitNearer{0.0f, 0.0f, -1.0f};
constexpr float ballBurstSeconds = 0.2f;
}

void LightBallController::Describe(Description<LightBallController>& d)
{
    d.Field("coreParticles", &LightBallController::coreParticles);
    d.Field("particlesPref", &LightBallController::particlesPref);
    d.Field("acceleration", &LightBallController::acceleration);
}

void LightBallController::Init(Vec3 start, Vec3 target)
{
    targetPosition = target + 2.0f * unitNearer;
    // The ball takes the target's depth from the outset, and Action keeps the depth it finds.
    Owner().SetPosition({Vec2(start), targetPosition.z});
}

Vec2 LightBallController::Heading() const
{
    // The board lies right of a vertical bar and below a horizontal one.
    return NavigationController::isBarVertical ? Vec2(1.0f, 0.0f) : Vec2(0.0f, -1.0f);
}

Routine LightBallController::Action()
{
    const Vec2 forward = Heading();
    const Vec3 start = Owner().Position();
    const Vec2 target(targetPosition);
    const float distance = glm::dot(target - Vec2(start), forward);
    // What remains of the way across the main axis. From (0, 0) to (4, 2) heading right, distance
    // is 4 and aside is (0, -2).
    const Vec2 aside = Vec2(start) - target + forward * distance;

    // A distance of zero or less skips the loop, which also keeps the divisions by distance from
    // meeting a zero.
    for (float left = distance, step = 1.0f; left > 0.0f;)
    {
        const float share = left / distance;
        // The sideways part shrinks with the square of the share, so the path flattens out towards
        // the target. In the example above, half the way is at (2, 1.5), with three quarters of
        // the climb done.
        Owner().SetPosition({target - forward * left + aside * share * share, start.z});
        // The steeper the curve, the less of a step along it goes forward.
        const float slope = 2.0f * glm::length(aside) * share / distance;
        left -= acceleration * step / std::hypot(1.0f, slope);
        // The ball speeds up over the first half and slows down over the second. The floor of 1
        // keeps it moving forward until it arrives.
        step = share >= 0.5f ? step + Functions::GetTune() : std::max(1.0f, step - Functions::GetTune());
        co_await NextFrame();
    }
    // The last step usually overshoots, so the ball is put exactly on the target.
    Owner().SetPosition({target, start.z});
    co_await Crush();
}

Routine LightBallController::Crush()
{
    const auto burst = CreateExplodeParticles();
    // Not awaited, so the trail fades alongside the sprite, over the same time.
    StartCoroutine(Trails::FadeOut(GetComponentInChildren<TrailRenderer>(), ballBurstSeconds));
    // The particles have to be detached before the ball is destroyed below, so as to outlive it.
    UnpinParticles();
    co_await CommonOperations::ChangeAlpha(GetComponentInChildren<SpriteRenderer>(), 1.0f, 0.0f, ballBurstSeconds);
    if (burst)
        burst->ActivateOrDisactivateAndLoseParent();
    Destroy(OwnerRef());
}

Ref<ParticleController> LightBallController::CreateExplodeParticles()
{
    if (!particlesPref)
        return nullptr;
    return Instantiate(particlesPref, targetPosition + unitNearer, FromEuler(Vec3(0.0f)))->GetComponent<ParticleController>();
}

void LightBallController::UnpinParticles()
{
    for (const auto& effect : coreParticles)
    {
        effect->Owner().SetParent(nullptr);
        effect->Disactivate();
    }
}

void LightBallHeroController::Describe(Description<LightBallHeroController>& d)
{
    d.Inherit<LightBallController>();
}

void LightBallHeroController::Init(Vec3 start, int column, int row)
{
    targetCoordinates = {column, row};
    isBlank = false;
    const auto board = SceneController::instance()->currentBoard();
    const auto cell = board->GetCell(column, row);
    // Together with the two units added by the other Init, the ball flies three units nearer than
    // the gems. Without a cell the target falls back to the origin.
    Init(start, cell ? Vec3(Vec2(cell->Owner().Position()), board->gemsContainer()->Position().z) + unitNearer : Vec3(0.0f));
}

void LightBallHeroController::BlankInit(Vec3 start, Vec3 target)
{
    // Unlike Init, this takes both points as they are, with no shift in depth.
    Owner().SetPosition(start);
    targetPosition = target;
    isBlank = true;
}

void LightBallHeroController::BlankInit(Vec3 start, int column, int row)
{
    Init(start, column, row);
    // Has to follow Init, which clears the flag.
    isBlank = true;
}

Vec2 LightBallHeroController::Heading() const
{
    // The hero casts from either side of the board.
    const Vec2 way(targetPosition - Owner().Position());
    // The longer side of the way wins, and a tie goes to the horizontal: (-5, 2) gives (-1, 0).
    // Taking the sign from the way itself keeps the distance in Action from being negative.
    return std::abs(way.x) >= std::abs(way.y) ? Vec2(std::copysign(1.0f, way.x), 0.0f) : Vec2(0.0f, std::copysign(1.0f, way.y));
}

Routine LightBallHeroController::Crush()
{
    // The bomb is awaited while the ball is still showing; the fade starts only afterwards.
    if (!isBlank)
        co_await SceneController::instance()->CreateBombAtLevelEnd(targetCoordinates.x, targetCoordinates.y);
    co_await LightBallController::Crush();
}
}

template class engine::Registered<game::LightBallController>;
template class engine::Registered<game::LightBallHeroController>;
