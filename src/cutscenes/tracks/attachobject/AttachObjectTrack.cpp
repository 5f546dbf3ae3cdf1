/*
 * Makes scene objects follow the object that a track is bound to, for as long as a clip of the
 * track has weight. Each clip builds a behaviour that holds its resolved objects; the mixer
 * collects these once in OnCreate, and each Evaluate hands the bound object's position to the
 * behaviours whose clips have weight. The list of behaviours runs parallel to the track's clips,
 * so an input's index finds its behaviour. Only the position is passed on, and nothing here puts
 * an object back when its clip ends.
 */
#include "cutscenes/tracks/attachobject/AttachObjectTrack.h"

#include "engine/describe/Description.h"
#include "engine/timeline/PlayableDirector.h"

namespace game
{
void AttachObjectTrack::Describe(Description<AttachObjectTrack>& d)
{
    d.Inherit<Track>();
}

TrackTarget AttachObjectTrack::Target() const
{
    return TrackTarget::BoundObject();
}

void AttachObjectBehaviour::SetPosition(Vec3 position)
{
    // AttachObjectClip passes on what Resolve returned without a check, so the reference may be
    // empty here.
    if (attachingObject)
        attachingObject->SetPosition(position);
}

void AttachObjectsBehaviour::SetPosition(Vec3 position)
{
    for (const auto& object : attachingObjects)
        if (object)
            object->SetPosition(position);
}

void AttachObjectBaseClip::Describe(Description<AttachObjectBaseClip>& d)
{
    d.Inherit<Clip>();
}

std::unique_ptr<AttachObjectBaseBehaviour> AttachObjectBaseClip::CreateBehaviour(const PlayableDirector& /*director*/) const
{
    return std::make_unique<AttachObjectBaseBehaviour>();
}

void AttachObjectClip::Describe(Description<AttachObjectClip>& d)
{
    d.Inherit<AttachObjectBaseClip>();
    d.Field("attachingObject", &AttachObjectClip::attachingObject);
}

std::unique_ptr<AttachObjectBaseBehaviour> AttachObjectClip::CreateBehaviour(const PlayableDirector& director) const
{
    return std::make_unique<AttachObjectBehaviour>(attachingObject.Resolve(director));
}

std::vector<std::string> AttachObjectClip::ReferenceNames() const
{
    return attachingObject.empty() ? std::vector<std::string>{} : std::vector{attachingObject.exposedName};
}

void AttachObjectsClip::Describe(Description<AttachObjectsClip>& d)
{
    d.Inherit<AttachObjectBaseClip>();
    d.Field("attachingObjects", &AttachObjectsClip::attachingObjects);
}

std::unique_ptr<AttachObjectBaseBehaviour> AttachObjectsClip::CreateBehaviour(const PlayableDirector& director) const
{
    std::vector<Ref<SceneObject>> objects;
    // References that do not resolve are dropped, order kept: three references with the second
    // unresolved give two objects.
    for (const auto& reference : attachingObjects)
        if (const auto object = reference.Resolve(director))
            objects.push_back(object);
    return std::make_unique<AttachObjectsBehaviour>(std::move(objects));
}

std::vector<std::string> AttachObjectsClip::ReferenceNames() const
{
    std::vector<std::string> names;
    for (const auto& reference : attachingObjects)
        if (!reference.empty())
            names.push_back(reference.exposedName);
    return names;
}

void AttachObjectMixerBehaviour::OnCreate(const MixerContext& context)
{
    // The list starts empty, so a repeated call cannot append a second set and break the match
    // with the inputs.
    behaviours.clear();
    for (const auto& clip : context.GetTrack().clips)
    {
        const auto* attach = dynamic_cast<const AttachObjectBaseClip*>(clip.get());
        // A clip of another kind still takes a slot, as null. For the clips A, other, B the list
        // is A, null, B, and input 2 still finds B.
        behaviours.push_back(attach ? attach->CreateBehaviour(context.Director()) : nullptr);
    }
}

void AttachObjectMixerBehaviour::Evaluate(const MixerContext& context, std::span<const ClipInput> inputs)
{
    const auto bound = context.Target<SceneObject>();
    if (!bound)
        return;
    const Vec3 position = bound->Position();
    // Weight acts as a switch, not a blend: at 0.1 the objects already stand exactly on the bound
    // object. Overlapping clips that share an object write the same position, so their order does
    // not matter.
    for (std::size_t i = 0; i < inputs.size() && i < behaviours.size(); ++i)
        if (inputs[i].weight > 0 && behaviours[i])
            behaviours[i]->SetPosition(position);
}

}

template class engine::Registered<game::AttachObjectTrack>;
template class engine::Registered<game::AttachObjectBaseClip>;
template class engine::Registered<game::AttachObjectClip>;
template class engine::Registered<game::AttachObjectsClip>;
template class engine::Registered<game::AttachObjectMixerBehaviour>;
