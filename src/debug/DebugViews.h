#pragma once

#include "core/Game.h"

namespace game
{

class SwitcherButton;

/// A component of a debug screen that has to be set up even while its tab is not chosen.
class IInitable
{
public:
    virtual ~IInitable() = default;
    virtual void Init() = 0;
};

/// One tab's page of the testers' overlay.
class DebugBaseScreen : public Component
{
public:
    static void Describe(Description<DebugBaseScreen>& d);

    /// It covers the board, which then takes no touches.
    bool lockGameplayInput = false;
};

/// A tab's button and the screen that it shows.
struct PairViewButton
{
    static void Describe(Description<PairViewButton>& d);

    void Init() const;
    void SetActive(bool active);

    Ref<SwitcherButton> button;
    Ref<DebugBaseScreen> screen;
    bool isActivated = false;
};

/// Shows one of its screens at a time, the first at first.
class DebugBaseView final : public Component
{
public:
    static void Describe(Description<DebugBaseView>& d);

    void OnWake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// A screen that is not its own hides them all.
    void Activate(const Ref<DebugBaseScreen>& screen);
    /// The screen of the chosen tab, or none.
    Ref<DebugBaseScreen> activeScreen() const;

private:
    std::vector<PairViewButton> pairs;
};

/// The overlay's panel, which folds into the left edge of its parent.
class DebugInfoView final : public Component
{
public:
    static void Describe(Description<DebugInfoView>& d);

    void OnStart() override { Hide(); }
    void Hide() { Unfold(false); }
    void Unhide() { Unfold(true); }
    void Enable() { Owner().SetActive(true); }
    void Disable() { Owner().SetActive(false); }
    void EnableDisable() { Owner().SetActive(!Owner().ActiveSelf()); }
    bool isUnfolded() const { return baseView && baseView->ActiveSelf(); }

private:
    void Unfold(bool isOpen);

    Ref<SceneObject> baseView;
};

}
