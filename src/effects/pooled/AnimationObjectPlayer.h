#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
/// Plays a pooled effect in place of a board object's own look.
class AnimationObjectPlayer final : public CustomSceneBehaviour
{
public:
    void Stop();

    bool animated = false;
};
}
