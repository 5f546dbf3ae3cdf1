/*
 * Shows or hides a group of level-only controls as the active scene changes, and passes the
 * toggle's state on to the static `TurnsRecorderController::repeatReplay`.
 */
#include "debug/widgets/MatchThreeElements.h"

#include "boot/loading/NavigationController.h"
#include "boot/loading/SceneNames.h"
#include "debug/replay/TurnsRecorderController.h"
#include "engine/describe/Description.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Toggle.h"

namespace game
{

void MatchThreeElements::Describe(Description<MatchThreeElements>& d)
{
    d.Field("toggleRepeatReplay", &MatchThreeElements::toggleRepeatReplay);
    d.Operation("SaveTurnsRecords", &MatchThreeElements::SaveTurnsRecords);
}

void MatchThreeElements::OnWake()
{
    Scenes::OnActiveChanged().Add(this, [this] { CheckAndSetActive(Scenes::Active().Name()); });
    // The event reports only later changes, so the scene that is already active is checked by
    // hand.
    CheckAndSetActive(Scenes::Active().Name());
}

void MatchThreeElements::OnStart()
{
    if (!toggleRepeatReplay)
        return;
    // Copies the toggle's initial state, since the handler below hears only of changes.
    TurnsRecorderController::repeatReplay = toggleRepeatReplay->isOn();
    toggleRepeatReplay->onValueChanged.Add(this, [](bool isOn) { TurnsRecorderController::repeatReplay = isOn; });
}

void MatchThreeElements::CheckAndSetActive(const std::string& sceneName)
{
    const bool isLevel = sceneName == SceneNames::level;
    // The toggle needs both a level and a running replay; the rest of the group needs only the
    // level.
    if (toggleRepeatReplay)
        toggleRepeatReplay->Owner().SetActive(isLevel && NavigationController::isReplaying);
    Owner().SetActive(isLevel);
}

void MatchThreeElements::SaveTurnsRecords()
{
    TurnsRecorderController::instance()->SaveToFile();
}

}

template class engine::Registered<game::MatchThreeElements>;
