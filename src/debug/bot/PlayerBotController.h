#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{

/// The testers' bot on a level. This build has no player behind it, so nothing switches it on.
class PlayerBotController final : public CustomSceneBehaviour
{
public:
    void SetEnable(bool enable) { SetEnabled(enable); }

    /// The bot ran out of moves and was given more.
    void AddContinue() { ++isFailedAndContinue; }
    bool alreadyFailed() const { return isFailedAndContinue > 0; }
    int countContinues() const { return isFailedAndContinue; }

private:
    int isFailedAndContinue = 0;
};

} // namespace game
