/*
 * Plays an optional effect, waits, and then launches a list of line blasts around one cell.
 * Waiting for the blasts and cleaning up are separate routines, so a caller of Launch can go on
 * while the effects are still playing.
 */
#include "specials/line/LineBlastGroup.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "core/services/Presentation.h"
#include "core/tween/CommonOperations.h"
#include "effects/pooled/AnimatedEffectController.h"
#include "engine/describe/Description.h"
#include "specials/line/StrippedGemDestroyer.h"

namespace game
{
void LineBlastGroup::Describe(Description<LineBlastGroup>& d)
{
    d.Field("autoDestroy", &LineBlastGroup::autoDestroy);
    d.Field("effectController", &LineBlastGroup::effectController);
    d.Field("gemDestroyers", &LineBlastGroup::gemDestroyers);
}

TrackedCoroutine LineBlastGroup::Launch(const Ref<CellController>& startCell, bool isFogCarrier)
{
    isFinished = false;
    Owner().SetPosition(startCell->Owner().Position());
    return StartCoroutine(DestroyGems(startCell, isFogCarrier));
}

Routine LineBlastGroup::DestroyGems(Ref<CellController> startCell, bool isFogCarrier)
{
    if (effectController)
    {
        // In silent mode the effect is hidden but still launched.
        effectController->Owner().SetActive(!Presentation::silent());
        animationCoroutine = effectController->Launch();
    }
    co_await Presentation::Pause(timeAfterStartAnimation());

    std::vector<TrackedCoroutine> blasts;
    // An empty slot is skipped without shifting the others, since the index also selects the start
    // offset.
    for (std::size_t i = 0; i < gemDestroyers.size(); ++i)
        if (gemDestroyers[i])
            blasts.push_back(
                gemDestroyers[i]->Launch(startCell->board->GetCell(startCell->coordinates() + startOffset(i)), isFogCarrier));
    co_await CommonOperations::WaitCoroutines(std::move(blasts));
    // Not awaited, or the routine returned by Launch would last until the effects had ended.
    StartCoroutine(AutoDestruct());
}

Routine LineBlastGroup::AutoDestruct()
{
    if (animationCoroutine)
        co_await animationCoroutine;
    co_await While(
        [this] { return std::ranges::any_of(gemDestroyers, [](const auto& blast) { return blast && !blast->finished(); }); });
    // Set after both the group's own effect and the blasts are over, and before the object may be
    // destroyed.
    isFinished = true;
    if (autoDestroy)
        Destroy(OwnerRef());
}
}
