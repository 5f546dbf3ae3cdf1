#pragma once

#include "level/hud/buttons/ButtonController.h"

namespace game
{

/// Leaves the level, asking first when that costs a heart.
class QuitButtonUIController final : public ButtonController
{
public:
    void ButtonAction() override;
};

// The testers' buttons.

/// Leaves for the level selection.
class PauseButtonUIController final : public ButtonController
{
public:
    void ButtonAction() override;
};

class RestartButtonUIController final : public ButtonController
{
public:
    void ButtonAction() override;
};

/// Restarts the level with the panel on the other edge.
class BarOrientationButtonUIController final : public ButtonController
{
public:
    void OnWake() override;
    void ButtonAction() override;
};

class AddTurnsButtonUIController final : public ButtonController
{
public:
    void ButtonAction() override;
};

/// These two only mark the buttons from which the testers' placing tools are opened.
class SetBombsButtonUIController final : public ButtonController
{
};

class SetGemsButtonUIController final : public ButtonController
{
};

} // namespace game
