#pragma once

#include "core/Game.h"

namespace game
{

/// The base of the buttons that sign the player in. The build has no service to sign in to, so it has no such button.
class ConnectStartButton : public Component
{
public:
    virtual bool authenticating() const = 0;

    Signal<bool> ConnectedStatusChanged;
};

struct AppleAPIController
{
    static constexpr bool isSupported = false;
};

}
