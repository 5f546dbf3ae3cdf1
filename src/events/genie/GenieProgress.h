#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game
{
/// Where the player stands in the Genie's chain of levels, for the analytics.
struct GenieProgress
{
    enum class Resource
    {
        None,
        genieLevelWhenStarted,
        genieNarrativeLevel,
        genieChain,
        genieChainLevel,
        genieReceivedStars,
        genieSecondsLeft
    };

    /// Notes the chain's state now. This build runs no Genie event and has no Genie settings, so it notes nothing.
    void Init() { resources.clear(); }

    /// The entries keyed by their names ("genieChain" ...), as numbers.
    std::vector<std::pair<std::string, int>> GetStringIntDictionary() const;

    std::vector<std::pair<Resource, int>> resources;
};
}
