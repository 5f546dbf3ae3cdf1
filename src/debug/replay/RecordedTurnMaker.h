#pragma once

#include "debug/replay/RecordedTurnInfo.h"

namespace game::RecordedTurnMaker
{

/// Feeds a turn to the running level where the player's input reached it. One whose target is missing is logged and skipped.
Routine ReplayTurn(std::shared_ptr<RecordedTurnInfo> turn);

}
