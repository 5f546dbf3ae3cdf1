#pragma once

#include "core/Game.h"

namespace game
{

/// Hands actions from other threads to the main thread, which runs them in its next update.
class ThreadFunctions final : public Component
{
public:
    /// Makes the queue's host. The boot calls it, since only the main thread can.
    static void Instantiate();
    /// May be called from any thread.
    static void Perform(std::function<void()> action);

    void OnWake() override;
    void OnUpdate() override;

private:
    static inline Ref<ThreadFunctions> instance;
};

}
