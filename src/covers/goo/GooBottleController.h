#pragma once

#include "board/gems/GemController.h"

namespace game
{
/// Falls like a gem, and leaves goo where it breaks.
class GooBottleController final : public GemController
{
public:
    static void Describe(Description<GooBottleController>& d);

    std::string kind() const override;
    std::string namebaseName() const override;
    std::string spriteBundle() const override;
    std::string spriteName() const override;
    std::string iconName() const override { return "goo_bottle_icon"; }

    bool Init(bool anyway, bool useLaunchAnimation) override;
    Routine ClickEffect() override;
    Routine WobbleByDragonfly(Ref<GemController>, float, float) override { return Routine::Done(); }

    Routine CrushCoroutine(DestroyType type, std::optional<int> relatedMove) override;
    Routine CrushToPositionCoroutine(Vec3 targetPosition, DestroyType type) override;
    Routine DestroyingCoroutine(DestroyType type) override;
    /// Leaves its cell alone, for by then that is the goo's.
    void AfterCrushActions() override;
    void SendDestroyEvent(DestroyType) override {}

private:
    Routine Shatter();

    /// The lives of the goo in it.
    int generatedGooLevel = 1;
};
}
