#pragma once

#include "board/components/GemComponent.h"

namespace game
{
/// Has dragonflies and the mortar aim at the part of its object that the next hit takes. List it before the cell component.
class HighlightByLivesGemComponent : public GemComponent
{
public:
    static void Describe(Description<HighlightByLivesGemComponent>& d);

    Answer<Vec3> GetScaleForHighlight() const override { return {Vec3(1.0f), OneCall}; }
    Answer<Vec3> GetPositionForHighlight() const override;
    std::optional<Vec3> TryGetPositionForHighlight(int index) const;

    bool useFirstPositionIfNotFound = false;
    /// A marker for one life, for two, and so on.
    std::vector<Ref<SceneObject>> livesPositions;
};
}
