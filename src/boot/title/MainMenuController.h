#pragma once

#include "core/Game.h"

namespace game
{
class LoadingController;
class MainMenuCanvasController;

/// Runs the title scene: it ends the main loading, and brings in the title with its jingle and its music.
class MainMenuController final : public Component
{
public:
    void OnStart() override { StartCoroutine(ShowTitle()); }

private:
    static bool needLaunchIntro();

    Routine ShowTitle();
    void InitCanvas();
    void PlaySound();
    Routine LaunchCanvas();

    static constexpr float WaitBeforeMainMenuShowing = 0.5f;
    Ref<MainMenuCanvasController> canvas;
    Ref<LoadingController> loader;
    RoutineHandle soundPlaying;
};
}
