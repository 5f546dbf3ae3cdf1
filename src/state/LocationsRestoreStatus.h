#pragma once

namespace game
{

/// How far a rebuild of the map from the story has come, for the loading screen's bar.
struct LocationsRestoreStatus
{
    /// Missions processed, and their total.
    int RewindCurrentIndex = 0;
    int RewindMaxIndex = 0;
    /// The prices of the replayed stages, summed.
    int PotentiallySpentCrystals = 0;
};

}
