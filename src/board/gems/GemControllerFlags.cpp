/*
 * Keeps the gem's states (destroyed, blocked, changing, animated, frozen) in Flag objects that are
 * set and released in the name of a host. InitComponents calls InitFlags to attach timeouts and
 * change handlers, and UpdateByObservable then feeds time to the flags through UpdateFlags. Until
 * InitFlags has run, UpdateFlags does nothing.
 */
#include "board/gems/GemController.h"

#include "boot/loading/NavigationController.h"
#include "level/scene/SceneController.h"

namespace game
{
namespace
{
void SetHold(GemController::Flag& flag, bool enabled, const Ref<GemController>& host)
{
    if (enabled)
        flag.Set(host);
    else
        flag.Unset(host);
}
}

void GemController::InitFlags()
{
    // InitComponents runs from OnStart and again from Init, so the guard keeps the handlers from
    // being attached twice.
    if (flagsInitialized)
        return;
    isDestroyed.SetTimeout(isDestroyedTimeout(), [this](Flag& flag) { IsDestroyedOnTimeout(flag); });
    isChange.SetStatusChangeAction([this](Flag& flag) { FlagIsChangeOnChanged(flag); }).SetTimeout(isChangeTimeout());
    isFrozen.SetStatusChangeAction([this](Flag& flag) { FlagIsFrozenOnChanged(flag); });
    flagsInitialized = true;
}

void GemController::ResetFlags()
{
    isDestroyed.UnsetAll(false);
    isBlocked.UnsetAll(false);
    isChange.UnsetAll(false);
    isAnimated.UnsetAll(false);
    isFrozen.UnsetAll(false);
}

void GemController::UpdateFlags(float deltaTime)
{
    if (!flagsInitialized || NavigationController::testDisableFlagUpdates)
        return;
    isDestroyed.Update(deltaTime);
    isBlocked.Update(deltaTime);
    isChange.Update(deltaTime);
    isAnimated.Update(deltaTime);
    isFrozen.Update(deltaTime);
}

void GemController::SetBlocked(bool enabled, const Ref<GemController>& host)
{
    SetHold(isBlocked, enabled, host);
}

void GemController::SetFrozen(bool enabled, const Ref<GemController>& host)
{
    SetHold(isFrozen, enabled, host);
}

void GemController::SetChange(bool enabled, const Ref<GemController>& host)
{
    SetHold(isChange, enabled, host);
}

// Set without a host, and cleared for all holders at once, unlike the states above, which are
// released host by host.
void GemController::SetDestroyed(bool enabled)
{
    if (enabled)
        SetHold(isDestroyed, true, nullptr);
    else
        isDestroyed.UnsetAll();
}

// The animation itself is the holder here, not a gem.
void GemController::SetAnimated(const std::shared_ptr<SimpleAnimation>& simpleAnimation)
{
    isAnimated.Set(simpleAnimation);
}

void GemController::StopAnimation()
{
    isAnimated.UnsetAll();
}

// A gem left in the destroyed state too long is removed without score, and the board is marked as
// moving.
void GemController::IsDestroyedOnTimeout(Flag& /*flag*/)
{
    DestructWithoutScore();
    SceneController::MarkBoardMoving();
}
}
