#pragma once

#include "specials/line/LineBlastGroup.h"

namespace game
{
/// The blast of two line bombs: a row and a column through one cell.
class StrippedStrippedCombination final : public LineBlastGroup
{
public:
    static void Describe(Description<StrippedStrippedCombination>& d);
    static Ref<StrippedStrippedCombination> Create(const Ref<SceneObject>& parent = nullptr);

private:
    float timeAfterStartAnimation() const override { return 0.05f; }
};
}
