#pragma once

#include "server/CloudSaveRecords.h"
#include "ui/system/WindowController.h"

namespace game
{

/// Offers the save that the game server holds for the player's account beside the one on this device: the player takes
/// it, or keeps playing the local one. Closing it keeps the local one too.
class WindowFoundSavesController final : public WindowController
{
public:
    static void Describe(Description<WindowFoundSavesController>& d);

    void OnWake() override;
    using WindowController::Launch;
    void Launch(const SaveDescription& found);
    /// The other button: the local save stays, and the account is told so.
    void Keep();

    SaveDescription found;

protected:
    void SetHead() override {}
    void SetTasks() override {}
    /// Takes the found save.
    Routine MainCoroutine() override;
    Routine CloseCoroutineByUser() override;

private:
    /// The summary of one save in its card: level, crystals and coins.
    void Show(const Ref<SceneObject>& card, const SaveDescription& save) const;
    Routine Decide(bool take);

    Ref<SceneObject> cloudCard;
    Ref<SceneObject> localCard;
    Ref<Button> keepButton;
    bool decided = false;
};

}
