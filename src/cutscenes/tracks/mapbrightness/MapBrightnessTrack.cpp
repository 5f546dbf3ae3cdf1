/*
 * Blends clip brightness with the area's own and hands the result to SetDark along with the area's
 * renderers and the characters. The first Evaluate with a bound area gathers those lists and the
 * default brightness, which later passes and OnDestroy reuse. When the cutscene ends early,
 * OnDestroy works out the same blend for the end of the timeline.
 */
#include "cutscenes/tracks/mapbrightness/MapBrightnessTrack.h"

#include "characters/base/CharacterBaseScriptController.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/PlayableDirector.h"
#include "map/areas/PartMapController.h"

#include <algorithm>

namespace game
{

void MapBrightnessTrack::Describe(Description<MapBrightnessTrack>& d)
{
    d.Inherit<Track>();
}

TrackTarget MapBrightnessTrack::Target() const
{
    return TrackTarget::ComponentOf<PartMapController>();
}

void MapBrightnessClip::Describe(Description<MapBrightnessClip>& d)
{
    d.Inherit<Clip>();
    d.Field("brightness", &MapBrightnessClip::brightness);
}

void MapBrightnessMixerBehaviour::Evaluate(const MixerContext& context, std::span<const ClipInput> inputs)
{
    const auto area = context.Target<PartMapController>();
    if (!area)
        return;
    // Gathered once, before the first SetDark, so that the default is read from the area's colour
    // before this mixer changes it. Renderers added later are not in the lists.
    if (!firstFrameHappened)
    {
        firstFrameHappened = true;
        for (const auto& renderer : area->Owner().GetComponentsInChildren<Renderer>(true))
            if (const auto sprite = renderer.As<SpriteRenderer>())
                childrenSprites.push_back(sprite);
            else
                childrenMeshes.push_back(renderer);
        characters = FindComponents<CharacterBaseScriptController>(true);
        // An area without a sprite of its own counts as fully lit.
        defaultBrightness = 1.0f;
        if (!childrenSprites.empty())
        {
            // The brightest channel of the first sprite stands for the whole area: a colour of
            // 0.4, 0.5, 0.3 gives 0.5.
            const Color& color = childrenSprites.front()->color;
            defaultBrightness = std::max({color.r, color.g, color.b});
        }
    }
    float brightness = 0;
    float weights = 0;
    for (const ClipInput& input : inputs)
        if (const auto* clip = input.As<MapBrightnessClip>())
        {
            brightness += input.weight * clip->brightness;
            weights += input.weight;
        }
    // The weight that the clips leave over goes to the default: a clip of brightness 0.2 at weight
    // 0.25 over a default of 1 gives 0.05 + 0.75 = 0.8.
    area->SetDark(brightness + (1 - weights) * defaultBrightness, childrenSprites, childrenMeshes, characters);
}

void MapBrightnessMixerBehaviour::OnDestroy(const MixerContext& context)
{
    // Cut short, the area takes the brightness that the end of the track leaves.
    const auto area = context.Target<PartMapController>();
    // Without a first evaluation the lists are empty and the default was never read, so there is
    // nothing to settle.
    if (!area || !context.IsEndingEarly() || !firstFrameHappened)
        return;
    const auto& all = context.GetTrack().clips;
    const float end = context.Director().duration();
    float brightness = 0;
    float weights = 0;
    for (const auto& clip : all)
        if (const auto* brightnessClip = dynamic_cast<const MapBrightnessClip*>(clip.get()))
        {
            // Weights are taken at the director's duration, not at the moment of the cut. If no
            // clip has weight there, the sum is 0 and the area returns to its default.
            const float weight = clip->WeightAt(end);
            brightness += weight * brightnessClip->brightness;
            weights += weight;
        }
    area->SetDark(brightness + (1 - weights) * defaultBrightness, childrenSprites, childrenMeshes, characters);
}

} // namespace game

template class engine::Registered<game::MapBrightnessTrack>;
template class engine::Registered<game::MapBrightnessClip>;
template class engine::Registered<game::MapBrightnessMixerBehaviour>;
