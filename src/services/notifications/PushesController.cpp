/*
 * Keeps a saved on/off flag together with the label and icon that mirror it. Starting reads the
 * flag and resolves the two child objects, a tap flips and saves it, and both paths end by
 * redrawing from isOn.
 */
#include "services/notifications/PushesController.h"

#include "engine/describe/Description.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"
#include "state/GameState.h"

namespace game
{
namespace
{
constexpr const char* pushVariable = "pushEnable";
}

void PushesController::Describe(Description<PushesController>& d)
{
    d.Field("text", &PushesController::text);
    d.Field("offIcon", &PushesController::offIcon);
    d.Operation("Tap", &PushesController::Tap);
}

void PushesController::OnStart()
{
    isOn = GameState::GetGlobalVariable(pushVariable);
    // References already set through the described fields win. The search by name is a fallback,
    // and a child that is not found leaves the reference null, which the Change methods accept.
    if (!text)
        if (const auto child = Owner().Find("Text"))
            text = child->GetComponent<Text>();
    if (!offIcon)
        offIcon = Owner().Find("Icon/Off");
    ChangeText();
    ChangeIcon();
}

void PushesController::Tap()
{
    isOn = !isOn;
    GameState::SetGlobalVariable(pushVariable, isOn);
    GameState::SaveAsync();
    ChangeText();
    ChangeIcon();
}

void PushesController::ChangeText()
{
    if (auto& locale = LocaleController::instance(); text)
        text->text = locale.GetLabel("pushes") + " " + locale.GetLabel(isOn ? "on" : "off") + ".";
}

void PushesController::ChangeIcon()
{
    if (offIcon)
        offIcon->SetActive(!isOn);
}

void NotificationManager::OnStart()
{
    Destroy(OwnerRef());
}
}

template class engine::Registered<game::PushesController>;
template class engine::Registered<game::NotificationManager>;
