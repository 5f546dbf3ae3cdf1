/*
 * Plays the hints that draw attention to a gem. Each public method describes its hint as a list of
 * steps, and PlayHint checks the gem and runs the list through Animate. The parts of one step play
 * together and the steps follow one another, sharing a fixed total time, so a longer list means
 * quicker steps. A hint without a direction is passed on to the gem's own HintCoroutine.
 */
#include "effects/gems/GemEffectsDatabase.h"

#include "board/gems/GemController.h"
#include "core/tween/CommonOperations.h"

namespace game
{
namespace
{
constexpr float hintBrightness = 1.2f;

/// What an object does, all at once, in one step of a hint. Whatever is left at its default is not played.
struct HintStep
{
    Vec2i towards{0};
    float lean = 0.0f;
    float rockDegrees = 0.0f;
    float swell = 1.0f;
    // Unlike the other parts, flashing is on unless a step turns it off.
    bool flashes = true;
};

Routine PlayHintSteps(Ref<GemController> gem, std::vector<HintStep> steps)
{
    // The list must not be empty, as its size is the divisor. Four steps get a quarter of hintTime
    // each.
    const float time = GemController::hintTime / static_cast<float>(steps.size());
    const auto sprite = gem->spriteTransform;
    // Read once before the loop, so every flash starts from the same colour and brightness can't
    // build up from step to step.
    const Color color = gem->GetColor();
    for (const HintStep& step : steps)
    {
        if (gem->change() || gem->destroyed())
            break;
        std::vector<TrackedCoroutine> parts;
        if (step.lean != 0.0f)
            parts.push_back(gem->StartCoroutine(gem->Wobble(sprite, time, step.towards, step.lean, true)));
        if (step.rockDegrees != 0.0f)
            parts.push_back(gem->StartCoroutine(gem->Shaking(time, step.rockDegrees, sprite->LocalRotation())));
        if (step.swell != 1.0f)
            parts.push_back(gem->StartCoroutine(gem->SclaingInOut(sprite, time, 1.0f, step.swell, 0.5f, true)));
        if (step.flashes)
            parts.push_back(gem->StartCoroutine(gem->Flashing(time, color, color * hintBrightness, 0.5f, true)));
        co_await CommonOperations::WaitCoroutines(std::move(parts));
    }
    // Also reached after a break, so a hint that is cut short still keeps the pause before the
    // next one.
    co_await Seconds(GemController::betweenHintTime);
}

bool CanShowHint(const Ref<GemController>& gem)
{
    return gem && gem->canBeAnimated && !gem->destroyed() && !gem->animated();
}

Routine PlayHint(Ref<GemController> gem, std::vector<HintStep> steps)
{
    if (CanShowHint(gem))
        co_await GemEffectsDatabase::Animate(gem, PlayHintSteps(gem, std::move(steps)));
}
}

Routine GemEffectsDatabase::HintMainCoroutine(const Gem& gem, Vec2i direction, bool isIncrease, bool shouldFlash)
{
    // The second step is half as strong as the first, so the lean dies away. The isIncrease flag
    // plays no part when there is a direction.
    if (direction != Vec2i(0))
        return PlayHint(gem, {{.towards = direction, .lean = 0.1f, .swell = 1.05f, .flashes = shouldFlash},
                              {.towards = direction, .lean = 0.05f, .swell = 1.025f, .flashes = shouldFlash}});
    return CanShowHint(gem) ? gem->HintCoroutine(isIncrease) : Routine::Done();
}

Routine GemEffectsDatabase::HintCoroutine(Gem gem, bool isIncrease)
{
    // Without isIncrease the swell equals the default of 1, so the scaling part is skipped and the
    // gem only rocks and flashes.
    return PlayHint(std::move(gem), {{.rockDegrees = 3.0f, .swell = isIncrease ? 1.1f : 1.0f},
                                     {.rockDegrees = 2.0f, .swell = isIncrease ? 1.05f : 1.0f}});
}

Routine GemEffectsDatabase::HintAnyDirection(Gem gem, bool /*isIncrease*/)
{
    std::vector<HintStep> steps;
    for (const Direction direction : {Direction::Left, Direction::Right, Direction::Up, Direction::Down})
        steps.push_back({.towards = DirectionOffset(direction), .lean = 0.1f, .swell = 1.05f});
    return PlayHint(std::move(gem), std::move(steps));
}
}
