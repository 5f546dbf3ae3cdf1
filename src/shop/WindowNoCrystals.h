#pragma once

#include "ui/system/WindowController.h"

namespace game
{

/// Tells the player that a task costs more crystals than they have, and sends them to the next level to earn some.
class WindowNoCrystals final : public WindowController
{
public:
    static void Describe(Description<WindowNoCrystals>& d);
    void Launch() override;

    /// The play button was used.
    bool mainClick = false;

private:
    void SetHead() override {}
    void SetTasks() override {}
    Routine MainCoroutine() override;
};

}
