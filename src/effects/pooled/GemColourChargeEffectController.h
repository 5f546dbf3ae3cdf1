#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
class GemController;

/// The glow on a gem that a colour bomb is about to take. It goes as soon as anything happens to the gem.
class GemColourChargeEffectController final : public CustomSceneBehaviour
{
public:
    static void Describe(Description<GemColourChargeEffectController>& d);

    void SetGem(const Ref<GemController>& gem);
    void StartWaitingAndDestroy();
    void StopWaitingAndDestroy();
    void Finish();

    bool usePool = false;

private:
    Routine WaitingAndDestroy();

    Ref<GemController> hostGem;
    TrackedCoroutine waitingBeforeDestroy;
};
}
