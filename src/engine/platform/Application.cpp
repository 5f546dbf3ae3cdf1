#include "engine/platform/Application.h"

#include "engine/audio/AudioBackend.h"
#include "engine/platform/Http.h"
#include "engine/video/VideoBackend.h"

#include <SDL.h>
#include <cstdlib>

namespace engine
{
namespace
{
struct ApplicationState
{
    std::filesystem::path persistentDataPath;
    std::filesystem::path dataPath;
    bool quitting = false;
    // The state keeps one reference itself; copies given out by HoldQuit raise the count above it.
    std::shared_ptr<void> quitHold = std::make_shared<char>();
    Signal<> quit;
    bool focused = true;
    Signal<bool> focusChanged;
    bool realBackends = false;
    std::string privateClipboard;
    std::string lastOpenedURL;
};

ApplicationState& TheApplication()
{
    // Built on the first call, so it is ready even for code that runs during static
    // initialisation.
    static ApplicationState state;
    return state;
}

std::filesystem::path UserDataHome()
{
    // An empty or relative value is passed over. With it unset and HOME at /home/me, the result is
    // /home/me/.local/share.
    if (const char* configured = std::getenv("XDG_DATA_HOME"); configured && *configured == '/')
        return configured;
    const char* home = std::getenv("HOME");
    return std::filesystem::absolute(home && *home ? home : ".") / ".local/share";
}

// Takes ownership of a string that SDL allocated: it is copied, then freed with SDL's own
// function. Null becomes an empty string.
std::string TakeSdlText(char* text)
{
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}
}

std::filesystem::path Application::persistentDataPath()
{
    // Setting a path before the first call keeps the default folder from being created.
    if (TheApplication().persistentDataPath.empty())
        SetPersistentDataPath(UserDataHome() / "lumenfold");
    return TheApplication().persistentDataPath;
}

void Application::SetPersistentDataPath(const std::filesystem::path& folder)
{
    // A folder that cannot be made is reported by the first write into it.
    std::error_code ignored;
    // The error code overload reports failure without throwing.
    std::filesystem::create_directories(folder, ignored);
    TheApplication().persistentDataPath = std::filesystem::absolute(folder);
}

std::filesystem::path Application::dataPath()
{
    // SDL's base path ends with a separator, so the name is simply appended; if SDL gives null,
    // "data" is taken from the working directory.
    if (TheApplication().dataPath.empty())
        SetDataPath(TakeSdlText(SDL_GetBasePath()) + "data");
    return TheApplication().dataPath;
}

void Application::SetDataPath(const std::filesystem::path& folder)
{
    TheApplication().dataPath = std::filesystem::absolute(folder);
}

void Application::Quit()
{
    TheApplication().quitting = true;
}

bool Application::isQuitting()
{
    return TheApplication().quitting;
}

std::shared_ptr<void> Application::HoldQuit()
{
    return TheApplication().quitHold;
}

bool Application::isQuitHeld()
{
    // One outstanding copy makes the count 2; once the last is gone it is back to 1 and nothing
    // holds the quit.
    return TheApplication().quitHold.use_count() > 1;
}

Signal<>& Application::OnQuit()
{
    return TheApplication().quit;
}

bool Application::isFocused()
{
    return TheApplication().focused;
}

void Application::SetFocused(bool focused)
{
    // The new value is stored before the signal is raised, so listeners that ask isFocused see it;
    // a repeated value raises nothing.
    if (std::exchange(TheApplication().focused, focused) != focused)
        OnFocusChanged()(focused);
}

Signal<bool>& Application::OnFocusChanged()
{
    return TheApplication().focusChanged;
}

bool Application::OpenURL(const std::string& url)
{
    // Recorded before the checks, so refused links and those asked for under silent backends can
    // be read back too.
    TheApplication().lastOpenedURL = url;
    const bool isLink = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    return isLink && TheApplication().realBackends && SDL_OpenURL(url.c_str()) == 0;
}

const std::string& Application::lastOpenedURL()
{
    return TheApplication().lastOpenedURL;
}

std::string Application::clipboard()
{
    // The private text and the system clipboard are separate, and switching backends copies
    // nothing between them.
    return TheApplication().realBackends ? TakeSdlText(SDL_GetClipboardText()) : TheApplication().privateClipboard;
}

void Application::SetClipboard(const std::string& text)
{
    if (TheApplication().realBackends)
        SDL_SetClipboardText(text.c_str());
    else
        TheApplication().privateClipboard = text;
}

void Application::UseRealBackends()
{
    TheApplication().realBackends = true;
    HttpBackend::Install(HttpBackend::MakeReal());
    AudioBackend::Install(AudioBackend::MakeReal());
    VideoBackend::Install(VideoBackend::MakeReal());
}

void Application::UseSilentBackends()
{
    TheApplication().realBackends = false;
    HttpBackend::Install(nullptr);
    AudioBackend::Install(nullptr);
    VideoBackend::Install(nullptr);
}
}
