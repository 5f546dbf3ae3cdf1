#pragma once

#include "board/components/GemComponent.h"
#include "covers/base/GemAbsorber.h"

namespace game
{

class CoverController;

/// Holds a gem for each cell that a component-built cover takes. List it before the cell component, which would otherwise
/// put the cover in the gems' places before they are picked up.
class CoverGemComponent : public GemComponent, public GemAbsorber
{
public:
    using GemComponent::IncludeOnBoard;

    static void Describe(Description<CoverGemComponent>& d);

    void PreInit(const Ref<GemController>& gemController, const BaseMechanic* gemMechanic) override;
    OverrideStatus IncludeOnBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect) override;
    OverrideStatus AddToBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect) override;
    /// Fades the held gems, one after another.
    Routine FadingCoroutine(float time, float startAlpha, float targetAlpha, bool smooth, StatusHolder status) override;

    // The forms that name no gem mean the first that it holds.
    Ref<GemController> absorbedGem() const final { return absorbedGems.empty() ? nullptr : absorbedGems.front(); }
    Ref<GemController> visibleAbsorbedGem() const final { return IsAbsorbedVisible ? absorbedGem() : nullptr; }
    bool absorbed() const final { return static_cast<bool>(absorbedGem()); }
    void AbsorbGem(const Ref<GemController>& gem) override;
    void ReleaseAbsorbedGemToBoard() final { ReleaseAbsorbedGemToBoard(absorbedGem()); }
    void StartReleaseOfAbsorbedGem() override { StartReleaseOfAbsorbedGem(absorbedGem()); }
    void FinishReleaseOfAbsorbedGem() final { FinishReleaseOfAbsorbedGem(absorbedGem()); }

    virtual void AbsorbGem(const Ref<SceneObject>& container, Vec2i newCoordinates, const Ref<GemController>& gem);
    /// A cover of several cells has to free the gem's cell first.
    void ReleaseAbsorbedGemToBoard(Ref<GemController> gem);
    /// Answers the gem that it held there, if any.
    Ref<GemController> ReleaseAbsorbedGemToBoard(Vec2i coordinates);
    virtual void StartReleaseOfAbsorbedGem(const Ref<GemController>& gem);
    void FinishReleaseOfAbsorbedGem(Ref<GemController> gem);

    /// Only for `visibleAbsorbedGem`: the host's switch of this name shows or hides the gems.
    bool IsAbsorbedVisible = false;
    std::vector<Ref<GemController>> absorbedGems;

protected:
    /// The given gem, or else a new random one; by default in the host's cell.
    virtual Ref<GemController> GetAbsorbingGemOrCreate(const Ref<GemController>& gem, std::optional<int> column = std::nullopt,
                                                       std::optional<int> row = std::nullopt);

    bool isMultipleCell = false;

private:
    Ref<CoverController> Cover() const;
    Ref<GemController> HeldAt(Vec2i coordinates) const;
    void UpdateAbsorbedGemsPositions();
};

}
