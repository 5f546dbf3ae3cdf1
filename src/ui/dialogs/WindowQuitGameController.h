#pragma once

#include "ui/system/WindowController.h"

namespace game
{

/// Asks whether to leave the game, and saves before it does.
class WindowQuitGameController final : public WindowController
{
public:
    void OnWake() override;
    void EndClick();

private:
    void SetHead() override {}
    void SetTasks() override {}
    Routine MainCoroutine() override { return DisappearCoroutine(true); }
    Routine EndClickCoroutine();

    Ref<Button> endButton;
};

}
