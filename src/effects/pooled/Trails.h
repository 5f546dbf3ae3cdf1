#pragma once

#include "core/tween/CommonOperations.h"
#include "engine/particles/TrailRenderer.h"

namespace game::Trails
{
/// Takes both ends of the trail, if there is one, from their present alpha to none.
inline Routine FadeOut(const Ref<TrailRenderer>& trail, float seconds)
{
    if (!trail)
        return Routine::Done();
    return CommonOperations::EachFrame(seconds, [trail, head = trail->startColor, tail = trail->endColor](float ratio) {
        trail->startColor.a = Lerp(head.a, 0.0f, ratio);
        trail->endColor.a = Lerp(tail.a, 0.0f, ratio);
    });
}
}
