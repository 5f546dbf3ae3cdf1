/*
 * Turns an intersection type into the object that closes, hides or leaves alone the entities
 * already open. OnOpen has to run before OnOpenWaiting, which reads the flag it sets.
 */
#include "ui/system/InteractionBehavior.h"

#include "ui/system/WindowManager.h"

namespace game
{
namespace
{
Routine WaitForOthersToLeave(float seconds)
{
    co_await Seconds(seconds);
}
}

std::unique_ptr<InteractionBehavior> InteractionBehavior::Create(UIIntersectionEnum type)
{
    if (type == UIIntersectionEnum::Hide)
        return std::make_unique<HideUIEntities>();
    if (type == UIIntersectionEnum::Close)
        return std::make_unique<CloseUIEntities>();
    // None ends here, as would any value not handled above.
    return std::make_unique<NoActionsWithUIEntities>();
}

Routine InteractionBehavior::OnOpenWaiting() const
{
    // When nothing was closed or hidden the opening goes on without the pause, half a second by
    // default.
    return isOpenConditionComplete ? WaitForOthersToLeave(waitOnOpen) : Routine::Done();
}

void CloseUIEntities::OnOpen()
{
    isOpenConditionComplete = WindowManager::instance()->CloseAll();
}

void HideUIEntities::OnOpen()
{
    isOpenConditionComplete = WindowManager::instance()->HideAll();
}

void HideUIEntities::OnClose()
{
    isCloseConditionComplete = WindowManager::instance()->UnhideLast();
}

}
