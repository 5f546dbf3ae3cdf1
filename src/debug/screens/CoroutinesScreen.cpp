/*
 * Shows the tracked coroutines as a list of panels, each with a label and a stop button.
 * CoroutinesScreen builds the list from CoroutineManager when it is enabled and, while auto
 * refresh is on, follows the manager's added and removed events. spawnedPanels maps a host to
 * pairs of routine and panel, which is how a removed routine finds its panel. A panel refreshes
 * its own label through UpdateManager and destroys itself once its host is gone, so a stored panel
 * reference may be empty and is checked before use.
 */
#include "debug/screens/CoroutinesScreen.h"

#include "boot/resources/LoadManager.h"
#include "core/frame/CoroutineManager.h"
#include "core/frame/UpdateManager.h"
#include "core/log/Logger.h"
#include "engine/describe/Description.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"

#include <fmt/format.h>

namespace game
{
namespace
{
// Both kinds of panel load the resource of this name and differ only in the component they ask
// for.
constexpr const char* panelTemplate = "DebugRunningCoroutinePanel";

template <class Panel>
Ref<Panel> LoadPanelTemplate()
{
    return LoadManager::instance()->LoadResource<Panel>(LoadSettings::FirstRun(panelTemplate));
}
}

void DebugRunningCoroutineBasePanel::Describe(Description<DebugRunningCoroutineBasePanel>& d)
{
    d.Field("textName", &DebugRunningCoroutineBasePanel::textName);
    d.Field("buttonStop", &DebugRunningCoroutineBasePanel::buttonStop);
}

void DebugRunningCoroutineBasePanel::OnStart()
{
    // The listener is registered under this, the key by which OnDestroy removes it again. The
    // click ends up in the derived panel's own ButtonStopOnClick.
    if (buttonStop)
        buttonStop->onClick.Add(this, [this] { ButtonStopOnClick(); });
}

void DebugRunningCoroutineBasePanel::OnDestroy()
{
    if (buttonStop)
        buttonStop->onClick.Remove(this);
}

void DebugRunningCoroutinePanel::Describe(Description<DebugRunningCoroutinePanel>& d)
{
    d.Inherit<DebugRunningCoroutineBasePanel>();
}

Ref<DebugRunningCoroutinePanel> DebugRunningCoroutinePanel::GetPrefab()
{
    return LoadPanelTemplate<DebugRunningCoroutinePanel>();
}

// A missing host counts as inactive and gets an empty name. The format is picked at run time, so
// the compiler does not check it: a bad placeholder in either format throws when a label is made.
std::string DebugRunningCoroutinePanel::GetFormattedName(const Ref<Component>& host, const ITrackedCoroutine& routine)
{
    const bool active = host && host->Owner().ActiveInHierarchy();
    const std::string hostName = host ? host->Owner().Name() : "";
    return fmt::format(fmt::runtime(active ? nameFormat : nameNonActiveFormat), hostName, routine.GetName());
}

void DebugRunningCoroutinePanel::OnStart()
{
    DebugRunningCoroutineBasePanel::OnStart();
    UpdateManager::instance()->AddObserver(this, framesToPass);
}

void DebugRunningCoroutinePanel::OnDestroy()
{
    // Must pass the same key as AddObserver in OnStart. The steps are undone in reverse order, the
    // base class last.
    UpdateManager::instance()->RemoveObserver(this, framesToPass);
    DebugRunningCoroutineBasePanel::OnDestroy();
}

void DebugRunningCoroutinePanel::LoadInfo(const Ref<Component>& routineHost, const TrackedCoroutine& routine)
{
    // Without a routine there is nothing to show or stop, so the panel removes itself and its
    // members stay unset.
    if (!routine)
    {
        Logger::LogError("trackedCoroutine is null");
        Destroy(OwnerRef());
        return;
    }
    host = routineHost;
    trackedCoroutine = routine;
    UpdateTextName();
}

void DebugRunningCoroutinePanel::UpdateTextName()
{
    if (textName)
        textName->text = GetFormattedName(host, trackedCoroutine);
}

const std::string& DebugRunningCoroutinePanel::shownName() const
{
    // The method returns a reference, so the empty answer has to outlive the call.
    static const std::string none;
    return textName ? textName->text : none;
}

void DebugRunningCoroutinePanel::UpdateByObservable(int key, float)
{
    // The key is the one given to AddObserver; calls made for any other are ignored.
    if (key != framesToPass || !OwnerRef())
        return;
    // Only the host is checked here. The panel of a routine that ended on a living host is removed
    // by the screen, in OnRoutineRemoved. Renewing the label also shows when the host has become
    // active or inactive.
    if (!host)
        Destroy(OwnerRef());
    else
        UpdateTextName();
}

void DebugRunningCoroutinePanel::ButtonStopOnClick()
{
    if (!trackedCoroutine)
    {
        Logger::LogError("trackedCoroutine is null");
        Destroy(OwnerRef());
        return;
    }
    // The panel stays for now: the screen destroys it when the manager reports the removal, which
    // it hears of only while subscribed.
    trackedCoroutine.Stop(false);
}

void DebugRunningCoroutineSceneObjectPanel::Describe(Description<DebugRunningCoroutineSceneObjectPanel>& d)
{
    d.Inherit<DebugRunningCoroutineBasePanel>();
}

Ref<DebugRunningCoroutineSceneObjectPanel> DebugRunningCoroutineSceneObjectPanel::GetPrefab()
{
    return LoadPanelTemplate<DebugRunningCoroutineSceneObjectPanel>();
}

void DebugRunningCoroutineSceneObjectPanel::LoadInfo(const Ref<Component>& routineHost)
{
    if (!routineHost)
    {
        Logger::LogError("host is null");
        Destroy(OwnerRef());
        return;
    }
    host = routineHost;
    if (textName)
        textName->text = host->Owner().Name();
}

void DebugRunningCoroutineSceneObjectPanel::ButtonStopOnClick()
{
    if (!host)
    {
        Logger::LogError("host is null");
        Destroy(OwnerRef());
        return;
    }
    // The entry is taken out of the map before anything is stopped, so the loop runs over a list
    // that only this method holds, and changes to the map during a stop can't disturb it. A second
    // click finds no entry and does nothing.
    const auto entry = CoroutineManager::SceneObjectsCoroutines.extract(host);
    if (!entry)
        return;
    for (const TrackedCoroutine& routine : entry.mapped())
        if (routine)
            routine.Stop(false);
}

void CoroutinesScreen::Describe(Description<CoroutinesScreen>& d)
{
    d.Inherit<DebugBaseScreen>();
    d.Field("containerForPanels", &CoroutinesScreen::containerForPanels);
    d.Field("toggleAutoRefresh", &CoroutinesScreen::toggleAutoRefresh);
    d.Field("toggleFullNames", &CoroutinesScreen::toggleFullNames);
}

void CoroutinesScreen::OnStart()
{
    if (toggleFullNames)
    {
        // The toggle takes over the manager's setting before the listener is added, so showing the
        // current value does not count as a change by the user.
        toggleFullNames->SetIsOn(CoroutineManager::FullNames, false);
        toggleFullNames->onValueChanged.Add(this, [this](bool isOn) { ToggleFullNamesOnValueChanged(isOn); });
    }
    if (toggleAutoRefresh)
        toggleAutoRefresh->onValueChanged.Add(this, [this](bool isOn) { ToggleAutoRefreshOnValueChanged(isOn); });
}

void CoroutinesScreen::OnDestroy()
{
    for (const auto& toggle : {toggleFullNames, toggleAutoRefresh})
        if (toggle)
            toggle->onValueChanged.Remove(this);
}

void CoroutinesScreen::OnEnable()
{
    // The list is filled even with auto refresh off; it then stays as it was at this moment. The
    // toggle's state is read directly, because a toggle that is already on sends no change.
    CreatePanelsForCurrentCoroutines();
    if (toggleAutoRefresh && toggleAutoRefresh->isOn())
        SubscribeToEvents();
}

void CoroutinesScreen::OnDisable()
{
    // Events are cut off first, so that none can add a panel while the list is being taken down.
    UnsubscribeFromEvents();
    DestroyAllPanels();
}

void CoroutinesScreen::ToggleFullNamesOnValueChanged(bool isOn)
{
    CoroutineManager::FullNames = isOn;
}

void CoroutinesScreen::ToggleAutoRefreshOnValueChanged(bool isOn)
{
    // Switching off leaves the present panels on the screen. Switching on rebuilds them, since
    // routines may have come and gone unnoticed in the meantime.
    UnsubscribeFromEvents();
    if (!isOn)
        return;
    DestroyAllPanels();
    CreatePanelsForCurrentCoroutines();
    SubscribeToEvents();
}

void CoroutinesScreen::SubscribeToEvents()
{
    // Guards against a double subscription, which would create two panels for each new routine.
    if (!subscriptions.empty())
        return;
    subscriptions.push_back(CoroutineManager::RunningCoroutinesAdded.Subscribe(
        [this](const Ref<Component>& host, const TrackedCoroutine& routine) { CreatePanelForCoroutine(host, routine); }));
    subscriptions.push_back(CoroutineManager::RunningCoroutinesRemoved.Subscribe(
        [this](const Ref<Component>& host, const TrackedCoroutine& routine) { OnRoutineRemoved(host, routine); }));
}

void CoroutinesScreen::UnsubscribeFromEvents()
{
    subscriptions.clear();
}

void CoroutinesScreen::CreatePanelsForCurrentCoroutines()
{
    // A copy: a panel's start may end a routine.
    const auto running = CoroutineManager::SceneObjectsCoroutines;
    for (const auto& [host, routines] : running)
        for (const TrackedCoroutine& routine : routines)
            if (routine)
                CreatePanelForCoroutine(host, routine);
}

void CoroutinesScreen::CreatePanelForCoroutine(const Ref<Component>& host, const TrackedCoroutine& routine)
{
    // Either the template or the container may be missing; the routine then simply gets no panel.
    const auto source = DebugRunningCoroutinePanel::GetPrefab();
    if (!source || !containerForPanels)
        return;
    const auto panel = Instantiate(source, containerForPanels->OwnerRef());
    panel->LoadInfo(host, routine);
    // Creates the host's list on its first routine. The search below compares only the routine in
    // each pair.
    auto& hostPanels = spawnedPanels[host];
    const auto stored = std::ranges::find(hostPanels, routine, &HostPanels::value_type::first);
    if (stored != hostPanels.end())
        stored->second = panel;
    else
        hostPanels.emplace_back(routine, panel);
}

void CoroutinesScreen::OnRoutineRemoved(const Ref<Component>& host, const TrackedCoroutine& routine)
{
    const auto entry = spawnedPanels.find(host);
    // Not every removed routine has a panel: none is stored if the template could not be loaded,
    // for example.
    if (entry == spawnedPanels.end())
        return;
    auto& hostPanels = entry->second;
    const auto stored = std::ranges::find(hostPanels, routine, &HostPanels::value_type::first);
    if (stored == hostPanels.end())
        return;
    if (stored->second)
        Destroy(stored->second->OwnerRef());
    // Only the pair goes. The host keeps its entry, even with an empty list, until
    // DestroyAllPanels clears the map.
    hostPanels.erase(stored);
}

void CoroutinesScreen::DestroyAllPanels()
{
    for (auto& [host, hostPanels] : spawnedPanels)
    {
        for (const auto& [routine, panel] : hostPanels)
            if (panel)
                Destroy(panel->OwnerRef());
        hostPanels.clear();
    }
    spawnedPanels.clear();
}

// Collects the panels that still exist, so the result can be shorter than the number of stored
// pairs.
std::vector<Ref<DebugRunningCoroutinePanel>> CoroutinesScreen::panels() const
{
    std::vector<Ref<DebugRunningCoroutinePanel>> shown;
    for (const auto& [host, hostPanels] : spawnedPanels)
        for (const auto& [routine, panel] : hostPanels)
            if (panel)
                shown.push_back(panel);
    return shown;
}

}

// The base panel is not registered itself; the two derived kinds take over its fields with Inherit
// in their Describe.
template class engine::Registered<game::DebugRunningCoroutinePanel>;
template class engine::Registered<game::DebugRunningCoroutineSceneObjectPanel>;
template class engine::Registered<game::CoroutinesScreen>;
