#pragma once

namespace engine
{
class Routine;
}

namespace game
{

/// The switch that opens the testers' tools. Every run starts with it off.
class DebugMode
{
public:
    /// The switch is on, or this is a level-designer or sound-manager build.
    static bool enabled();
    /// Flips the switch; a release build first asks the tester list before it turns on.
    static engine::Routine TryToSwitch();
    static void Switch();

    static bool ShouldDownloadAllBundles() { return downloadAllBundles && enabled(); }
    static void SetIgnoreGameplayInput(bool status) { ignoreGameplayInput = status; }
    static bool GetIgnoreGameplayInput() { return ignoreGameplayInput && enabled(); }

    static inline bool enableStatus = false;
    static inline bool downloadAllBundles = true;

private:
    static inline bool ignoreGameplayInput = false;
};

} // namespace game
