#pragma once

#include <optional>

namespace game
{

/// Stops the map's time while windows or a lost focus ask it to, and gives back the time scale it found.
class LocationPauseController
{
public:
    void PauseLocation();
    /// Once the last pause is lifted.
    void UnpauseLocation();
    void OnApplicationFocus(bool focus);

    int pauseCount = 0;
    std::optional<float> originTimeScale;
    bool pausedByFocus = false;
};

}
