/*
 * Waits for a release of the mouse button, then sets the bound animator's triggers and jumps it to
 * the end.
 */
#include "characters/animator/AnimatorProperties.h"

#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "engine/input/Input.h"

namespace game
{

void ClickToChangeAnimatorState::Describe(Description<ClickToChangeAnimatorState>& d)
{
    d.Field("animator", &ClickToChangeAnimatorState::animator);
}

void ClickToChangeAnimatorState::OnUpdate()
{
    if (!animator || !Input::GetMouseButtonUp())
        return;
    for (const auto& parameter : animator->ParameterList())
        if (parameter.isTrigger())
            animator->SetTrigger(parameter.name);
    // Comes after the loop, so the triggers are already set when the jump happens.
    animator->JumpToEnd();
}

}

template class engine::Registered<game::ClickToChangeAnimatorState>;
