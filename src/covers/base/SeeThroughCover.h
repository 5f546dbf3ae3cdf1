#pragma once

#include "covers/base/CoverController.h"

namespace game
{
/// A cover that shows its gem and matches in that gem's colour; such a match hits the cover.
class SeeThroughCover : public CoverController
{
public:
    static void Describe(Description<SeeThroughCover>& d);

    void AbsorbGem(const Ref<GemController>& gem) override;
    bool CanBeMatched(bool ignoreMove = false, bool ignoreChange = false, bool ignoreCrushed = false, bool ignoreFrozen = false,
                      bool ignoreContraction = false) const override;
    void SendDestroyEvent(DestroyType /*type*/) override {}
    void SetNullAlpha() override;
    TrackedCoroutine Changing(const Ref<CellController>& /*targetCell*/, bool /*isMain*/) override { return {}; }

    // The gem plays the hints.
    void Hint(bool isIncrease) override;
    void HintMain(Vec2i direction, bool isIncrease) override;
    Routine HintCoroutine(bool isIncrease) override;
    Routine HintMainCoroutine(Vec2i direction, bool isIncrease) override;

    int maxLives = 0;

protected:
    void ClampLives() { lives = std::max(1, std::min(maxLives, lives)); }
    /// Whether the hinted gem also swells.
    virtual bool HintPulses(bool isIncrease) const { return isIncrease; }
    /// Counts it for the bot and the goals, and removes it.
    void FinishCrush();
};
}
