#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
/// A particle object that plays out and removes itself once it is released.
class ParticleController : public CustomSceneBehaviour
{
public:
    void ActivateOrDisactivateAndLoseParent();
};
}
