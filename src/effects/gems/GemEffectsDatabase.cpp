/*
 * Builds gem animations from small timed routines. Colours and rotation are driven frame by frame
 * through `EachFrameOf`, scale and position through `CommonOperations`, and the longer effects
 * await such pieces one after another. `Animate` ties a finished body to a gem: it registers the
 * body, plays it and waits for the end.
 */
#include "effects/gems/GemEffectsDatabase.h"

#include "board/gems/GemController.h"
#include "core/geometry/Functions.h"
#include "core/tween/CommonOperations.h"
#include "engine/render/SpriteRenderer.h"

namespace game
{
namespace
{
constexpr float secondsToNormalColor = 0.05f;

/// Shows each frame's share of the time, from 0 and at last exactly 1, for as long as `show` answers true.
Routine EachFrameOf(float time, bool smooth, std::function<bool(float)> show)
{
    // With a time of 0.05 and frames of 0.02 the shares are 0, 0.4, 0.8 and then 1 from the call
    // after the loop. A time of zero skips the loop, so nothing is divided by zero and only the
    // final state is shown.
    for (float elapsed = 0.0f; elapsed < time;)
    {
        const float ratio = elapsed / time;
        if (!show(smooth ? Functions::SmoothLerp(ratio) : ratio))
            co_return;
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    show(1.0f);
}
}

std::shared_ptr<SimpleAnimation> GemEffectsDatabase::Register(const Gem& gem, Routine body, Registration registration)
{
    auto animation = std::make_shared<SimpleAnimation>(std::move(body), gem, registration.canRunWithOtherAnimations);
    if (registration.finish)
        animation->AddFinallyAction([finish = std::move(registration.finish)](SimpleAnimation&) { finish(); });
    if (registration.timeout)
        animation->SetTimeout(*registration.timeout);
    // The finish action and the timeout are attached first, so the gem receives an animation that
    // is fully set up.
    gem->SetAnimated(animation);
    return animation;
}

Routine GemEffectsDatabase::Animate(Gem gem, Routine body, Registration registration)
{
    // Without a gem the body is dropped unplayed, and so is the finish action.
    if (!gem)
        co_return;
    const auto animation = Register(gem, std::move(body), std::move(registration));
    animation->Play();
    co_await animation;
}

Routine GemEffectsDatabase::Animate(Gem gem, Routine body)
{
    return Animate(std::move(gem), std::move(body), Registration());
}

Routine GemEffectsDatabase::Scaling(const Ref<SceneObject>& curTransform, float time, float startScale, float targetScale,
                                    bool smooth)
{
    // The shared helper takes the time after the two scales, unlike this method.
    return CommonOperations::Scaling(curTransform, startScale, targetScale, time, smooth);
}

Routine GemEffectsDatabase::SclaingInOut(Ref<SceneObject> curTransform, float time, float startScale, float targetScale,
                                         float percentForIn, bool smooth)
{
    // With a time of 1 and a share of 0.25, the way out takes 0.25 and the way back 0.75.
    co_await Scaling(curTransform, time * percentForIn, startScale, targetScale, smooth);
    co_await Scaling(curTransform, time * (1.0f - percentForIn), targetScale, startScale, smooth);
}

Routine GemEffectsDatabase::Coloring(const Gem& gem, float time, Color startColor, Color targetColor, bool smooth)
{
    // The lambda copies the reference and the colours, because it runs on later frames, after this
    // method has returned.
    return EachFrameOf(time, smooth, [=](float ratio) {
        if (gem)
            gem->SetColor(Lerp(startColor, targetColor, ratio), true);
        // False ends the routine early once the gem is gone.
        return static_cast<bool>(gem);
    });
}

Routine GemEffectsDatabase::Flashing(Gem gem, float time, Color startColor, Color targetColor, float percentFisrt, bool smooth)
{
    co_await Coloring(gem, time * percentFisrt, startColor, targetColor, smooth);
    co_await Coloring(gem, time * (1.0f - percentFisrt), targetColor, startColor, smooth);
}

Routine GemEffectsDatabase::ChangeColor(Gem gem, std::vector<Color> colors, std::vector<float> times)
{
    // `at` throws on short lists: at least three colours and two times are required. With five
    // colours the fourth is skipped, as the end jumps to the last.
    co_await Coloring(gem, times.at(0), colors.at(0), colors.at(1), false);
    co_await Coloring(gem, times.at(1), colors.at(1), colors.at(2), false);
    if (gem)
        gem->SetColor(colors.back(), true);
}

Routine GemEffectsDatabase::NormalizeColor(Gem gem, float delay)
{
    co_await Seconds(delay);
    // The gem may disappear during the delay, so it is checked only afterwards.
    if (!gem)
        co_return;
    // Starts from the colour the sprite really shows, so the change begins without a jump; the
    // gem's own colour serves when there is no sprite.
    const Color start = gem->mySpriteRenderer ? gem->mySpriteRenderer->color : gem->GetColor();
    co_await EachFrameOf(secondsToNormalColor, false, [gem, start](float ratio) {
        if (gem->destroyed())
            return false;
        gem->SetColor(Lerp(start, Functions::normalColor, ratio), true);
        return true;
    });
}

Routine GemEffectsDatabase::PositionOffset(const Ref<SceneObject>& curTransform, float time, Vec3 startPosition,
                                           Vec3 targetPosition, bool smooth)
{
    return CommonOperations::Moving(curTransform, startPosition, targetPosition, time, true, smooth);
}

Routine GemEffectsDatabase::Wobble(Ref<SceneObject> spriteTransform, Ref<SceneObject> curTransform, float time, Vec2i direction,
                                   float offset, bool smooth)
{
    if (!spriteTransform)
        co_return;
    // Read once, before anything moves, so that the second half returns to exactly this place.
    // From rest x = 0, direction (1, 0) and offset 0.2 peak at x = 0.2.
    const Vec3 rest = spriteTransform->LocalPosition();
    const Vec3 peak = rest + Vec3(Vec2(direction) * offset, 0.0f);
    co_await PositionOffset(curTransform, time / 2.0f, rest, peak, smooth);
    co_await PositionOffset(curTransform, time / 2.0f, peak, rest, smooth);
}

Routine GemEffectsDatabase::Shaking(const Gem& gem, float time, float offset, Quat startRotation)
{
    const Vec3 rest = ToEuler(startRotation);
    return EachFrameOf(time, false, [=](float ratio) {
        if (!gem || !gem->spriteTransform)
            return false;
        // One full sine: with an offset of 10 the angle is 10 above rest at a quarter of the time,
        // at rest halfway and 10 below at three quarters. The last call sets the rest angles
        // themselves, which leaves no rounding error and restores x and y, held at zero meanwhile.
        gem->spriteTransform->SetLocalEuler(ratio < 1.0f ? Vec3(0.0f, 0.0f, rest.z + offset * std::sin(2.0f * pi * ratio))
                                                         : rest);
        return true;
    });
}
}
