/*
 * Mixes the colours of a track's clips by weight and sets the result on the bound scene object.
 * The colour the object had at the first evaluation fills whatever weight the clips leave free, so
 * that evaluation must come before the end handling, which blends with the same stored colour. A
 * cutscene that ends early gets the colour its clips would give at the director's full duration.
 */
#include "cutscenes/tracks/objectcolor/ObjectColorTrack.h"

#include "engine/describe/Description.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/timeline/PlayableDirector.h"
#include "objects/scene/SceneObjectScriptController.h"

namespace game
{
namespace
{

// With a time in `at`, each clip works out its own weight for that time and the weight in the
// input is ignored.
Color Blend(std::span<const ClipInput> inputs, Color fallback, std::optional<float> at = std::nullopt)
{
    Color color = Color::Clear();
    float weights = 0;
    for (const ClipInput& input : inputs)
        if (const auto* clip = input.As<ObjectColorClip>())
        {
            const float w = at ? clip->WeightAt(*at) : input.weight;
            color.r += w * clip->color.r;
            color.g += w * clip->color.g;
            color.b += w * clip->color.b;
            color.a += w * clip->color.a;
            weights += w;
        }
    // Clips weighing 0.25 in all leave 0.75 to the fallback: red 1 over a fallback red of 0.2
    // gives 0.25 + 0.15 = 0.4.
    const float rest = 1 - weights;
    return color + fallback * rest;
}

} // namespace

void ObjectColorTrack::Describe(Description<ObjectColorTrack>& d)
{
    d.Inherit<Track>();
}

TrackTarget ObjectColorTrack::Target() const
{
    return TrackTarget::ComponentOf<SceneObjectScriptController>();
}

void ObjectColorClip::Describe(Description<ObjectColorClip>& d)
{
    d.Inherit<Clip>();
    d.Field("color", &ObjectColorClip::color);
}

void ObjectColorMixerBehaviour::Evaluate(const MixerContext& context, std::span<const ClipInput> inputs)
{
    const auto object = context.Target<SceneObjectScriptController>();
    if (!object)
        return;
    // Read once only, since later the sprite may already carry the blended tint.
    if (!firstFrameHappened)
    {
        firstFrameHappened = true;
        // Without a sprite of its own the object blends with opaque white, so that
        // its children stay seen.
        defaultColor = object->sprite ? object->sprite->color : Color::White();
    }
    object->SetColor(Blend(inputs, defaultColor));
}

void ObjectColorMixerBehaviour::OnDestroy(const MixerContext& context)
{
    const auto object = context.Target<SceneObjectScriptController>();
    if (!object || !context.IsEndingEarly() || !firstFrameHappened)
        return;
    std::vector<ClipInput> all;
    for (const auto& clip : context.GetTrack().clips)
        all.push_back({clip.get(), 0, 0});
    object->SetColor(Blend(all, defaultColor, context.Director().duration()));
}

} // namespace game

template class engine::Registered<game::ObjectColorTrack>;
template class engine::Registered<game::ObjectColorClip>;
template class engine::Registered<game::ObjectColorMixerBehaviour>;
