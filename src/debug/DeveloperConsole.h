#pragma once

#include "core/Game.h"

namespace game
{

class DebugBaseScreen;
class DebugBaseView;
class DebugInfoView;

/// The developer console of this game: the overlay's log page, which a development build brings forward, unfolded, as soon
/// as an error or an exception is logged. Closing it by hand (folding the panel or choosing another tab) is the tester's;
/// `Hide` puts back what the panel showed before it came forward.
class DeveloperConsole final : public Component
{
public:
    static void Describe(Description<DeveloperConsole>& d);

    void OnWake() override;
    void OnDestroy() override;
    void OnUpdate() override;

    /// It came forward for an error and still shows.
    static bool visible();
    static void Hide();

    /// Whether errors bring it forward: in a development build of the engine only.
    static bool opensOnErrors;

private:
    class Transport;

    void Open();
    void Close();

    Ref<DebugBaseScreen> logScreen;
    Ref<DebugBaseView> view;
    Ref<DebugInfoView> panel;
    std::shared_ptr<Transport> transport;
    bool errorArrived = false;
    bool opened = false;
    bool wasUnfolded = false;
    Ref<DebugBaseScreen> previousScreen;

    static inline Ref<DeveloperConsole> current;
};

/// Lets the developer console come forward the first time, and once it has been closed, closes each later opening in the
/// frame that it opens.
class DebugConsoleCloser final : public Component
{
public:
    void OnUpdate() override;

private:
    bool prevDeveloperConsoleVisible = false;
    bool shouldClose = false;
};

}
