/*
 * Brings the overlay's log page forward after an error and puts the earlier page back on Hide. The
 * log transport only sets errorArrived; the next OnUpdate acts on it, and Open records what Close
 * must later restore. DebugConsoleCloser polls visible() and calls Hide when the console opens
 * again.
 */
#include "debug/DeveloperConsole.h"

#include "core/log/Logger.h"
#include "debug/DebugViews.h"
#include "engine/describe/Description.h"

namespace game
{

#ifdef NDEBUG
bool DeveloperConsole::opensOnErrors = false;
#else
bool DeveloperConsole::opensOnErrors = true;
#endif

/// Notes an error for the next step: the console does not move the overlay inside a call that logs.
class DeveloperConsole::Transport final : public ILogTransport
{
public:
    explicit Transport(Ref<DeveloperConsole> console) : console(std::move(console)) {}
    void Log(LogLevel logLevel, const std::string&, const std::string&) override
    {
        if (console && logLevel >= LogLevel::Error)
            console->errorArrived = true;
    }

private:
    Ref<DeveloperConsole> console;
};

void DeveloperConsole::Describe(Description<DeveloperConsole>& d)
{
    d.Field("logScreen", &DeveloperConsole::logScreen);
    d.Field("view", &DeveloperConsole::view);
    d.Field("panel", &DeveloperConsole::panel);
}

void DeveloperConsole::OnWake()
{
    current = this;
    transport = std::make_shared<Transport>(this);
    Logger::RegisterLogTransport(transport);
}

void DeveloperConsole::OnDestroy()
{
    // The member is emptied as the transport is unregistered, so a second call does nothing.
    if (transport)
        Logger::UnregisterLogTransport(std::exchange(transport, nullptr));
}

void DeveloperConsole::OnUpdate()
{
    // Closed by hand: a later opening of the log page by the tester is no longer the console's.
    if (opened && !(logScreen && logScreen->Owner().ActiveInHierarchy()))
        opened = false;
    // The flag is cleared even where opensOnErrors is false, and several errors between two
    // updates cause one opening.
    if (std::exchange(errorArrived, false) && opensOnErrors)
        Open();
}

bool DeveloperConsole::visible()
{
    return current && current->opened && current->logScreen && current->logScreen->Owner().ActiveInHierarchy();
}

void DeveloperConsole::Hide()
{
    if (current)
        current->Close();
}

void DeveloperConsole::Open()
{
    if (opened || !logScreen || !view || !panel)
        return;
    // Both are read before Unhide and Activate change them; read later, they would record the
    // console's own state and Close would restore nothing.
    wasUnfolded = panel->isUnfolded();
    previousScreen = view->activeScreen();
    panel->Unhide();
    view->Activate(logScreen);
    opened = true;
}

void DeveloperConsole::Close()
{
    if (!std::exchange(opened, false))
        return;
    if (view && previousScreen)
        view->Activate(previousScreen);
    if (panel && !wasUnfolded)
        panel->Hide();
}

void DebugConsoleCloser::OnUpdate()
{
    const bool consoleVisible = DeveloperConsole::visible();
    // prevDeveloperConsoleVisible stays true once the console has been seen. Updates that find it
    // hidden, shown, hidden therefore set shouldClose only at the third, and the next one that
    // finds it shown calls Hide.
    if (consoleVisible || !prevDeveloperConsoleVisible)
        prevDeveloperConsoleVisible = consoleVisible;
    else
        shouldClose = true;
    if (consoleVisible && shouldClose)
        DeveloperConsole::Hide();
}

}

template class engine::Registered<game::DeveloperConsole>;
template class engine::Registered<game::DebugConsoleCloser>;
