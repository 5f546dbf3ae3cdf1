/*
 * Runs two bands of line blasts one after the other, starting with the band that matches the line
 * bomb's kind. Launch places the object and starts DestroyGems, which waits for the blasts and
 * then leaves AutoDestruct to watch the bands finish.
 */
#include "specials/line/StrippedWrappedCombination.h"

#include "board/cells/CellController.h"
#include "core/services/Presentation.h"
#include "core/tween/CommonOperations.h"
#include "engine/describe/Description.h"
#include "specials/base/BombGemDestroyer.h"

namespace game
{
namespace
{
constexpr float secondsBetweenBands = 0.5f;
}

Vec2i StrippedWrappedBand::startOffset(std::size_t index) const
{
    // For a horizontal band the offsets are (0,0), (0,1) and (0,-1); `at` throws for an index
    // above 2.
    return std::array{Vec2i(0), across(), -across()}.at(index);
}

void HorizontalWrappedBand::Describe(Description<HorizontalWrappedBand>& d)
{
    d.Inherit<LineBlastGroup>();
}

void VerticalWrappedBand::Describe(Description<VerticalWrappedBand>& d)
{
    d.Inherit<LineBlastGroup>();
}

void StrippedWrappedCombination::Describe(Description<StrippedWrappedCombination>& d)
{
    d.Field("autoDestroy", &StrippedWrappedCombination::autoDestroy);
    d.Field("bands", &StrippedWrappedCombination::bands);
}

Ref<StrippedWrappedCombination> StrippedWrappedCombination::Create(const Ref<SceneObject>& parent)
{
    return BombGemDestroyer::CreateAs<StrippedWrappedCombination>("StrippedEffects", "StrippedWrappedCombo", parent);
}

TrackedCoroutine StrippedWrappedCombination::Launch(const Ref<CellController>& startCell, KindBomb mainType, bool isFogCarrier)
{
    // Reset on each launch, since without autoDestroy the object outlives its blast with the flag
    // set.
    isFinished = false;
    Owner().SetPosition(startCell->Owner().Position());
    return StartCoroutine(DestroyGems(startCell, mainType, isFogCarrier));
}

Routine StrippedWrappedCombination::DestroyGems(Ref<CellController> startCell, KindBomb mainType, bool isFogCarrier)
{
    const auto launchBand = [&](int index) { return bands[index] ? bands[index]->Launch(startCell, isFogCarrier) : nullptr; };
    // A vertical bomb starts with bands[1] and then takes bands[0], as 1 - 1 = 0.
    const int first = mainType == KindBomb::Vertical ? 1 : 0;

    std::vector<TrackedCoroutine> blasts{launchBand(first)};
    co_await Presentation::Pause(secondsBetweenBands);
    blasts.push_back(launchBand(1 - first));
    co_await CommonOperations::WaitCoroutines(std::move(blasts));
    // Not awaited, so the caller's routine ends with the blasts and not with the bands' remaining
    // effects.
    StartCoroutine(AutoDestruct());
}

Routine StrippedWrappedCombination::AutoDestruct()
{
    co_await While([this] { return std::ranges::any_of(bands, [](const auto& band) { return band && !band->finished(); }); });
    isFinished = true;
    if (autoDestroy)
        Destroy(OwnerRef());
}
}

template class engine::Registered<game::HorizontalWrappedBand>;
template class engine::Registered<game::VerticalWrappedBand>;
template class engine::Registered<game::StrippedWrappedCombination>;
