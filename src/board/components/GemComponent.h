#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
class GemController;

/// One behaviour of a board object that is assembled from components.
class GemComponent : public CustomSceneBehaviour
{
public:
    const Ref<GemController>& gemController() const { return host; }

private:
    Ref<GemController> host;
};
}
