#pragma once

#include "engine/base/Signal.h"

#include <filesystem>
#include <string>

namespace engine
{
enum class RuntimePlatform
{
    OSXEditor,
    OSXPlayer,
    WindowsPlayer,
    WindowsEditor,
    IPhonePlayer,
    Android,
    LinuxPlayer
};

/// The running program: where its files are, and its dealings with the system around it.
class Application
{
public:
    /// The player's files: $XDG_DATA_HOME/lumenfold, by default under ~/.local/share. The folder exists.
    static std::filesystem::path persistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& folder);
    /// What ships with the build: the folder "data" beside the executable.
    static std::filesystem::path dataPath();
    static void SetDataPath(const std::filesystem::path& folder);

    static RuntimePlatform platform() { return RuntimePlatform::LinuxPlayer; }
    static std::string platformName() { return "LinuxPlayer"; }

    /// Asks the main loop to end after this step.
    static void Quit();
    static bool isQuitting();
    /// While a copy of the result exists, a game that is quitting goes on stepping: a running save holds one.
    [[nodiscard]] static std::shared_ptr<void> HoldQuit();
    static bool isQuitHeld();
    /// Raised by the main loop after its last step.
    static Signal<>& OnQuit();

    static bool isFocused();
    /// Called by the window as it gains and loses the keyboard.
    static void SetFocused(bool focused);
    static Signal<bool>& OnFocusChanged();

    /// Hands an http, https or mailto link to the system, without a shell. False when nothing took it.
    static bool OpenURL(const std::string& url);
    static std::string clipboard();
    static void SetClipboard(const std::string& text);

    /// Connects links, the clipboard, the network and sound to the real system. Until then all four are silent:
    /// links go nowhere, the clipboard is private, only file:// requests succeed and nothing is heard.
    static void UseRealBackends();
    /// Ends transfers, closes the sound device and goes back to the silent forms.
    static void UseSilentBackends();
    /// The last link that was asked for, opened or not.
    static const std::string& lastOpenedURL();
};
}
