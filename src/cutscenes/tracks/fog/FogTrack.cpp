/*
 * Changes the fog of the bound area when a clip's weight rises, and settles it when the cutscene
 * is cut short. Evaluate marks the clip in isStarted and leaves the choice of area call to Change,
 * which passes on the clip's length where the call takes one. OnDestroy looks only at the last fog
 * clip and applies its result at once if that clip was never started.
 */
#include "cutscenes/tracks/fog/FogTrack.h"

#include "engine/describe/Description.h"
#include "map/areas/PartMapController.h"

namespace game
{
namespace
{

void Change(PartMapController& area, const FogClip& clip)
{
    const Vec3 from(clip.center, 0.0f);
    // The darkness fades separately from the fog, over the clip's length or in no time for an
    // instant clip.
    if (clip.action == FogClip::Action::Dispel && clip.withDarkness)
        area.FadeDark(false, clip.instantly ? 0.0f : clip.length());
    // The order of the tests matters. Forming comes first and ignores the circle and radius
    // settings. Next comes the circle limited to a radius, since either flag alone would also
    // match it. With a radius of 5 but dispelInRadius off, the 5 is not used.
    if (clip.action == FogClip::Action::Form)
        area.FormEffects(false, true, false);
    else if (clip.circle && clip.dispelInRadius)
        area.EnableFog(false, clip.instantly, clip.length(), static_cast<float>(clip.circleSpeed), from, clip.radius);
    else if (clip.circle)
        area.EnableFog(false, clip.instantly, clip.length(), static_cast<float>(clip.circleSpeed), from);
    else if (clip.dispelInRadius)
        area.DispelFogOnRadius(clip.center.x, clip.center.y, clip.radius, clip.instantly, clip.length());
    else
        area.EnableFog(false, clip.instantly);
}

} // namespace

void FogTrack::Describe(Description<FogTrack>& d)
{
    d.Inherit<Track>();
}

TrackTarget FogTrack::Target() const
{
    return TrackTarget::ComponentOf<PartMapController>();
}

void FogClip::Describe(Description<FogClip>& d)
{
    d.Inherit<Clip>();
    d.Field("action", &FogClip::action);
    d.Field("dispelInRadius", &FogClip::dispelInRadius);
    d.Field("radius", &FogClip::radius);
    d.Field("center", &FogClip::center);
    d.Field("circle", &FogClip::circle);
    d.Field("circleSpeed", &FogClip::circleSpeed);
    d.Field("instantly", &FogClip::instantly);
    d.Field("withDarkness", &FogClip::withDarkness);
}

void FogMixerBehaviour::Evaluate(const MixerContext& context, std::span<const ClipInput> inputs)
{
    const auto area = context.Target<PartMapController>();
    if (!area)
        return;
    clips.Init(inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i)
    {
        const float last = std::exchange(clips.lastInputWeights[i], inputs[i].weight);
        // The test is for a rise, not for a weight above 0, so a clip that stays at full weight
        // does not restart its change on each evaluation.
        if (const auto* clip = inputs[i].As<FogClip>(); clip && inputs[i].weight > last)
        {
            clips.isStarted[i] = true;
            Change(*area, *clip);
        }
    }
}

void FogMixerBehaviour::OnDestroy(const MixerContext& context)
{
    // Cut short, the area's fog ends as the last clip leaves it, at once.
    const auto area = context.Target<PartMapController>();
    if (!area || !context.IsEndingEarly())
        return;
    const auto& all = context.GetTrack().clips;
    clips.Init(all.size());
    for (std::size_t i = all.size(); i-- > 0;)
        if (const auto* clip = dynamic_cast<const FogClip*>(all[i].get()))
        {
            // A change that has already begun is left to the area, and earlier clips are not
            // looked at.
            if (clips.isStarted[i])
                return;
            // The last argument is true here and false in Change, as there is no clip time left to
            // form the fog in. A dispel gets only the darkness flag, not the clip's circle or
            // radius.
            if (clip->action == FogClip::Action::Form)
                area->FormEffects(false, true, true);
            else
                area->DispelEffects(clip->withDarkness, true, true);
            return;
        }
}

} // namespace game

template class engine::Registered<game::FogTrack>;
template class engine::Registered<game::FogClip>;
template class engine::Registered<game::FogMixerBehaviour>;
