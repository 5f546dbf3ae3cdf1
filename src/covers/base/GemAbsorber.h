#pragma once

#include "core/Game.h"

namespace game
{

class GemController;

/// Holds a gem out of play.
class GemAbsorber
{
public:
    virtual ~GemAbsorber() = default;

    virtual Ref<GemController> absorbedGem() const = 0;
    /// The held gem, if it shows.
    virtual Ref<GemController> visibleAbsorbedGem() const = 0;
    virtual bool absorbed() const = 0;
    virtual void AbsorbGem(const Ref<GemController>& gem) = 0;
    virtual void ReleaseAbsorbedGemToBoard() = 0;
    /// The two halves of the release, for an animation in between: the gem is back in its cell, and then free to move.
    virtual void StartReleaseOfAbsorbedGem() = 0;
    virtual void FinishReleaseOfAbsorbedGem() = 0;
};

}
