// The scene object's timed looks: fades, the shrink, the drop-in, the greying and the bounce of a sprite change.

#include "boot/resources/AtlasManager.h"
#include "core/tween/CommonOperations.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/scene/KeyStepping.h"
#include "objects/scene/SceneObjectScriptController.h"

#include <algorithm>

namespace game
{
namespace
{
// A factor of 0 gives from and 1 gives to; alpha is blended like the other channels, so 0 to 1 at
// 0.25 gives 0.25.
Color Blend(Color from, Color to, float factor)
{
    return from + (to - from) * factor;
}
}

// Both arguments are taken by value, since the routine runs on over frames after the caller's
// temporaries are gone. With a length of 1 and frames of 0.25, apply gets 0, 0.38, 0.71 and 0.92,
// a frame apart, and then 1. The next segment starts in the same frame as that 1.
Routine KeyStepping::Step(std::vector<float> times, std::function<void(std::size_t, float)> apply)
{
    for (std::size_t segment = 0; segment < times.size(); ++segment)
    {
        const float length = times[segment];
        for (float t = 0; t < length; t += Time::Delta())
        {
            apply(segment, Ease(t, length));
            co_await NextFrame();
        }
        // Time rarely lands exactly on the length, so the end value is set outright.
        apply(segment, 1.0f);
    }
}

float KeyStepping::Ease(float t, float length)
{
    // The test for no length also keeps the division from running with 0. The curve is fast at
    // first: half the time gives 0.71.
    return length <= 0 ? 1.0f : std::clamp(std::sin(t / length * 3.14159265f / 2.0f), 0.0f, 1.0f);
}

void SceneObjectScriptController::ShowSavedSpriteIfEmpty()
{
    if (!sprite || sprite->sprite)
        return;
    sprite->sprite = AtlasManager::instance().GetSprite(folderName.value_or(""), textureName.value_or(""));
    // With the flag set, LoadSprite will fetch the picture again after an Unload.
    loadSprite = true;
}

Routine SceneObjectScriptController::ChangeAlpha(float time, float targetAlpha)
{
    if (!sprite)
        co_return;
    // The picture has to be there first, or fading in would show nothing.
    ShowSavedSpriteIfEmpty();
    std::vector<Ref<SpriteRenderer>> renderers;
    // The object's own renderer is left out here and added once below, so it does not get two
    // fades at the same time.
    for (const auto& renderer : Owner().GetComponentsInChildren<SpriteRenderer>())
        if (renderer->Enabled() && renderer != sprite)
            renderers.push_back(renderer);
    renderers.push_back(sprite);
    std::vector<RoutineHandle> fades;
    // Each fade starts from the renderer's present alpha, so parts at 0.15 and at 0.6 reach the
    // target together.
    for (const auto& renderer : renderers)
        if (renderer->Enabled())
            fades.push_back(StartCoroutine(CommonOperations::ChangeAlpha(renderer, renderer->color.a, targetAlpha, time)));
    // The fades already run side by side; waiting for them in turn takes about one duration, not
    // their sum.
    for (const auto& fade : fades)
        co_await fade;
}

Routine SceneObjectScriptController::Appear(float time)
{
    co_await ChangeAlpha(time, 1.0f);
}

Routine SceneObjectScriptController::HalfDisappear(float time, bool /*isDestroy*/)
{
    co_await ChangeAlpha(time, 0.15f);
}

Routine SceneObjectScriptController::Disappear(float time, bool isDestroy)
{
    co_await ChangeAlpha(time, 0.0f);
    // Removal waits for the fades. An object without a renderer has none, so it goes at once.
    if (isDestroy)
        engine::Destroy(OwnerRef());
}

Routine SceneObjectScriptController::Hide()
{
    // Three keys bound two segments: the scale grows from 1 to 1.25 in 0.15 s, then falls to 0 in
    // 0.35 s. There must be one key more than there are times, because the step reads keys[i + 1].
    const std::vector<Vec3> keys{Vec3(1.0f), Vec3(1.25f), Vec3(0.0f)};
    const Ref<SceneObject> object = OwnerRef();
    co_await KeyStepping::Step(
        {0.15f, 0.35f}, [object, keys](std::size_t i, float e) { object->SetLocalScale(keys[i] + (keys[i + 1] - keys[i]) * e); });
    Owner().SetLocalScale(Vec3(0.0f));
}

Routine SceneObjectScriptController::UpAppear(float time)
{
    ShowSavedSpriteIfEmpty();
    if (!sprite)
        co_return;
    // The resting place is read before the object is lifted by 0.5, so the drop ends where it
    // stood.
    const Vec3 p = Owner().Position();
    const std::vector<Vec3> scales{Vec3(1.0f), Vec3(1.0f, 0.8f, 1.0f), Vec3(1.0f)};
    const std::vector<Vec3> positions{p + Vec3(0.0f, 0.5f, 0.0f), p, p};
    const std::vector<Color> colors{Color::White().WithAlpha(0.0f), Color::White(), Color::White()};
    const Ref<SceneObject> object = OwnerRef();
    const Ref<SpriteRenderer> renderer = sprite;
    object->SetLocalScale(scales[0]);
    object->SetPosition(positions[0]);
    renderer->color = colors[0];
    // The fall takes time and the recovery from the squash 1.5 times as long: 0.2 gives 0.2 s and
    // 0.3 s. With a time of 0 both segments end at once in the final look.
    co_await KeyStepping::Step({time, 1.5f * time}, [=](std::size_t i, float e) {
        object->SetLocalScale(scales[i] + (scales[i + 1] - scales[i]) * e);
        object->SetPosition(positions[i] + (positions[i + 1] - positions[i]) * e);
        if (renderer)
            renderer->color = Blend(colors[i], colors[i + 1], e);
    });
    Owner().SetLocalScale(Vec3(1.0f));
}

Routine SceneObjectScriptController::ToBlueColor(float time, bool /*isDestroy*/)
{
    co_await FadeToward(time, blueGrey, false);
}

Routine SceneObjectScriptController::FromBlueColor(float time, bool /*isDestroy*/)
{
    co_await FadeToward(time, blueGrey, true);
}

Routine SceneObjectScriptController::FadeToward(float time, Color grey, bool back)
{
    if (!sprite)
        co_return;
    std::vector<Ref<SpriteRenderer>> renderers;
    for (const auto& renderer : Owner().GetComponentsInChildren<SpriteRenderer>())
        if (renderer->Enabled())
            renderers.push_back(renderer);
    const Color from = back ? grey : Color::White();
    const Color to = back ? Color::White() : grey;
    for (float t = 0; time > t; t += Time::Delta())
    {
        for (const auto& renderer : renderers)
            if (renderer)
                renderer->color = Blend(from, to, t / time);
        // The object's own picture takes the end colour at once; the parts below it follow over the time.
        if (sprite)
        {
            // The list above includes this renderer too, so these lines must follow the loop for
            // the end colour to win in each frame.
            sprite->color = to;
            currentColor = sprite->color;
        }
        co_await NextFrame();
    }
}

Routine SceneObjectScriptController::ChangeSpriteCoroutine(AssetRef<Sprite> tempSprite)
{
    const auto bounce = StartCoroutine(
        CommonOperations::Scaling(OwnerRef(), std::vector<Vec3>{Vec3(1.0f), Vec3(1.05f), Vec3(0.85f), Vec3(1.05f), Vec3(1.0f)},
                                  std::vector<float>{0.1f, 0.1f, 0.1f, 0.1f}));
    // The swap falls at the end of the first 0.1 s segment, when the scale has reached 1.05 and
    // starts down to 0.85. The whole bounce takes 0.4 s.
    co_await Seconds(0.1f);
    if (sprite)
        sprite->sprite = tempSprite;
    co_await bounce;
    // If something else, such as a finished load, replaced the picture during the bounce, the
    // requested one is put back.
    if (sprite && sprite->sprite != tempSprite)
        sprite->sprite = tempSprite;
}

}
