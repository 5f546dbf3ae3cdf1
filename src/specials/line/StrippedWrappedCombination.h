#pragma once

#include "board/turn/KindBomb.h"
#include "specials/line/LineBlastGroup.h"

namespace game
{
/// Three line blasts side by side: through the combination's cell, and through its two neighbours across the band.
class StrippedWrappedBand : public LineBlastGroup
{
protected:
    /// To the neighbour from which the second blast starts; the third starts opposite.
    virtual Vec2i across() const = 0;

private:
    float timeAfterStartAnimation() const override { return 0.1f; }
    Vec2i startOffset(std::size_t index) const override;
};

class HorizontalWrappedBand final : public StrippedWrappedBand
{
public:
    static void Describe(Description<HorizontalWrappedBand>& d);

private:
    Vec2i across() const override { return {0, 1}; }
};

class VerticalWrappedBand final : public StrippedWrappedBand
{
public:
    static void Describe(Description<VerticalWrappedBand>& d);

private:
    Vec2i across() const override { return {-1, 0}; }
};

/// The blast of a line bomb with a wrapped one: a band the way the line bomb points, and then a band across it.
class StrippedWrappedCombination final : public CustomSceneBehaviour
{
public:
    static void Describe(Description<StrippedWrappedCombination>& d);
    static Ref<StrippedWrappedCombination> Create(const Ref<SceneObject>& parent = nullptr);

    /// `mainType` is the line bomb's kind. The routine ends when both bands have let their cells go.
    TrackedCoroutine Launch(const Ref<CellController>& startCell, KindBomb mainType, bool isFogCarrier);
    bool finished() const { return isFinished; }

private:
    Routine DestroyGems(Ref<CellController> startCell, KindBomb mainType, bool isFogCarrier);
    Routine AutoDestruct();

    bool autoDestroy = false;
    /// In the order of a horizontal line bomb.
    std::array<Ref<StrippedWrappedBand>, 2> bands;
    bool isFinished = false;
};
}
