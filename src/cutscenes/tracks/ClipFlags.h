#pragma once

#include <vector>

namespace game
{

/// What a mixer keeps of each of its clips from one evaluation to the next. A mixer whose work runs on the story runner
/// shares it with those routines, which may outlive the cutscene.
struct ClipFlags
{
    /// Makes the lists for that many clips; lists that exist stay as they are.
    void Init(std::size_t count)
    {
        if (lastInputWeights.empty())
            lastInputWeights.assign(count, 0.0f);
        if (isStarted.empty())
            isStarted.assign(count, false);
        if (isRunning.empty())
            isRunning.assign(count, false);
    }

    /// Each clip's weight in the last evaluation.
    std::vector<float> lastInputWeights;
    /// The clip's work has begun: a global set, a level started, a window opened.
    std::vector<bool> isStarted;
    /// It still runs: a window open, a walk under way.
    std::vector<bool> isRunning;
};

}
