#pragma once

#include "core/frame/IObserverModified.h"
#include "core/frame/TrackedCoroutine.h"
#include "debug/DebugViews.h"

namespace engine
{
class Toggle;
class Button;
}

namespace game
{

/// A row of the routines page, with the button that stops what it shows.
class DebugRunningCoroutineBasePanel : public Component
{
public:
    static void Describe(Description<DebugRunningCoroutineBasePanel>& d);

    void OnStart() override;
    void OnDestroy() override;
    virtual void ButtonStopOnClick() = 0;

protected:
    Ref<Text> textName;
    Ref<Button> buttonStop;
};

/// One running routine, named after its host, which it follows.
class DebugRunningCoroutinePanel final : public DebugRunningCoroutineBasePanel, public IObserverModified<int>
{
public:
    static constexpr int framesToPass = 30;
    static constexpr const char* nameFormat = "{} > {}";
    static constexpr const char* nameNonActiveFormat = "{} [Disabled] > {}";

    static void Describe(Description<DebugRunningCoroutinePanel>& d);
    static Ref<DebugRunningCoroutinePanel> GetPrefab();
    static std::string GetFormattedName(const Ref<Component>& host, const ITrackedCoroutine& routine);

    void OnStart() override;
    void OnDestroy() override;
    void LoadInfo(const Ref<Component>& host, const TrackedCoroutine& routine);
    void UpdateTextName();
    void UpdateByObservable(int key, float deltaTime) override;
    /// Stops the routine; the row goes when the routine manager tells of its end, or with the host.
    void ButtonStopOnClick() override;

    const std::string& shownName() const;

private:
    TrackedCoroutine trackedCoroutine;
    Ref<Component> host;
};

/// Every routine of one host, which its button stops together.
class DebugRunningCoroutineSceneObjectPanel final : public DebugRunningCoroutineBasePanel
{
public:
    static void Describe(Description<DebugRunningCoroutineSceneObjectPanel>& d);
    static Ref<DebugRunningCoroutineSceneObjectPanel> GetPrefab();

    void LoadInfo(const Ref<Component>& host);
    void ButtonStopOnClick() override;

private:
    Ref<Component> host;
};

/// The overlay's page of the routines that run now, host by host, each with a button that stops it.
class CoroutinesScreen final : public DebugBaseScreen
{
public:
    static void Describe(Description<CoroutinesScreen>& d);

    void OnStart() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    void ToggleFullNamesOnValueChanged(bool isOn);
    /// Off freezes the list; on builds it again from what runs.
    void ToggleAutoRefreshOnValueChanged(bool isOn);
    void CreatePanelsForCurrentCoroutines();
    void CreatePanelForCoroutine(const Ref<Component>& host, const TrackedCoroutine& routine);
    void DestroyAllPanels();

    /// The rows shown, in the order of their hosts.
    std::vector<Ref<DebugRunningCoroutinePanel>> panels() const;

private:
    using HostPanels = std::vector<std::pair<TrackedCoroutine, Ref<DebugRunningCoroutinePanel>>>;

    void SubscribeToEvents();
    void UnsubscribeFromEvents();
    void OnRoutineRemoved(const Ref<Component>& host, const TrackedCoroutine& routine);

    Ref<RectTransform> containerForPanels;
    Ref<Toggle> toggleAutoRefresh;
    Ref<Toggle> toggleFullNames;
    std::map<Ref<Component>, HostPanels> spawnedPanels;
    std::vector<Subscription> subscriptions;
};

}
