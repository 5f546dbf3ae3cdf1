/*
 * Registers and creates the effect for two combined line bombs; launching, timing and cell
 * destruction come from LineBlastGroup, and Create only names the effect to load.
 */
#include "specials/line/StrippedStrippedCombination.h"

#include "engine/describe/Description.h"
#include "specials/base/BombGemDestroyer.h"

namespace game
{
void StrippedStrippedCombination::Describe(Description<StrippedStrippedCombination>& d)
{
    d.Inherit<LineBlastGroup>();
}

Ref<StrippedStrippedCombination> StrippedStrippedCombination::Create(const Ref<SceneObject>& parent)
{
    return BombGemDestroyer::CreateAs<StrippedStrippedCombination>("StrippedEffects", "StrippedStrippedCombo", parent);
}
}

template class engine::Registered<game::StrippedStrippedCombination>;
