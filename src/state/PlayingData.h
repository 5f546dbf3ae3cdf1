#pragma once

namespace game
{
/// The facts of play that follow from the save.
class PlayingData
{
public:
    static PlayingData& instance();

    int currentLevel() const;
    /// -1 without a save.
    int lastMission() const;
};
}
