/*
 * Rolls a wave of goo from one cell to the next and then removes it. Init picks clip and
 * direction, and must run before PlayBeforeMarked, which starts two routines: one ends for the
 * caller at the mark, the other outlives it and destroys the object after the clip.
 */
#include "covers/goo/GooFlowController.h"

#include "board/cells/CellController.h"
#include "core/log/Logger.h"
#include "covers/goo/GooEffects.h"
#include "engine/animation/Animation.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteRenderer.h"

namespace game
{
void GooFlowController::Describe(Description<GooFlowController>& d)
{
    d.Field("animationController", &GooFlowController::animationController);
    d.Field("spriteRenderer", &GooFlowController::spriteRenderer);
    d.Field("materialChanger", &GooFlowController::materialChanger);
    d.Operation("SetMark", &GooFlowController::SetMark);
}

void GooFlowController::Init(const Ref<CellController>& startCell, const Ref<CellController>& targetCell, int lives)
{
    const Vec2i step = targetCell->coordinates() - startCell->coordinates();
    // A step from (3, 4) to (2, 4) is (-1, 0), so the horizontal clip plays turned by 180 degrees.
    const bool isTurned = step.x < 0 || step.y < 0;
    animationName = step.y != 0 ? "GooFlowVertical" : "GooFlowHorizontal";
    Owner().SetLocalEuler({0.0f, 0.0f, isTurned ? 180.0f : 0.0f});
    if (spriteRenderer)
    {
        spriteRenderer->sprite = GooPicture(lives, "icon");
        // The light stays at the top left.
        spriteRenderer->flipX = spriteRenderer->flipY = isTurned;
    }
    if (materialChanger)
        materialChanger->Init(lives);
}

TrackedCoroutine GooFlowController::PlayBeforeMarked()
{
    // Has to come before the routines start, since both take a clip that isn't playing as
    // finished.
    if (animationController)
        animationController->Play(animationName);
    StartCoroutine(DestroyAfterPlay());
    return StartCoroutine(WaitForMark());
}

bool GooFlowController::isPlaying() const
{
    return animationController && animationController->IsPlaying();
}

Routine GooFlowController::WaitForMark()
{
    // The second condition frees the caller when a clip ends, or is absent, without a mark.
    co_await While([this] { return !isMarked && isPlaying(); });
    if (!isMarked)
        Logger::LogError("The clip " + animationName + " never called SetMark");
}

Routine GooFlowController::DestroyAfterPlay()
{
    constexpr float secondsForLastDrops = 0.2f;
    co_await While([this] { return isPlaying(); });
    co_await Seconds(secondsForLastDrops);
    Destroy(OwnerRef());
}
}

template class engine::Registered<game::GooFlowController>;
