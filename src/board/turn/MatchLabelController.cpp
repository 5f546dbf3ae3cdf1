/*
 * Plays a caption's clips one after another and removes the label when it has finished. Each
 * request starts a coroutine that waits until nothing plays; the immediate forms first stop the
 * running clip and then take the same way. Leaving is final: isLeaving is never cleared.
 */
#include "board/turn/MatchLabelController.h"

#include "engine/animation/Animation.h"
#include "engine/describe/Description.h"

namespace game
{
void MatchLabelController::Describe(Description<MatchLabelController>&) {}

void MatchLabelController::Init()
{
    animationController = GetComponent<Animation>();
}

bool MatchLabelController::playing() const
{
    return animationController && animationController->IsPlaying();
}

void MatchLabelController::PlayAppear()
{
    StopCurrentAnimation();
    PlayAppearQueued();
}

void MatchLabelController::PlayAppearQueued()
{
    StartCoroutine(PlayAnimationQueued("LabelAppearance"));
}

void MatchLabelController::PlayDisappear()
{
    StopCurrentAnimation();
    PlayDisappearQueued();
}

void MatchLabelController::PlayDisappearQueued()
{
    StartCoroutine(PlayAnimationQueued("LabelDestroying"));
}

void MatchLabelController::PlayDisappearQueuedAndDestroy()
{
    PlayDisappearQueued();
    SetDestroyed();
}

void MatchLabelController::SetDestroyed()
{
    isLeaving = true;
    StartCoroutine(WaitAndDestroy());
}

void MatchLabelController::StopCurrentAnimation()
{
    // A leaving label keeps its clip, because WaitAndDestroy takes the end of playing as its
    // signal.
    if (playing() && !isLeaving)
        animationController->Stop();
}

Routine MatchLabelController::PlayAnimationQueued(std::string clip)
{
    co_await While([this] { return playing(); });
    // Tested again after the wait, so a clip still queued when SetDestroyed was called is dropped.
    if (animationController && !isLeaving)
        animationController->Play(clip);
}

Routine MatchLabelController::WaitAndDestroy()
{
    co_await While([this] { return playing(); });
    Destroy(OwnerRef());
}
}

template class engine::Registered<game::MatchLabelController>;
