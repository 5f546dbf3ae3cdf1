#pragma once

#include "core/Game.h"

namespace game
{

/// Runs the map's scene.
class LocationMapController final : public Component
{
public:
    void SetCharactersVisibilityAndPauseStatus(bool isEnabled, bool stopWait);
    /// The event icons, and each of the two buttons that is named.
    Routine AppearButtonInterface(bool isTaskButton, bool isPlayButton);
    Routine DisappearButtonInterface(bool isTaskButton, bool isPlayButton);

    /// Set by the boot: the map's first start only builds its objects, and goes on to the title.
    static inline bool isOnlyLoadObjects = false;

    /// The start sequence has ended.
    bool isReady = false;
};

}
