/*
 * Keeps the debug mode's state and passes a change on to the overlay, the registered elements, the
 * analytics and the log settings. Elements join the list when they wake and take the current state
 * at once; later switches reach them through the list. Switching on may first need a remote
 * permission, whose answer comes back through a callback that does the actual switch.
 */
#include "debug/DebugMode.h"

#include "boot/start/GameBuildConfig.h"
#include "core/log/Logger.h"
#include "debug/DebugCanvasController.h"
#include "engine/describe/Description.h"
#include "server/RemoteDebugEnabler.h"
#include "services/UniversalAnalyticsController.h"

#include <fmt/format.h>

namespace game
{
namespace
{
#ifdef NDEBUG
constexpr bool isDevelopmentBuild = false;
#else
constexpr bool isDevelopmentBuild = true;
#endif

/// Testers' logs go to the server unasked, nobody else's.
const bool allowsSendingTheLog = (Logger::SetSendingAllowed(&DebugMode::enabled), true);
}

void DebugElement::OnWake()
{
    // Joining comes before the status update, which may deactivate the owner: the element stays in
    // the list, so a later switch can activate it again.
    DebugMode::AddListener(this);
    UpdateStatus();
}

void DebugElement::OnDestroy()
{
    DebugMode::RemoveListener(this);
}

void DebugElement::UpdateStatus()
{
    Owner().SetActive(DebugMode::enabled());
}

void DebugModeCutscenesList::Remove(const std::string& item)
{
    // Takes out the first match only, so a name listed twice stays once; an absent name changes
    // nothing.
    if (const auto first = std::ranges::find(currentList, item); first != currentList.end())
        currentList.erase(first);
}

std::string DebugModeCutscenesList::ToString() const
{
    return fmt::format("{}", fmt::join(currentList, ", "));
}

bool DebugMode::enabled()
{
    // The level designer and sound manager builds count as enabled whatever the switch says.
    return enableStatus || GameBuildConfig::instance()->LevelDesignerBuild || GameBuildConfig::instance()->SoundManagerBuild;
}

bool DebugMode::useRemoteDebug()
{
    const auto& build = GameBuildConfig::instance();
    return !(isDevelopmentBuild || build->DebugBuild || build->LevelDesignerBuild || build->SoundManagerBuild);
}

Routine DebugMode::TryToSwitch()
{
    // Permission is asked only on the way in: a mode that is already enabled switches without it.
    if (useRemoteDebug() && !enabled())
        co_await RemoteDebugEnabler::TryToEnableRemoteDebug(OnRemoteDebugCallback);
    else
        Switch();
}

// A refusal leaves the state as it was.
void DebugMode::OnRemoteDebugCallback(bool canTest)
{
    if (canTest)
        Switch();
}

void DebugMode::Switch()
{
    // The flag must flip first, because the elements read it through enabled() when they update.
    enableStatus = !enableStatus;
    DebugCanvasController::SetEnabled(enableStatus);
    UpdateElements();
    // The analytics fall silent in the debug mode, and start again without it.
    UniversalAnalyticsController::instance().Init();
    // Switching off leaves the stack traces as they are.
    if (enableStatus)
        SetDebugStackTraceLogType();
}

void DebugMode::SetDebugStackTraceLogType()
{
    Logger::SetStackTraceLogType(LogType::Log, StackTraceLogType::None);
    Logger::SetStackTraceLogType(LogType::Warning, StackTraceLogType::None);
    Logger::SetStackTraceLogType(LogType::Error, StackTraceLogType::ScriptOnly);
    Logger::SetStackTraceLogType(LogType::Exception, StackTraceLogType::ScriptOnly);
    Logger::SetStackTraceLogType(LogType::Assert, StackTraceLogType::ScriptOnly);
}

void DebugMode::AddListener(const Ref<DebugElement>& element)
{
    // Null and already listed elements are ignored, so waking twice does not lead to two updates
    // per switch.
    if (element && std::ranges::count(listeners, element) == 0)
        listeners.push_back(element);
}

void DebugMode::UpdateElements()
{
    // Goes over a copy, since activating or deactivating owners may add or remove listeners, which
    // would invalidate iterators into the list itself.
    for (const auto& element : std::vector(listeners))
        if (element)
            element->UpdateStatus();
}
}

template class engine::Registered<game::DebugElement>;
