/*
 * Runs the emerald's life as one coroutine: it fades in, waits for its activation, and then either
 * joins the turn's collect list or fades out and destructs. In both cases the board is marked as
 * moving.
 */
#include "mechanics/base/EmerlandController.h"

#include "board/goals/ScoreController.h"
#include "board/turn/TurnController.h"
#include "core/tween/CommonOperations.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"

namespace game
{
void EmerlandController::OnStart()
{
    StartCoroutine(AwaitRelease());
}

Routine EmerlandController::AwaitRelease()
{
    co_await Appearance();
    // An activation during the fade-in isn't lost, since the flag stays set until this wait reads
    // it.
    co_await Until([this] { return isActivated; });
    if (const auto goals = SceneController::Goals(); goals && goals->AwaitsFlightOf(namebaseName()))
        SceneController::Turn()->AddToCollectlist(this);
    else
        StartCoroutine(Disappearance());
    SceneController::MarkBoardMoving();
}

Routine EmerlandController::Appearance()
{
    co_await CommonOperations::ChangeAlpha(spriteRenderer, 0.0f, spriteRenderer->color.a, timeAppearance());
}

Routine EmerlandController::Disappearance()
{
    co_await CommonOperations::ChangeAlpha(spriteRenderer, spriteRenderer->color.a, 0.0f, timeDisappearance());
    // This reports to the goals too, as the inherited Destruct calls AddScore.
    Destruct();
}
}

template class engine::Registered<game::EmerlandController>;
