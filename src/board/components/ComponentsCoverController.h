#pragma once

#include "board/components/ComponentsHost.h"
#include "covers/base/CoverController.h"

namespace game
{
extern template class ComponentsHost<CoverController>;

/// A cover whose behaviour comes from GemComponents. A CoverGemComponent, listed before its cell component, does the holding.
class ComponentsCoverController : public ComponentsHost<CoverController>
{
};
}
