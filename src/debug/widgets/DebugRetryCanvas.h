#pragma once

#include "core/Game.h"

namespace game
{

/// Asks a level designer whether to play the level again.
class DebugRetryCanvas final : public Component
{
public:
    static void Describe(Description<DebugRetryCanvas>& d);

    /// Fades in, waits for the answer, fades out and destroys its object.
    Routine Launch();
    // Both are ignored until it has appeared.
    void ClickYes();
    void ClickNo() { isAvailable = false; }

private:
    Routine Fade(float from, float to);

    float timeAppearance = 0.5f;
    /// It takes an answer, and only one.
    bool isAvailable = false;
};

}
