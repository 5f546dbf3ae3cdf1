#pragma once

#include "story/LuaController.h"

namespace game::rewind
{

/// The rewind that runs, or the defaults of none.
inline const RewindSettings& current()
{
    static const RewindSettings none;
    const auto& settings = LuaController::rewindSettings();
    return settings ? *settings : none;
}

/// Cutscenes are copied and destroyed without playing.
inline bool isInstant()
{
    return current().isInstantlyRewindActive;
}

/// No cutscene is copied: each stage's baked end state is applied and nothing waits.
inline bool isSaveSkip()
{
    return current().skip == TypesOfSkip::Save && current().isInstantlyRewindActive;
}

}
