#pragma once

#include "core/Game.h"

namespace game
{

/// A cover over the whole screen that fades in and out. The game is silent behind it.
class LoadingScreen : public Component
{
public:
    static void Describe(Description<LoadingScreen>& d);

    virtual Routine Appear();
    /// Ends with the screen's destruction.
    virtual Routine Disappear();
    void SetAlpha(float alpha);
    float GetTimeAppear() const { return timeAppear; }

    /// From the end of the fade-in to the start of the fade-out.
    bool loadedSelf = false;

protected:
    Ref<Image> image;
    Ref<CanvasGroup> group;
    float timeAppear = 0.6f;
};

} // namespace game
