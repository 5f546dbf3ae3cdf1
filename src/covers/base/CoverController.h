#pragma once

#include "board/field/IIncludeOrder.h"
#include "board/gems/GemController.h"
#include "covers/base/GemAbsorber.h"

namespace game
{

/// Stands on a cell in the place of a gem, and holds that gem until it is destroyed.
class CoverController : public GemController, public GemAbsorber, public IIncludeOrder
{
public:
    Ref<GemController> absorbedGem() const final;
    Ref<GemController> visibleAbsorbedGem() const final;
    bool absorbed() const final;
    void AbsorbGem(const Ref<GemController>& gem) override;
    void ReleaseAbsorbedGemToBoard() final;
    void StartReleaseOfAbsorbedGem() override;
    void FinishReleaseOfAbsorbedGem() final;
    int GetOrder() const final { return coverSortingOrder; }

    int coverSortingOrder = 0;
    bool IsAbsorbedVisible = false;
    /// It hides its gem, and yet is included only after the board's first filling.
    bool includeAfterAll = false;
};

}
