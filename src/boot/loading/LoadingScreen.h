#pragma once

#include "core/Game.h"

namespace game
{

/// A cover over the whole screen that fades in and out.
class LoadingScreen : public Component
{
public:
    virtual Routine Appear();
    virtual Routine Disappear();
    void SetAlpha(float alpha);
    float GetTimeAppear() const;
};

} // namespace game
