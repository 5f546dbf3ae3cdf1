#pragma once

#include "story/runner/CutsceneTransition.h"

#include <memory>
#include <optional>

namespace game
{

/// Holds the one opening cutscene that is due, and plays it behind its transition through the running story runner.
class CutsceneTransitionManager : public std::enable_shared_from_this<CutsceneTransitionManager>
{
public:
    using TransitionType = game::TransitionType;

    /// Replaces whatever was pending.
    void SetCutscene(CutsceneTransitionInfo info) { cutsceneTransitionInfo = std::move(info); }
    bool HasPending() const { return cutsceneTransitionInfo.has_value(); }

    /// Plays the pending cutscene on that area behind its transition, and clears it.
    Routine MakeTransitionToCutsceneIfNeed(std::string map);
    Routine RunWithoutTransition(std::string map);
    /// The entering half: the characters fade out, or the black-out closes and shows its text.
    Routine StartOpeningCutsceneTransition();
    /// The leaving half.
    Routine StopOpeningCutsceneTransition();

    std::optional<CutsceneTransitionInfo> cutsceneTransitionInfo;
};

}
