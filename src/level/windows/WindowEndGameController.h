#pragma once

#include "ui/system/WindowController.h"

namespace game
{

/// Pauses the level and asks whether to give it up, once that costs a life.
class WindowEndGameController final : public WindowController
{
public:
    void OnWake() override;
    void EndClick();

private:
    void SetHead() override {}
    Routine AppearWindow() override;
    Routine MainCoroutine() override;
    Routine CloseCoroutineByUser() override { return MainCoroutine(); }
    Routine EndCoroutine();

    Ref<Button> endButton;
};

}
