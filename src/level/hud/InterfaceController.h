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
    static void Describe(Description<InterfaceController>& d);

    /// Replaces the panel that stands in the scene by the one that suits the screen, which takes over its limit and goals.
    void Init();
    /// Sets up only the panel, for the bot's copy of the level.
    void FakeInit();
    /// Sizes the camera so that the largest board and the panel fit the screen, now and after every resize.
    void SetScaling();

    Ref<LevelPanelController> bar();
    Ref<ButtonsController> buttons();
    Ref<LevelPanelController> FindBar() const;
    Ref<LevelPanelController> CreateCurrentBar();
    Ref<CanvasGroup> GetCanvasGroup();
    void Visible(bool visible);

private:
    void InitCanvas();
    static void DetectBarOrientation();
    void InitializeBarController();
    void FitCamera();

    Ref<LevelPanelController> barController;
    Ref<ButtonsController> buttonsController;
    /// The room kept round the largest board, in the art's pixels.
    float marginLeft = 200.0f;
    float marginRight = 200.0f;
    float marginTop = 100.0f;
    float marginBottom = 100.0f;
    Subscription resizing;
};

} // namespace game
