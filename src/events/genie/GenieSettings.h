#pragma once

namespace game
{

/// The Genie's chain of levels. This build has no such event.
class GenieSettings
{
public:
    static void IncrementWinCount() {}
    static void IncrementCurrentChain() {}
    /// The level within the chain, and the chain; none is running.
    static int currentChainLevel() { return 0; }
    static int currentChain() { return 0; }
};

}
