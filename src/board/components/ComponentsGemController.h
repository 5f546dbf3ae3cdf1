#pragma once

#include "board/components/ComponentsHost.h"

namespace game
{
extern template class ComponentsHost<GemController>;

/// A board object whose behaviour comes from the GemComponents on its scene object.
class ComponentsGemController : public ComponentsHost<GemController>
{
};
}
