/*
 * While its flag is set, assigns one constant root rotation to the object's Animator on each
 * update, so nothing accumulates; without an Animator it does nothing.
 */
#include "core/geometry/Rotate.h"

#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"

namespace game
{

void Rotate::Describe(Description<Rotate>& d)
{
    d.Field("rotate", &Rotate::rotate);
}

void Rotate::OnUpdate()
{
    if (const auto animator = rotate ? GetComponent<Animator>() : nullptr)
        animator->rootRotation = FromEuler({0, 1, 0});
}

}

template class engine::Registered<game::Rotate>;
