#pragma once

#include "core/Game.h"

namespace game
{
/// The settings of one limited-time event.
class GameEventDefinition : public SettingsAsset
{
public:
    /// Whether the event is running or near enough for its content to be on the device.
    virtual bool CanDownloadEventBundle() const = 0;
};
}
