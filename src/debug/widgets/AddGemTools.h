#pragma once

#include "core/Game.h"

namespace game
{
class CellController;
class GemController;

/// The testers' panel that changes what stands in a cell.
class AddGemTools final : public Component
{
public:
    /// Closes the open panel, and opens one over the cell if there is one.
    static void Show(const Ref<CellController>& cell, const Ref<GemController>& gem);
};
}
