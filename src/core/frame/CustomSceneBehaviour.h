#pragma once

#include "core/Game.h"
#include "core/frame/TrackedCoroutine.h"

namespace game
{

/// The base of components whose routines are tracked. A class that overrides OnDestroy passes it on.
class CustomSceneBehaviour : public Component
{
public:
    void OnDestroy() override;

    TrackedCoroutine StartCoroutine(Routine routine, std::string tag = "");
    void StopCoroutine(const TrackedCoroutine& routine) { routine.Stop(); }
};

}
