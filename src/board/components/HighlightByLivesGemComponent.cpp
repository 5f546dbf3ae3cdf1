/*
 * Answers the highlight query with the position of the marker that matches the object's remaining
 * lives, and claims it even when no marker is found.
 */
#include "board/components/HighlightByLivesGemComponent.h"

#include "board/gems/GemController.h"
#include "engine/describe/Description.h"

namespace game
{
void HighlightByLivesGemComponent::Describe(Description<HighlightByLivesGemComponent>& d)
{
    d.Inherit<GemComponent>();
    d.Field("useFirstPositionIfNotFound", &HighlightByLivesGemComponent::useFirstPositionIfNotFound);
    d.Field("livesPositions", &HighlightByLivesGemComponent::livesPositions);
}

GemComponent::Answer<Vec3> HighlightByLivesGemComponent::GetPositionForHighlight() const
{
    // With 3 lives index 2 is looked up. If just two markers are listed, index 0 serves when the
    // flag allows it, otherwise the cell's position.
    auto position = TryGetPositionForHighlight(gemController()->lives - 1);
    if (!position && useFirstPositionIfNotFound)
        position = TryGetPositionForHighlight(0);
    return {position.value_or(CellPosition()), OneCall};
}

std::optional<Vec3> HighlightByLivesGemComponent::TryGetPositionForHighlight(int index) const
{
    if (index < 0 || index >= std::ssize(livesPositions) || !livesPositions[index])
        return std::nullopt;
    return livesPositions[index]->Position();
}
}

template class engine::Registered<game::HighlightByLivesGemComponent>;
