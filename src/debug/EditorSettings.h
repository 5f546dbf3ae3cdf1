#pragma once

namespace game
{
/// Switches for making content. The built game has them fixed.
struct EditorSettings
{
    static constexpr bool LoadAllBundlesInEditor = false;
    static constexpr bool LoadFromLocalPathInEditor = false;
    /// The map pauses while the window is in the background.
    static constexpr bool PauseInUnfocusInEditor = true;
    /// The story goes on past its last released mission.
    static constexpr bool DisableMissionLimit = false;
    static constexpr bool EnableCloudSaving = true;
    /// Rewarded adverts have no caps or cool-downs.
    static constexpr bool DisableAdsLimit = false;
    static constexpr bool EnableExpectationSystem = false;
    static constexpr bool EnableServerData = true;
};
}
