#include "mechanics/base/EmerlandController.h"

#include "board/gems/RunningLevel.h"
#include "board/goals/ScoreController.h"
#include "board/turn/TurnController.h"
#include "core/tween/CommonOperations.h"
#include "engine/render/SpriteRenderer.h"

namespace game
{
void EmerlandController::OnStart()
{
    StartCoroutine(AwaitRelease());
}

Routine EmerlandController::AwaitRelease()
{
    co_await Appearance();
    co_await Until([this] { return isActivated; });
    if (const auto goals = RunningLevel::Goals(); goals && goals->AwaitsFlightOf(namebaseName()))
        RunningLevel::Turn()->AddToCollectlist(this);
    else
        StartCoroutine(Disappearance());
    RunningLevel::MarkBoardMoving();
}

Routine EmerlandController::Appearance()
{
    co_await CommonOperations::ChangeAlpha(spriteRenderer, 0.0f, spriteRenderer->color.a, timeAppearance());
}

Routine EmerlandController::Disappearance()
{
    co_await CommonOperations::ChangeAlpha(spriteRenderer, spriteRenderer->color.a, 0.0f, timeDisappearance());
    Destruct();
}
}

template class engine::Registered<game::EmerlandController>;
