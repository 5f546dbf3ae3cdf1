/*
 * Asks the player to type a confirmation, then deletes the save files, starts a new game and sends
 * the loader back to the start scene. OnUpdate keeps the main button in step with the typed text,
 * and MainCoroutine does the wiping.
 */
#include "server/DeleteDataWindowController.h"

#include "boot/loading/LoadingController.h"
#include "boot/loading/SceneNames.h"
#include "core/util/StringFunctions.h"
#include "engine/base/Strings.h"
#include "engine/describe/Description.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "state/GameState.h"

namespace game
{
// No server holds anything of the player's, so there is no privacy request to send.
void WindowManager::LaunchDataDelete(bool /*showRequest*/, const Ref<LoadingController>& loader)
{
    Open<DeleteDataWindowController>("WindowConfirmDataDelete", [loader](auto& window) { window.Show(loader); });
}

void DeleteDataWindowController::Describe(Description<DeleteDataWindowController>& d)
{
    d.Inherit<WindowController>();
    d.Field("inputField", &DeleteDataWindowController::inputField);
}

void DeleteDataWindowController::Show(const Ref<LoadingController>& sceneLoader)
{
    loader = sceneLoader;
    inputField->Select();
    Launch();
}

void DeleteDataWindowController::OnUpdate()
{
    WindowController::OnUpdate();
    // Tested on each update, so the button locks again when the text is changed back.
    mainButton->interactable = IsConfirmed();
}

bool DeleteDataWindowController::IsConfirmed() const
{
    // Spaces around the word and its case do not matter: " Ok " passes, "okay" does not.
    return ToLower(std::string(StringFunctions::Trim(inputField->text()))) == "ok";
}

Routine DeleteDataWindowController::MainCoroutine()
{
    // Tested again here, so that the wipe does not rest on the button's state alone.
    if (isDestroyed || !IsConfirmed())
        co_return;
    // The old files go before the new game is set up, and the loader starts only once that state
    // is in place.
    GameState::DeleteSaveFiles();
    GameState::NewGame("");
    loader->SelectDataDeletedScreen();
    loader->Loading(LevelType::None, -1, SceneNames::start, "", false, true);
    co_await DisappearCoroutine(true);
}
}

template class engine::Registered<game::DeleteDataWindowController>;
