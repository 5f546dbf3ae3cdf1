// How a renovated spot shows its first change, its highlight in the menu, and the story's short moves of it.

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "boot/resources/AtlasManager.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/changing/ChangingObjectScriptController.h"
#include "objects/doors/DoorsController.h"
#include "objects/scene/KeyStepping.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game
{
namespace
{
/// The template's child of that name, or of the name with a capital.
Ref<SpriteRenderer> TemplatePart(const Ref<SceneObject>& copy, const std::string& name)
{
    // The exact name goes first, so a template that has both "new" and "New" gives the small one.
    Ref<SceneObject> part = copy->Find(name);
    if (!part)
    {
        std::string capital = name;
        capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
        part = copy->Find(capital);
    }
    return part ? part->GetComponent<SpriteRenderer>() : nullptr;
}

}

// Moves to and fro between min and max as t grows. With 1 and 1.25 the length is 0.25 and a full
// cycle 0.5: t = 1.25 gives 1.25, and t = 1.4 leaves 0.4, so 1.25 - 0.15 = 1.1.
float ChangingObjectScriptController::PingPong(float t, float min, float max)
{
    const float length = max - min;
    if (length <= 0)
        return min;
    float reduced = std::fmod(t - min, 2 * length);
    // fmod keeps the sign of its first operand, so a t below min has to be lifted by one cycle: t
    // = 0.9 leaves -0.1, which becomes 0.4 and gives 1.1 as well.
    if (reduced < 0)
        reduced += 2 * length;
    return min + length - std::abs(reduced - length);
}

void ChangingObjectScriptController::SetLight(float value)
{
    if (!sprite)
        return;
    // "_Light" is kept for whatever reads it; the doubled tint makes it seen: 0.5 is the picture as it is.
    Material& material = sprite->OwnMaterial();
    material.SetFloat("_Light", value);
    material.shader = Shader::DoubledTint;
    // A value of 1 gives the neutral 0.5 and 1.25 gives 0.625, a quarter brighter. The alpha is
    // carried over, so lighting does not undo a fade.
    material.color = Color{0.5f * value, 0.5f * value, 0.5f * value, material.color.a};
}

Routine ChangingObjectScriptController::StartAnimation(bool isWaitSpriteCoroutine)
{
    // Lives in the coroutine's frame, so it lasts across every wait below and ends with the
    // routine, on whichever path that happens.
    const ChangeRunning running(*this);
    isRun = true;
    // Play and Layer build their template here. For Mask the caller has already placed one under
    // the object, and the search below finds it.
    if (changeAnimationType == ChangeAnimationType::Play || changeAnimationType == ChangeAnimationType::Layer)
        co_await LoadAnimation(isWaitSpriteCoroutine);
    Owner().SetLocalScale(Vec3(1.0f));
    // Under Load the template comes from LoadAnimation, run on its own by Set or Select. The loop
    // is left once that routine has moved the kind on to NoneWithLoadEffect.
    while (changeAnimationType == ChangeAnimationType::Load)
        co_await NextFrame();
    // The change's template is the child placed last: parts of the spot's own (its sparks, a mask) may have clips too.
    Ref<Animation> played;
    const auto children = Owner().ChildList();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if ((played = (*child)->GetComponentInChildren<Animation>()))
            break;
    if (played)
    {
        played->Play();
        // The wait lasts one clip length. If Play starts nothing there is no wait, and the
        // template is removed at once.
        if (played->IsPlaying())
            if (const auto clip = played->GetClip())
                co_await Seconds(clip->length);
    }
    if (sprite)
    {
        // ChangeSpriteByMask limits the renderer to the inside of a mask, and LoadAnimation
        // switches it off. Both have to be undone before the template goes, or the spot would
        // vanish with it.
        sprite->maskInteraction = SpriteMaskInteraction::None;
        if (!sprite->Enabled())
            sprite->SetEnabled(true);
    }
    tempSprite = nullptr;
    if (played)
    {
        // The change's template: the child of the object that holds the clip.
        Ref<SceneObject> holder = played->OwnerRef();
        // The clip may sit deep inside the template. Climbing until the parent is this object
        // finds the template's root, so the whole copy is destroyed and not just the animated
        // part.
        while (holder && holder->Parent().Get() != &Owner())
            holder = holder->Parent();
        if (holder)
            engine::Destroy(holder);
    }
    // From here on RetireLoadChangeTemplate may act again, clicks may animate, and a Lighting that
    // waits for the change goes on.
    isRun = false;
}

Routine ChangingObjectScriptController::LoadAnimation(bool isWaitSpriteCoroutine)
{
    const ChangeRunning running(*this);
    // Select asks for the new look just before it starts this routine. Waiting for that load makes
    // the renderer's sprite the new look by the time it is read below.
    if (isWaitSpriteCoroutine && loadSpriteCoroutine.IsRunning())
        co_await loadSpriteCoroutine;
    const auto manager = AssetBundlesManager::instance();
    // The spot's own template is tried first and the common one second. With neither, the look
    // still changes, only without a show.
    auto changeTemplate = manager->LoadResource<SceneObject>(Bundles::Data::Other::prefabs(), animationName.value_or(""));
    if (!changeTemplate)
        changeTemplate = manager->LoadResource<SceneObject>(Bundles::Data::Other::prefabs(), fallbackAnimationName);
    const Ref<SceneObject> copy = changeTemplate ? Instantiate(changeTemplate, OwnerRef()) : nullptr;
    if (copy)
        copy->SetLocalPosition(Vec3(0.0f));
    // Kept because under the Load kind the copy stays in place of the sprite after this routine;
    // RetireLoadChangeTemplate removes it at the next choice.
    loadChangeTemplate = copy;
    // After a wait the renderer already holds the new look. Without one it still holds the earlier
    // look, so the new one is asked for by name.
    const AssetRef<Sprite> newSprite =
        isWaitSpriteCoroutine
            ? (sprite ? sprite->sprite : nullptr)
            : AtlasManager::instance().GetSprite(folderName.value_or(""), GetSpriteName(textureName.value_or("")));
    if (copy && sprite)
    {
        if (const auto fresh = TemplatePart(copy, "new"); fresh && newSprite)
        {
            fresh->sprite = newSprite;
            // Layer, order and flip are taken from the spot, so the template's pictures stand at
            // the same depth and face the same way as the sprite they replace.
            fresh->sortingLayer = sprite->sortingLayer;
            fresh->sortingOrder = sprite->sortingOrder;
            fresh->flipX = sprite->flipX;
            if (const auto maskPart = fresh->Owner().Find("newMask"))
                if (const auto maskRenderer = maskPart->GetComponent<SpriteRenderer>())
                    maskRenderer->sprite = sprite->sprite;
            // The template draws the look from now on; with the spot's renderer left on, the new
            // look would show through before its animation reveals it.
            if (isWaitSpriteCoroutine)
                sprite->SetEnabled(false);
        }
        // tempSprite is the look from before the change, set aside by Set or by a preview. Without
        // it the template keeps whatever its old part shows.
        if (const auto old = TemplatePart(copy, "old"); old && tempSprite)
        {
            old->sprite = tempSprite;
            old->sortingLayer = sprite->sortingLayer;
            old->sortingOrder = sprite->sortingOrder;
            old->flipX = sprite->flipX;
            // The lambda holds its own reference and also ends when the part is destroyed, so the
            // wait cannot outlive the template. The spot's sprite is tested anew afterwards for
            // the same reason.
            co_await Until([old] { return !old || old->sprite; });
            if (isWaitSpriteCoroutine && sprite)
                sprite->SetEnabled(false);
        }
    }
    if (!isWaitSpriteCoroutine)
    {
        // Set starts no load for this path, so the look and its collider are made here. The
        // renderer goes dark only after the load, which leaves the earlier look visible in the
        // meantime.
        co_await LoadSpriteAndCreateCollider(folderName.value_or(""), GetSpriteName(textureName.value_or("")), true);
        if (sprite)
            sprite->SetEnabled(false);
    }
    if (sprite)
        for (const auto& system : Owner().GetComponentsInChildren<ParticleSystem>(true))
            system->sortingLayer = sprite->sortingLayer;
    // Marks the first change as done, so that it is not played again, and releases a
    // StartAnimation that waits on Load. Layer stays as it is, because later choices still need
    // the layer test.
    if (changeAnimationType != ChangeAnimationType::Layer)
        changeAnimationType = ChangeAnimationType::NoneWithLoadEffect;
    if (changingGroup)
        co_await changingGroup->Play();
}

void ChangingObjectScriptController::RetireLoadChangeTemplate()
{
    // While isRun is set, StartAnimation may still be playing the copy and removes it itself at
    // its end.
    if (!loadChangeTemplate || isRun)
        return;
    Destroy(std::exchange(loadChangeTemplate, nullptr));
    // LoadAnimation switched the renderer off in favour of the copy; without this line nothing
    // would be drawn once the copy is gone.
    if (sprite)
        sprite->SetEnabled(true);
}

Routine ChangingObjectScriptController::ChangeSpriteByMask()
{
    const ChangeRunning running(*this);
    // A template name of the spot's own wins; the common name says nothing about the shape, so the
    // object's name is used then. An animationName of "Fountain" leads to "FountainMaskPrefab".
    const std::string base =
        animationName && !animationName->empty() && *animationName != fallbackAnimationName ? *animationName : Owner().Name();
    const auto maskTemplate =
        AssetBundlesManager::instance()->LoadResource<SceneObject>(Bundles::Data::Other::prefabs(), base + "MaskPrefab");
    if (maskTemplate)
    {
        const Ref<SceneObject> copy = Instantiate(maskTemplate, OwnerRef());
        copy->SetLocalPosition(Vec3(0.0f));
        // The new look, on the spot's own renderer, shows inside the round as it opens; the old one, on the template's,
        // shows round it.
        const auto mask = copy->GetComponentInChildren<SpriteMask>(true);
        if (mask && sprite)
            sprite->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
        if (const auto old = copy->GetComponentInChildren<SpriteRenderer>(true))
        {
            if (mask)
                old->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
            if (tempSprite)
                old->sprite = tempSprite;
        }
        // A mask that brings no shape takes the outline of the earlier look.
        if (mask && !mask->sprite)
            mask->sprite = tempSprite;
    }
    // StartAnimation finds the mask copy as the last child that has a clip, plays it, lifts the
    // mask limit and destroys the copy. In a group, the group's own Play takes its place.
    if (!changingGroup)
        co_await StartAnimation(true);
    else
        co_await changingGroup->Play();
    if (changeAnimationType != ChangeAnimationType::Layer)
        changeAnimationType = ChangeAnimationType::NoneWithLoadEffect;
}

Routine ChangingObjectScriptController::Appear(float /*time*/)
{
    // The rates are parts per second, so a rate of 2 takes half a second. The swell runs at speed
    // and the settling over three times faster; the time argument plays no part.
    co_await SwellAndSettle(Vec3(1.0f), speed, speed * 3.3333333f);
}

Routine ChangingObjectScriptController::Disappear(float /*time*/, bool /*isDestroy*/)
{
    // Appear turned round: a quick swell, then a slower shrink to nothing. The object is left in
    // the scene at scale zero.
    co_await SwellAndSettle(Vec3(0.0f), speed * 3.3333333f, speed);
}

// Scales from the present size to a peak of 1.25, pauses, then goes on to the end size. Clamping p
// at 1 makes both legs land exactly on their goal, however long the last frame was.
Routine ChangingObjectScriptController::SwellAndSettle(Vec3 end, float swellRate, float settleRate)
{
    const Vec3 start = Owner().LocalScale();
    const Vec3 peak(1.25f, 1.25f, 1.0f);
    rate = swellRate;
    for (float p = 0; p < 1;)
    {
        p += Time::Delta() * rate;
        Owner().SetLocalScale(start + (peak - start) * std::min(p, 1.0f));
        if (p < 1)
            co_await NextFrame();
    }
    co_await Seconds(timeBetweenAnimations);
    rate = settleRate;
    for (float p = 0; p < 1;)
    {
        co_await NextFrame();
        p += Time::Delta() * rate;
        Owner().SetLocalScale(peak + (end - peak) * std::min(p, 1.0f));
    }
}

// The list is taken by value, so it lives in the coroutine's frame for as long as the stages run.
// A stage of zero time skips its loop and jumps straight to its end, which also avoids a division
// by zero.
Routine ChangingObjectScriptController::RunStages(std::vector<MoveStage> stages, bool fadeIn)
{
    const Ref<SceneObject> object = OwnerRef();
    for (std::size_t i = 0; i < stages.size(); ++i)
    {
        const MoveStage& stage = stages[i];
        for (float t = 0; t < stage.time; t += Time::Delta())
        {
            const float e = KeyStepping::Ease(t, stage.time);
            object->SetPosition(stage.fromPosition + (stage.toPosition - stage.fromPosition) * e);
            object->SetLocalScale(stage.fromScale + (stage.toScale - stage.fromScale) * e);
            // The first stage fades in from three quarters: halfway through, the alpha is 0.875.
            if (fadeIn && i == 0 && sprite)
                sprite->color = Color::White().WithAlpha(0.75f + 0.25f * std::min(t / stage.time, 1.0f));
            co_await NextFrame();
        }
        // The last frame of the loop falls short of the stage's time, so the end values are set
        // outright and the next stage starts without a jump.
        object->SetPosition(stage.toPosition);
        object->SetLocalScale(stage.toScale);
    }
}

Routine ChangingObjectScriptController::Floor(float /*time*/)
{
    const Vec3 start = Owner().Position();
    // Drops the spot from 1.5 above while it grows from a quarter of its size, presses it slightly
    // flat and lets it recover, half a second in all. The depth moves by one during the press and
    // returns.
    co_await RunStages({{start + Vec3(0, 1.5f, -1), start, Vec3(0.25f), Vec3(1.05f, 1.05f, 0), 0.25f},
                        {start, start + Vec3(0, 0, 1), Vec3(1.05f, 1.05f, 0), Vec3(0.975f, 0.975f, 0), 0.15f},
                        {start + Vec3(0, 0, 1), start, Vec3(0.975f, 0.975f, 0), Vec3(1.0f), 0.1f}},
                       true);
    if (sprite)
        sprite->color = Color::White();
    Owner().SetPosition(start);
    Owner().SetLocalScale(Vec3(1.0f));
}

Routine ChangingObjectScriptController::ChangeSprite()
{
    // Keeps a click animation from starting while this hop scales the same object.
    isRun = true;
    const Vec3 start = Owner().Position();
    const Vec3 up = start + Vec3(0, 0.3f, 0);
    // A hop of 0.35 seconds: up by 0.3 while stretched tall, down into a wide squash, then back to
    // rest. It moves only position and scale; the picture is not touched.
    co_await RunStages({{start, up, Vec3(1.0f), Vec3(0.95f, 1.05f, 0), 0.1f},
                        {up, start, Vec3(0.95f, 1.05f, 0), Vec3(1.075f, 0.975f, 0), 0.15f},
                        {start, start, Vec3(1.075f, 0.975f, 0), Vec3(1.0f), 0.1f}},
                       false);
    Owner().SetPosition(start);
    Owner().SetLocalScale(Vec3(1.0f));
    isRun = false;
}

Routine ChangingObjectScriptController::Show(float time)
{
    Owner().SetLocalScale(Vec3(1.0f));
    if (sprite)
    {
        // With a time of zero the loop is skipped and the spot is opaque at once, so t / time is
        // not reached with a zero divisor.
        for (float t = 0; t < time; t += Time::Delta())
        {
            sprite->color = Color::White().WithAlpha(t / time);
            co_await NextFrame();
        }
        sprite->color = Color::White();
    }
    // Set and Preview paint the sprite with currentColor, so it has to follow the fade; otherwise
    // a later choice would bring back the earlier alpha.
    currentColor = Color::White();
}

Routine ChangingObjectScriptController::Hide(float time)
{
    if (sprite)
    {
        for (float t = 0; t < time; t += Time::Delta())
        {
            sprite->color = Color::White().WithAlpha(1.0f - t / time);
            co_await NextFrame();
        }
        sprite->color = Color::White().WithAlpha(0.0f);
    }
    // Remembered even without a sprite: a hidden spot that is given a new look stays transparent
    // until Show runs.
    currentColor = Color::White().WithAlpha(0.0f);
}

void ChangingObjectScriptController::Clone()
{
    const Ref<SceneObject> copy = Instantiate(OwnerRef(), Owner().Parent());
    const Vec3 local = Owner().LocalPosition();
    copy->SetLocalPosition(Vec3(local.x, local.y, 100.0f));
    // With id 0 the copy no longer passes for the spot under its id; among ids only "0", which
    // matches everything, still reaches it.
    if (const auto spot = copy->GetComponent<ChangingObjectScriptController>())
        spot->id = 0;
}

void ChangingObjectScriptController::Empty()
{
    // Hides the spot by size alone: renderer, colour and state stay, and Show or Appear brings it
    // back.
    Owner().SetLocalScale(Vec3(0.0f));
}

Routine ChangingObjectScriptController::Lighting()
{
    isLighting = true;
    // A spot whose Play change is still to come waits for that change to begin and then to end, so
    // the pulse does not run over the template's animation.
    if (changeAnimationType == ChangeAnimationType::Play && animationName && !animationName->empty())
    {
        co_await Until([self = Ref<ChangingObjectScriptController>(this)] { return !self || self->isRun; });
        co_await Until([self = Ref<ChangingObjectScriptController>(this)] { return !self || !self->isRun; });
    }
    // Runs until the Light event clears isLighting. If that happened during the waits above, the
    // loop is skipped and only the fade remains.
    for (float time = 0; isLighting; time += Time::Delta())
    {
        SetLight(PingPong(time * lightValueModifer, 1.0f, 1.25f));
        co_await NextFrame();
    }
    co_await LightOff(0.5f);
}

Routine ChangingObjectScriptController::LightOff(float time)
{
    if (!sprite)
        co_return;
    for (float t = 0; t < time; t += Time::Delta())
    {
        // A straight line from lightValue down to 1: with 1.25 and half a second, the value after
        // 0.25 seconds is 1.125.
        SetLight(lightValue + (1.0f - lightValue) * t / time);
        co_await NextFrame();
    }
    SetLight(1.0f);
}

Routine ChangingObjectScriptController::OnlyPreviewCoroutine()
{
    // Size and colour are remembered before they are forced, so a spot that is hidden by scale or
    // alpha can be looked at in a preview and then return to hiding.
    const Vec3 scale = Owner().LocalScale();
    const Color color = sprite ? sprite->color : Color::White();
    Owner().SetLocalScale(Vec3(1.0f));
    if (sprite)
        sprite->color = Color::White();
    // Set, Select and Cancel clear the flag, and that ends the preview.
    co_await Until([self = Ref<ChangingObjectScriptController>(this)] { return !self || !self->onlyPreview; });
    Owner().SetLocalScale(scale);
    if (sprite)
        sprite->color = color;
}

}
