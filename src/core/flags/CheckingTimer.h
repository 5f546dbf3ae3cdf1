#pragma once

#include "core/Game.h"

namespace game
{

/// A timer of game time that advances when it is checked.
class CheckingTimer
{
public:
    explicit CheckingTimer(float targetTimer = 0.0f) : targetTimer(targetTimer) {}

    void Start();
    /// Adds the time since the last check; true once the target is reached.
    bool Check();
    bool done() const { return currentTime >= targetTimer; }
    float ratio() const { return targetTimer > 0.0f ? currentTime / targetTimer : 1.0f; }
    void SetTargetTimer(float seconds) { targetTimer = seconds; }
    void AddToCurrentTime(float seconds) { currentTime += seconds; }

    float targetTimer;
    float currentTime = 0.0f;

private:
    /// A double, so that the timer counts alike however long the game has been running.
    double lastTime = 0.0;
};

}
