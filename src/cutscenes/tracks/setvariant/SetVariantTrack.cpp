/*
 * Switches the bound changing object to the variant named by the clip that has weight, and saves
 * the object's location after a change. The started flags keep a clip from selecting again on each
 * evaluation. A cutscene that ends early goes straight to the last variant clip, through the same
 * selection step. The target check reports a missing variant as a content error.
 */
#include "cutscenes/tracks/setvariant/SetVariantTrack.h"

#include "engine/base/Fault.h"
#include "engine/describe/Description.h"
#include "objects/changing/ChangingObjectScriptController.h"
#include "objects/variants/ChangingVariants.h"

#include <fmt/format.h>

namespace game
{
namespace
{

// An object that already has the variant is left alone, which also spares the save.
void Select(ChangingObjectScriptController& object, const SetVariantClip& clip)
{
    if (object.textureName == clip.variantName)
        return;
    object.Select(clip.variantName, true);
    object.TrySaveSceneObjectLocation();
}

} // namespace

void SetVariantTrack::Describe(Description<SetVariantTrack>& d)
{
    d.Inherit<Track>();
}

TrackTarget SetVariantTrack::Target() const
{
    return TrackTarget::ComponentOf<ChangingObjectScriptController>();
}

void SetVariantClip::Describe(Description<SetVariantClip>& d)
{
    d.Inherit<Clip>();
    d.Field("variantName", &SetVariantClip::variantName);
    d.Field("variantIndex", &SetVariantClip::variantIndex);
}

// A target without the controller passes unchecked. The two errors tell an object with no variants
// at all from one that lacks this name.
void SetVariantClip::CheckTarget(SceneObject& target) const
{
    const auto spot = target.GetComponent<ChangingObjectScriptController>();
    if (!spot)
        return;
    const ChangingVariant* variant = nullptr;
    if (!spot->ChangingVariants)
        throw ContentError(fmt::format("{} has no variants, so none is called \"{}\"", target.Name(), variantName));
    if (!spot->ChangingVariants->TryGetVariant(variantName, variant))
        throw ContentError(fmt::format("{} has no variant \"{}\"", target.Name(), variantName));
}

std::string SetVariantClip::DisplayName() const
{
    return variantName.empty() ? "No Variant" : variantName;
}

void SetVariantMixerBehaviour::Evaluate(const MixerContext& context, std::span<const ClipInput> inputs)
{
    const auto object = context.Target<ChangingObjectScriptController>();
    if (!object)
        return;
    clips.Init(inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i)
    {
        clips.lastInputWeights[i] = inputs[i].weight;
        const auto* clip = inputs[i].As<SetVariantClip>();
        if (!clip || inputs[i].weight <= 0 || clips.isStarted[i])
            continue;
        Select(*object, *clip);
        // One clip at most stays flagged as started. After clips A then B, going back to A selects
        // A's variant again, while B entered twice in a row selects once, because losing weight
        // does not clear its flag.
        std::fill(clips.isStarted.begin(), clips.isStarted.end(), false);
        clips.isStarted[i] = true;
    }
}

void SetVariantMixerBehaviour::OnDestroy(const MixerContext& context)
{
    // Cut short, the object takes the variant of the track's last clip.
    const auto object = context.Target<ChangingObjectScriptController>();
    if (!object || !context.IsEndingEarly())
        return;
    const auto& all = context.GetTrack().clips;
    // Walks back from the end of the track's list, so clips of other types are passed over and the
    // first match is the last variant clip in list order.
    for (auto clip = all.rbegin(); clip != all.rend(); ++clip)
        if (const auto* variant = dynamic_cast<const SetVariantClip*>(clip->get()))
            return Select(*object, *variant);
}

} // namespace game

template class engine::Registered<game::SetVariantTrack>;
template class engine::Registered<game::SetVariantClip>;
template class engine::Registered<game::SetVariantMixerBehaviour>;
