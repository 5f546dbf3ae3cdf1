#pragma once

#include "core/frame/TrackedCoroutine.h"

namespace game
{

/// An object that stands on a cell without being its gem or a cover, as a potion on its hatch, and is shown and faded with
/// the cell.
class CellPartner
{
public:
    virtual ~CellPartner() = default;

    virtual void SetAlpha(float alpha) = 0;
    /// Replaces the fade that is running.
    virtual TrackedCoroutine Fading(float time, float targetAlpha, bool withPartner, bool smooth) = 0;
};

}
