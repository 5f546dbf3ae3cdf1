#pragma once

#include "ui/system/WindowController.h"

namespace engine
{
class TextField;
}

namespace game
{

/// Asks for the player's name, or for one that the story keeps in a variable. The HUD and the map stay as they are.
class WindowEnterNameController final : public WindowController
{
public:
    static void Describe(Description<WindowEnterNameController>& d);
    void OnUpdate() override;

    using WindowController::Launch;
    void Launch(const std::string& variable, const std::string& label);
    /// Only a name closes it.
    void LaunchAndLockClose(const std::string& variable, const std::string& label);

    void AddToList(bool) override { WindowController::AddToList(false); }
    void RemoveFromList(bool) override { WindowController::RemoveFromList(false); }
    void HideInterface() override {}
    void UnhideInterface() override {}

private:
    void SetHead() override {}
    void SetTasks() override {}
    Routine CloseCoroutineByUser() override;
    Routine MainCoroutine() override;

    void HideCloseButton();
    /// Without the spaces at its ends.
    std::string TypedName() const;

    Ref<TextField> inputField;
    Ref<Text> article;
    Ref<Text> placeholder;
    std::string nameParametr;
    bool blockClose = false;
};

}
