#pragma once

#include "core/Game.h"

namespace game
{

class ButtonsController;
class LevelPanelController;

/// The root of the level's interface canvas.
class InterfaceController final : public Component
{
public:
    void Init();
    /// Sets up only the panel, for the bot's copy of the level.
    void FakeInit();
    /// Sizes the camera so that the largest board and the panel fit the screen.
    void SetScaling();

    Ref<LevelPanelController> bar();
    Ref<ButtonsController> buttons();
    Ref<CanvasGroup> GetCanvasGroup();
    void Visible(bool visible);
};

} // namespace game
