/*
 * Shows the server's save and the local one side by side and turns the player's choice into an
 * import or a refusal. The main button, the keep button and closing by the user all lead to
 * Decide, which accepts the first choice, hides the window and starts the matching
 * CloudSaveManager routine.
 */
#include "server/WindowFoundSavesController.h"

#include "engine/describe/Description.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "locale/LocaleController.h"
#include "server/CloudSaveManager.h"
#include "server/ServerManager.h"

#include <fmt/format.h>

namespace game
{

void WindowManager::LaunchFoundSaves(const SaveDescription& foundSavesForConfirmation)
{
    // The description is captured by value, so the opening window does not depend on the caller's
    // object.
    Open<WindowFoundSavesController>("WindowFoundSaves", [foundSavesForConfirmation](WindowFoundSavesController& window) {
        window.Launch(foundSavesForConfirmation);
    });
}

void WindowFoundSavesController::Describe(Description<WindowFoundSavesController>& d)
{
    d.Inherit<WindowController>();
    d.Field("cloudCard", &WindowFoundSavesController::cloudCard);
    d.Field("localCard", &WindowFoundSavesController::localCard);
    d.Operation("Keep", &WindowFoundSavesController::Keep);
}

void WindowFoundSavesController::OnWake()
{
    mainButton = GetButton("Buttons/Take");
    keepButton = GetButton("Buttons/Keep");
    SetListener(keepButton, [this] { Keep(); });
    WindowController::OnWake();
}

void WindowFoundSavesController::Launch(const SaveDescription& foundSave)
{
    // Both cards are filled before the base class launches the window.
    found = foundSave;
    Show(cloudCard, found);
    Show(localCard, CloudSaveManager::LocalDescription());
    WindowController::Launch();
}

void WindowFoundSavesController::Show(const Ref<SceneObject>& card, const SaveDescription& save) const
{
    if (!card)
        return;
    // A card without one of these children, or a child without a text, just leaves that line out.
    const auto set = [&card](const char* path, const std::string& value) {
        if (const auto line = card->Find(path))
            if (const auto text = line->GetComponent<Text>())
                text->text = value;
    };
    set("Level", fmt::format("{} {}", LocaleController::instance().GetLabel("level"), save.lastLevel));
    set("Crystals/Text", std::to_string(save.crystals));
    set("Coins/Text", std::to_string(save.coins));
}

void WindowFoundSavesController::Keep()
{
    // Decide raises the flag itself; checking it here spares a coroutine that would end at once.
    if (!isDestroyed && !decided)
        StartCoroutine(Decide(false));
}

Routine WindowFoundSavesController::MainCoroutine()
{
    return Decide(true);
}

Routine WindowFoundSavesController::CloseCoroutineByUser()
{
    // Closing counts as an answer too, so the found save is declined and not left open.
    return Decide(false);
}

Routine WindowFoundSavesController::Decide(bool take)
{
    // The flag is raised before the first wait, so a second tap or a close during the fade cannot
    // start a second, contrary decision.
    if (std::exchange(decided, true))
        co_return;
    co_await DisappearCoroutine(true);
    // The game reloads from the taken save, which outlives this window: the decision runs on the server's own object.
    ServerManager::Start(take ? CloudSaveManager::ConfirmImport() : CloudSaveManager::DeclineImport());
}

}

template class engine::Registered<game::WindowFoundSavesController>;
