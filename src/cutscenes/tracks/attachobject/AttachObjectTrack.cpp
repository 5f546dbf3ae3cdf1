#include "cutscenes/tracks/attachobject/AttachObjectTrack.h"

#include "engine/describe/Description.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TrackNames.h"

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

void AttachObjectBaseClip::Describe(Description<AttachObjectBaseClip>& d)
{
    d.Inherit<Clip>();
}

std::vector<Ref<SceneObject>> AttachObjectBaseClip::Resolve(const Ref<SceneObject>& cutscene) const
{
    std::vector<Ref<SceneObject>> objects;
    for (const std::string& name : Names())
    {
        if (name.empty())
            continue;
        auto object = TrackNames::Find(name, cutscene);
        if (!object)
            object = TrackNames::Find(name);
        if (object)
            objects.push_back(object);
    }
    return objects;
}

void AttachObjectClip::Describe(Description<AttachObjectClip>& d)
{
    d.Inherit<AttachObjectBaseClip>();
    d.Field("attachingObject", &AttachObjectClip::attachingObject);
}

void AttachObjectsClip::Describe(Description<AttachObjectsClip>& d)
{
    d.Inherit<AttachObjectBaseClip>();
    d.Field("attachingObjects", &AttachObjectsClip::attachingObjects);
}

void AttachObjectMixerBehaviour::OnCreate(const MixerContext& context)
{
    carried.clear();
    for (const auto& clip : context.GetTrack().clips)
    {
        const auto* attach = dynamic_cast<const AttachObjectBaseClip*>(clip.get());
        carried.push_back(attach ? attach->Resolve(context.Director().OwnerRef()) : std::vector<Ref<SceneObject>>{});
    }
}

void AttachObjectMixerBehaviour::Evaluate(const MixerContext& context, std::span<const ClipInput> inputs)
{
    const auto bound = context.Target<SceneObject>();
    if (!bound)
        return;
    const Vec3 position = bound->Position();
    for (std::size_t i = 0; i < inputs.size() && i < carried.size(); ++i)
        if (inputs[i].weight > 0)
            for (const auto& object : carried[i])
                if (object)
                    object->SetPosition(position);
}

}

template class engine::Registered<game::AttachObjectTrack>;
template class engine::Registered<game::AttachObjectBaseClip>;
template class engine::Registered<game::AttachObjectClip>;
template class engine::Registered<game::AttachObjectsClip>;
template class engine::Registered<game::AttachObjectMixerBehaviour>;
