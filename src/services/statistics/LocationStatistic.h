#pragma once

namespace game
{

/// What the player did during one stay on the map.
class LocationStatistic
{
public:
    LocationStatistic(float startTime, int hearts, int crystals) : startTime(startTime), hearts(hearts), crystals(crystals) {}

    void AddClick() { ++clicks; }
    void AddSwipe() { ++swipes; }
    void AddZoomIn() { ++zoomIn; }
    void AddZoomOut() { ++zoomOut; }
    void AddOpenHeart() { ++openHeart; }
    void AddOpenBank() { ++openBank; }
    void AddOpenCrystals() { ++openCrystal; }
    void AddOpenSettings() { ++openSettings; }
    void AddOpenTasks() { ++openTasks; }
    void AddOpenPlay() { ++openPlay; }
    void AddChange() { ++openChange; }
    void AddOpenVault() { ++openVault; }
    void AddMissions() { ++missions; }

    float duration() const { return endTime - startTime; }
    /// Reports the stay, as the player leaves for a level.
    void SendStatistic(float now);

    float startTime;
    float endTime = 0.0f;
    /// As they stood on arrival.
    int hearts;
    int crystals;

    int clicks = 0;
    int swipes = 0;
    int zoomIn = 0;
    int zoomOut = 0;
    int openHeart = 0;
    int openBank = 0;
    int openCrystal = 0;
    int openSettings = 0;
    int openTasks = 0;
    int openPlay = 0;
    int openChange = 0;
    int openVault = 0;
    int missions = 0;
};

}
