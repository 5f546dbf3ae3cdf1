#include "ui/dialogs/WindowEnterNameController.h"

#include "boot/loading/Controllers.h"
#include "engine/describe/Description.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "locale/LocaleController.h"
#include "state/GameState.h"
#include "story/LuaController.h"

namespace game
{
namespace
{
constexpr std::string_view playerVariable = "Player";
}

void WindowManager::LaunchEnterName(const std::string& name, const std::string& windowLabel, bool hideBelow)
{
    Open<WindowEnterNameController>("WindowEnterName", [=](auto& window) {
        if (hideBelow)
            window.typeBehavior = UIIntersectionEnum::Hide;
        window.Launch(name, windowLabel);
    });
}

void WindowManager::LaunchEnterNameBlocked(const std::string& name, const std::string& windowLabel)
{
    Open<WindowEnterNameController>("WindowEnterName", [=](auto& window) { window.LaunchAndLockClose(name, windowLabel); });
}

void WindowEnterNameController::Describe(Description<WindowEnterNameController>& d)
{
    d.Inherit<WindowController>();
    d.Field("inputField", &WindowEnterNameController::inputField);
    d.Field("article", &WindowEnterNameController::article);
    d.Field("placeholder", &WindowEnterNameController::placeholder);
}

void WindowEnterNameController::Launch(const std::string& variable, const std::string& label)
{
    nameParametr = variable;
    inputField->SetText(variable == playerVariable ? GameState::GetPlayerName(true)
                                                   : GameState::GetStringGlobalVariable(variable));
    if (!label.empty())
    {
        article->text = LocaleController::instance().GetLabel(label);
        placeholder->text = LocaleController::instance().GetLabel(label + "Placeholder");
    }
    // This also brings up the on-screen keyboard, where there is one.
    inputField->Select();
    Launch();
}

void WindowEnterNameController::LaunchAndLockClose(const std::string& variable, const std::string& label)
{
    blockClose = true;
    HideCloseButton();
    Launch(variable, label);
}

void WindowEnterNameController::HideCloseButton()
{
    closeButton->GetComponent<Image>()->SetEnabled(false);
}

void WindowEnterNameController::OnUpdate()
{
    // OK stands dimmed until there is a name to keep, so that a press on it never goes unanswered.
    if (mainButton)
        mainButton->interactable = !TypedName().empty();
    CheckCloseInput();
    if (!Input::GetKeyUp(KeyCode::Return))
        return;
    // Return has taken the keyboard from the field, which still needs it while there is no name.
    if (TypedName().empty() && !isDestroyed)
        inputField->Select();
    MainClick();
}

std::string WindowEnterNameController::TypedName() const
{
    const std::string& typed = inputField->text();
    const auto first = typed.find_first_not_of(' ');
    return first == std::string::npos ? "" : typed.substr(first, typed.find_last_not_of(' ') - first + 1);
}

Routine WindowEnterNameController::CloseCoroutineByUser()
{
    return blockClose ? Routine::Done() : DisappearCoroutine(true);
}

Routine WindowEnterNameController::MainCoroutine()
{
    const std::string name = TypedName();
    if (isDestroyed || name.empty())
        co_return;

    // The name goes where the window was asked to put it; in the middle of a story's script, the save is left to the
    // script.
    const bool saveNow = Controllers::lua && Controllers::lua->isEnded();
    if (nameParametr == playerVariable)
        GameState::SetPlayerName(name, saveNow);
    else
    {
        GameState::SetStringGlobalVariable(nameParametr, name);
        if (saveNow)
            GameState::SaveAsync();
    }
    co_await DisappearCoroutine(true);
}

}

template class engine::Registered<game::WindowEnterNameController>;
