#pragma once

#include "core/Game.h"

#include <algorithm>

namespace game
{

/// Makes its object one that shows only in the debug mode.
class DebugElement : public Component
{
public:
    void OnWake() override;
    void OnDestroy() override;
    void UpdateStatus();
};

/// The names of the cutscenes, timelines and moves that are running. A name may be there more than once.
class DebugModeCutscenesList
{
public:
    void Add(std::string item) { currentList.push_back(std::move(item)); }
    /// Removes the first that is equal.
    void Remove(const std::string& item);
    std::string ToString() const;

private:
    std::vector<std::string> currentList;
};

/// The switch that opens the testers' tools. Every run starts with it off.
class DebugMode
{
public:
    /// The switch is on, or this is a level-designer or sound-manager build.
    static bool enabled();
    /// Whether this is a release build, in which only the server's tester list can turn the switch on.
    static bool useRemoteDebug();
    /// Flips the switch; a release build first asks the tester list before it turns on.
    static Routine TryToSwitch();
    static void Switch();
    /// Errors, exceptions and assertions carry the game's frames of their stack; other lines none.
    static void SetDebugStackTraceLogType();

    static void AddListener(const Ref<DebugElement>& element);
    static void RemoveListener(const Ref<DebugElement>& element) { std::erase(listeners, element); }
    static void UpdateElements();

    static bool ShouldDownloadAllBundles() { return downloadAllBundles && enabled(); }
    static void SetIgnoreGameplayInput(bool status) { ignoreGameplayInput = status; }
    static bool GetIgnoreGameplayInput() { return ignoreGameplayInput && enabled(); }
    static DebugModeCutscenesList& cutscenesList() { return _cutscenesList; }

    static inline bool enableStatus = false;
    static inline bool downloadAllBundles = true;

private:
    static void OnRemoteDebugCallback(bool canTest);

    static inline bool ignoreGameplayInput = false;
    static inline std::vector<Ref<DebugElement>> listeners;
    static inline DebugModeCutscenesList _cutscenesList;
};

} // namespace game
