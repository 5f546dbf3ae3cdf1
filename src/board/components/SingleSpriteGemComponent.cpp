/*
 * Handles an object with a single sprite: its colour, its hint animation and its destruction,
 * mostly by calling the controller. Init gives the controller the sprite's transform and renderer,
 * which Pulse later animates, so it has to succeed before a hint plays. Hints enter through
 * HintMainCoroutine and end in Pulse, run by GemEffectsDatabase::Animate.
 */
#include "board/components/SingleSpriteGemComponent.h"

#include "board/gems/GemController.h"
#include "core/tween/CommonOperations.h"
#include "effects/gems/GemEffectsDatabase.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteRenderer.h"

namespace game
{
namespace
{
/// One beat of a hint: how far the sprite leans or rocks, and how much it grows meanwhile.
struct HintBeat
{
    // The first pair applies when a hint has a direction, the second pair when it has none.
    float lean;
    float leaningScale;
    float degrees;
    float rockingScale;
};

// Played in order, the second beat being the weaker.
constexpr HintBeat hintBeats[] = {{0.1f, 1.05f, 3.0f, 1.1f}, {0.05f, 1.025f, 2.0f, 1.05f}};
constexpr float hintBrightness = 1.2f;
}

void SingleSpriteGemComponent::Describe(Description<SingleSpriteGemComponent>& d)
{
    d.Inherit<GemComponent>();
    d.Field("spriteTransform", &SingleSpriteGemComponent::spriteTransform);
}

void SingleSpriteGemComponent::Init()
{
    if (!spriteTransform)
        spriteTransform = Owner().Find("Sprite");
    if (!spriteTransform)
        return;
    gemController()->spriteTransform = spriteTransform;
    // A renderer that is already set is kept. RandomColorToSpecificGemComponent clears it first to
    // have it looked up again.
    if (!gemController()->mySpriteRenderer)
        gemController()->mySpriteRenderer = spriteTransform->GetComponent<SpriteRenderer>();
}

GemComponent::OverrideStatus SingleSpriteGemComponent::SetColor(Color color, bool withPartner)
{
    gemController()->GemController::SetColor(color, withPartner);
    return None;
}

GemComponent::OverrideStatus SingleSpriteGemComponent::SetAlpha(float alpha, bool withPartner)
{
    // Keeps the current red, green and blue and replaces only alpha.
    return SetColor(GetColor().value.WithAlpha(alpha), withPartner);
}

GemComponent::Answer<Color> SingleSpriteGemComponent::GetColor() const
{
    return {gemController()->GemController::GetColor(), OneCall};
}

bool SingleSpriteGemComponent::CanHint() const
{
    const auto& gem = gemController();
    return gem->canBeAnimated && !gem->destroyed() && !gem->animated();
}

Routine SingleSpriteGemComponent::HintMainCoroutine(Vec2i direction, bool isIncrease, StatusHolder /*status*/)
{
    if (!CanHint())
        co_return;
    // With a direction the sprite always grows, whatever `isIncrease` says. That flag counts only
    // for a hint without one.
    if (direction == Vec2i(0))
        co_await StartCoroutine(HintCoroutine(isIncrease));
    else
        co_await GemEffectsDatabase::Animate(gemController(), Pulse(direction, true));
}

Routine SingleSpriteGemComponent::HintCoroutine(bool isIncrease)
{
    // Checked again because this coroutine can also be started without HintMainCoroutine.
    if (CanHint())
        co_await GemEffectsDatabase::Animate(gemController(), Pulse(Vec2i(0), isIncrease));
}

Routine SingleSpriteGemComponent::Pulse(Vec2i direction, bool isIncrease)
{
    // A copy rather than a reference, so the coroutine holds its own Ref across the waits.
    const auto gem = gemController();
    const auto sprite = gem->spriteTransform;
    const bool leans = direction != Vec2i(0);
    // Each of the two beats gets half: a hint time of 1 gives 0.5 per beat, with the closing pause
    // on top.
    const float time = gem->GetHintTime() / 2.0f;
    const Color rest = GetColor().value;
    const Color bright(rest.r * hintBrightness, rest.g * hintBrightness, rest.b * hintBrightness, rest.a * hintBrightness);

    for (const HintBeat& beat : hintBeats)
    {
        // Tested only between beats, so a beat under way is waited for. Leaving early still goes
        // through the pause at the end.
        if (gem->change() || gem->destroyed())
            break;
        // The movement, the flash and the optional growth start together, and the next beat waits
        // for all of them.
        std::vector<TrackedCoroutine> parts{StartCoroutine(leans ? gem->Wobble(sprite, time, direction, beat.lean, true)
                                                                 : gem->Shaking(time, beat.degrees, sprite->LocalRotation())),
                                            StartCoroutine(gem->Flashing(time, rest, bright, 0.5f, true))};
        if (isIncrease)
            parts.push_back(StartCoroutine(
                GemController::SclaingInOut(sprite, time, 1.0f, leans ? beat.leaningScale : beat.rockingScale, 0.5f, true)));
        co_await CommonOperations::WaitCoroutines(std::move(parts));
    }
    co_await Seconds(gem->GetBetweenHintTime());
}

// Not a coroutine itself: it returns the controller's routine directly and leaves the status
// unwritten.
Routine SingleSpriteGemComponent::DestroyingCoroutine(DestroyType type, StatusHolder /*status*/)
{
    return gemController()->GemController::DestroyingCoroutine(type);
}
}

template class engine::Registered<game::SingleSpriteGemComponent>;
