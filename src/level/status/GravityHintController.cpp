/*
 * Shakes the gem on one cell, turns an arrow to the way things fall out of that cell and triggers
 * its animation. The sequence runs as a coroutine of the arrow, while the shake runs on the gem,
 * and the arrow does not wait for it.
 */
#include "level/status/GravityHintController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/gems/GemController.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"

namespace game
{

namespace
{

constexpr float gemShakeSeconds = 0.8f;
constexpr float gemShakeDegrees = 5.0f;

} // namespace

void GravityHintController::Describe(Description<GravityHintController>& d)
{
    d.Field("animator", &GravityHintController::animator);
}

TrackedCoroutine GravityHintController::Launch()
{
    return StartCoroutine(LaunchCoroutine());
}

TrackedCoroutine GravityHintController::ShakeGem(const Ref<CellController>& gemCell)
{
    const auto gem = gemCell ? gemCell->board->GetGem(gemCell, false) : nullptr;
    // A null cell, a cell without a gem and a blocker all give an empty coroutine.
    if (!gem || gem->blocker())
        return {};
    return gem->StartCoroutine(gem->Shaking(gemShakeSeconds, gemShakeDegrees, gem->GetNormalRotation()));
}

Routine GravityHintController::LaunchCoroutine()
{
    ShakeGem(cell);
    const auto below = cell->cellAroundPathway.down();
    if (!below || below == cell)
        co_return;

    // The arrow is drawn pointing up. Through a portal the next cell lies anywhere, so the way is the cell's own gravity.
    const Vec2 heading(cell->cellAroundPathway.CoordinatesOffset(Direction::Down));
    // A heading of (1, 0) gives atan2(-1, 0), so -90 degrees, which turns the upward arrow to the
    // right.
    Owner().SetLocalEuler({0.0f, 0.0f, std::round(std::atan2(-heading.x, heading.y) * radiansToDegrees)});
    animator->SetTrigger("action");
}

} // namespace game

template class engine::Registered<game::GravityHintController>;
