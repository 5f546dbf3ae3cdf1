#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{

/// The testers' bot on a level. This build has no player behind it, so nothing switches it on.
class PlayerBotController final : public CustomSceneBehaviour
{
public:
    void SetEnable(bool enable) { SetEnabled(enable); }
};

} // namespace game
