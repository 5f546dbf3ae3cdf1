#pragma once

#include "ui/system/WindowController.h"

namespace engine
{
class TextField;
}

namespace game
{
/// Wipes the player's progress and starts the game anew, once they have typed "OK".
class DeleteDataWindowController final : public WindowController
{
public:
    static void Describe(Description<DeleteDataWindowController>& d);
    void OnUpdate() override;

    void Show(const Ref<LoadingController>& sceneLoader);

private:
    void SetHead() override {}
    void SetTasks() override {}
    /// The boot opens it over a loading screen.
    Routine LaunchCoroutine(bool showButtonOk, bool) override { return WindowController::LaunchCoroutine(showButtonOk, true); }
    Routine MainCoroutine() override;

    bool IsConfirmed() const;

    Ref<TextField> inputField;
    Ref<LoadingController> loader;
};
}
