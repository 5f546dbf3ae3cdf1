#pragma once

#include "core/Game.h"
#include "core/frame/CoroutineLauncher.h"

namespace game
{
/// The base of overlays that fade in over the game while it waits for something.
class FullScreenCanvasLoading : public Component
{
public:
    static void Describe(Description<FullScreenCanvasLoading>& d);
    /// A new overlay from the canvas template of that name; empty when there is none.
    static Ref<FullScreenCanvasLoading> Create(const std::string& prefabName);

    /// Also calls off a fade, and a destruction that waits for it.
    void Init();
    float currentAlpha() const;
    RoutineHandle Appear();
    RoutineHandle Disappear();
    RoutineHandle DisappearAndDestroy();

private:
    Routine Fade(float to);
    Routine DestroyAfter(RoutineHandle fade);

    Ref<CanvasGroup> canvasGroup;
    CoroutineLauncherForDict launcher;
};
}
