#pragma once

#include "core/Game.h"

namespace game
{

/// The assistant's greeting at the start of a level. Without the event it has nothing to show.
class AssistantStartLevelCanvas final : public Component
{
public:
    void Init() { Destroy(OwnerRef()); }
    Routine WaitIsPlayAnimation() { return Routine::Done(); }
};

} // namespace game
