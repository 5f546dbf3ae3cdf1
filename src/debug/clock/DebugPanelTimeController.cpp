/*
 * Lets testers shift the game's clock from a small panel. The step buttons meet in Move, which
 * adds to the static TimeController::offset and redraws both texts, while the update loop keeps
 * the running time fresh. Offset and switch are static, so they outlive the panel. Moving does not
 * write the save; ButtonSaveOnClick does.
 */
#include "debug/clock/DebugPanelTimeController.h"

#include "boot/resources/LoadManager.h"
#include "boot/resources/ResourceFolders.h"
#include "core/services/TimeController.h"
#include "engine/describe/Description.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "shop/rewards/ServerTime.h"
#include "ui/system/WindowManager.h"

#include <fmt/format.h>

#include <cstdlib>

namespace game
{
void DebugPanelTimeController::Describe(Description<DebugPanelTimeController>& d)
{
    d.Field("textCurrentOffset", &DebugPanelTimeController::textCurrentOffset);
    d.Field("textCurrentTime", &DebugPanelTimeController::textCurrentTime);
    d.Field("toggleDisabled", &DebugPanelTimeController::toggleDisabled);
    d.Operation("ButtonAddDayOnClick", &DebugPanelTimeController::ButtonAddDayOnClick);
    d.Operation("ButtonSubtractDayOnClick", &DebugPanelTimeController::ButtonSubtractDayOnClick);
    d.Operation("ButtonAddHourOnClick", &DebugPanelTimeController::ButtonAddHourOnClick);
    d.Operation("ButtonSubtractHourOnClick", &DebugPanelTimeController::ButtonSubtractHourOnClick);
    d.Operation("ButtonAddMinuteOnClick", &DebugPanelTimeController::ButtonAddMinuteOnClick);
    d.Operation("ButtonSubtractMinuteOnClick", &DebugPanelTimeController::ButtonSubtractMinuteOnClick);
    d.Operation("ButtonResetOnClick", &DebugPanelTimeController::ButtonResetOnClick);
    d.Operation("ButtonSaveOnClick", &DebugPanelTimeController::ButtonSaveOnClick);
    d.Operation("ButtonCloseOnClick", &DebugPanelTimeController::ButtonCloseOnClick);
}

Ref<DebugPanelTimeController> DebugPanelTimeController::Instantiate()
{
    const Ref<DebugPanelTimeController> source = LoadManager::instance()->LoadResource<DebugPanelTimeController>(
        ResourceFolders::GetPath(ResourceFolders::UI::debug(), "DebugTimeChange"));
    // The engine's function needs its full name here, as the plain one would find this class's own
    // Instantiate.
    return source ? engine::Instantiate(source) : nullptr;
}

std::string DebugPanelTimeController::FormatOffset(TimeSpan offset)
{
    // The sign is dropped before splitting, so that no part comes out negative: minus 1 day, 2
    // hours and 5 minutes reads "01d:02h:05m".
    const std::int64_t ticks = std::llabs(offset.ticks());
    const TimeSpan length(ticks);
    return fmt::format("{:02}d:{:02}h:{:02}m", length.days(), length.hours(), length.minutes());
}

std::string DebugPanelTimeController::FormatTime(const DateTime& time)
{
    // Hours 0 and 12 both leave 0 after the division and show as 12, told apart by AM and PM; 17
    // shows as 5 PM.
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", time.month(), time.day(), time.year(), hour, time.minute(), time.second(),
                       time.hour() < 12 ? "AM" : "PM");
}

void DebugPanelTimeController::OnWake()
{
    if (toggleDisabled)
    {
        // The toggle takes the present state before the listener joins, so that showing it is not
        // taken for a tester's change.
        toggleDisabled->SetIsOn(TimeController::disabled, false);
        toggleDisabled->onValueChanged.Add(this, [this](bool isOn) { ToggleDisabledOnValueChanged(isOn); });
    }
    // The build has no game server; from now on the moved clock answers for its time, so that the daily and
    // welcome-back gifts follow the moves as a player's would follow the days.
    ServerTime::fromDebugClock = true;
    RefreshOffset();
    KeepAcrossScenes(OwnerRef());
}

void DebugPanelTimeController::ToggleDisabledOnValueChanged(bool isOn)
{
    // The offset stays as it is; the shown time is redrawn at the next update.
    TimeController::disabled = isOn;
}

// Marks the touch as the interface's, naming this panel as the source. Without a window manager
// that is skipped, and the move or reset still goes ahead.
void DebugPanelTimeController::NoteTouchInsideInterface()
{
    if (const auto windows = WindowManager::instance())
        windows->SetIsTouchInsideUI(true, this);
}

// Steps add up, and the subtracting ones come in negated: a day forward and an hour back leave 23
// hours, shown as "00d:23h:00m".
void DebugPanelTimeController::Move(TimeSpan step)
{
    NoteTouchInsideInterface();
    TimeController::offset += step;
    RefreshOffset();
}

void DebugPanelTimeController::ButtonResetOnClick()
{
    NoteTouchInsideInterface();
    // Clears the move but not the disabled switch.
    TimeController::offset = TimeSpan();
    RefreshOffset();
}

void DebugPanelTimeController::ButtonSaveOnClick()
{
    TimeController::Save();
}

void DebugPanelTimeController::ButtonCloseOnClick()
{
    Destroy(OwnerRef());
}

void DebugPanelTimeController::RefreshOffset()
{
    if (textCurrentOffset)
        textCurrentOffset->text = FormatOffset(TimeController::offset);
    RefreshTime();
}

void DebugPanelTimeController::RefreshTime()
{
    if (textCurrentTime)
        textCurrentTime->text = FormatTime(TimeController::Now());
}

}

template class engine::Registered<game::DebugPanelTimeController>;
