#include "cutscenes/tracks/attachobject/AttachObjectTrack.h"

#include "engine/describe/Description.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TrackNames.h"

namespace game
{
namespace
{

/// An object of the cutscene's own copy first, then of the scene.
Ref<SceneObject> Resolve(const std::string& name, const Ref<SceneObject>& cutscene)
{
    if (name.empty())
        return nullptr;
    if (auto own = TrackNames::Find(name, cutscene))
        return own;
    return TrackNames::Find(name);
}

}

void AttachObjectTrack::Describe(Description<AttachObjectTrack>& d)
{
    d.Inherit<Track>();
}

TrackTarget AttachObjectTrack::Target() const
{
    return TrackTarget::BoundObject();
}

void AttachObjectBaseClip::Describe(Description<AttachObjectBaseClip>& d)
{
    d.Inherit<Clip>();
}

void AttachObjectClip::Describe(Description<AttachObjectClip>& d)
{
    d.Inherit<AttachObjectBaseClip>();
    d.Field("attachingObject", &AttachObjectClip::attachingObject);
}

void AttachObjectClip::SetPosition(Vec3 position, const Ref<SceneObject>& cutscene) const
{
    if (const auto object = Resolve(attachingObject, cutscene))
        object->SetPosition(position);
}

void AttachObjectsClip::Describe(Description<AttachObjectsClip>& d)
{
    d.Inherit<AttachObjectBaseClip>();
    d.Field("attachingObjects", &AttachObjectsClip::attachingObjects);
}

void AttachObjectsClip::SetPosition(Vec3 position, const Ref<SceneObject>& cutscene) const
{
    for (const auto& name : attachingObjects)
        if (const auto object = Resolve(name, cutscene))
            object->SetPosition(position);
}

void AttachObjectMixerBehaviour::Evaluate(const MixerContext& context, std::span<const ClipInput> inputs)
{
    const auto bound = context.Target<SceneObject>();
    if (!bound)
        return;
    const Vec3 position = bound->Position();
    for (const ClipInput& input : inputs)
        if (const auto* clip = input.As<AttachObjectBaseClip>(); clip && input.weight > 0)
            clip->SetPosition(position, context.Director().OwnerRef());
}

}

template class engine::Registered<game::AttachObjectTrack>;
template class engine::Registered<game::AttachObjectBaseClip>;
template class engine::Registered<game::AttachObjectClip>;
template class engine::Registered<game::AttachObjectsClip>;
template class engine::Registered<game::AttachObjectMixerBehaviour>;
