#pragma once

#include "core/Game.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"

namespace engine
{
class Toggle;
class Button;
}

namespace game
{

/// The testers' clock: moves the game's time by days, hours and minutes, switches the move off, and keeps it in the save.
/// Several may be open; they all move the one clock.
class DebugPanelTimeController final : public Component
{
public:
    static void Describe(Description<DebugPanelTimeController>& d);
    /// A new panel at the top of the scene, or none without its template.
    static Ref<DebugPanelTimeController> Instantiate();
    /// "dd\d\:hh\h\:mm\m", without a sign.
    static std::string FormatOffset(TimeSpan offset);
    /// The general date and time of the game's culture, English: "12/29/2026 5:56:05 PM".
    static std::string FormatTime(const DateTime& time);

    void OnWake() override;
    void OnUpdate() override { RefreshTime(); }

    void ToggleDisabledOnValueChanged(bool isOn);
    void ButtonAddDayOnClick() { Move(TimeSpan(1, 0, 0, 0)); }
    void ButtonSubtractDayOnClick() { Move(-TimeSpan(1, 0, 0, 0)); }
    void ButtonAddHourOnClick() { Move(TimeSpan(1, 0, 0)); }
    void ButtonSubtractHourOnClick() { Move(-TimeSpan(1, 0, 0)); }
    void ButtonAddMinuteOnClick() { Move(TimeSpan(0, 1, 0)); }
    void ButtonSubtractMinuteOnClick() { Move(-TimeSpan(0, 1, 0)); }
    void ButtonResetOnClick();
    /// Only once a save is loaded.
    void ButtonSaveOnClick();
    void ButtonCloseOnClick();

    void RefreshOffset();
    void RefreshTime();

private:
    void Move(TimeSpan step);
    void NoteTouchInsideInterface();

    Ref<Text> textCurrentOffset;
    Ref<Text> textCurrentTime;
    Ref<Toggle> toggleDisabled;
};

}
