#pragma once

namespace game
{

/// The Genie's chain of levels. This build has no such event.
class GenieSettings
{
public:
    static void IncrementWinCount() {}
};

}
