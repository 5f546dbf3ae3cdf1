#pragma once

#include "core/Game.h"
#include "engine/timeline/Mixer.h"

#include <vector>

namespace game
{
class CharacterBaseScriptController;

/// Makes objects of the scene follow the bound object while a clip lasts. It takes both clip kinds below.
class AttachObjectTrack final : public Track
{
public:
    static void Describe(Description<AttachObjectTrack>& d);
    TrackTarget Target() const override;
};

/// What both clip kinds do each evaluation: put their objects where the character is.
class AttachObjectBaseClip : public Clip
{
public:
    static void Describe(Description<AttachObjectBaseClip>& d);
    /// The objects are searched in the cutscene's own copy, then in the scene.
    virtual void SetPosition(Vec3 /*position*/, const Ref<SceneObject>& /*cutscene*/) const {}
};

/// Carries one object.
class AttachObjectClip final : public AttachObjectBaseClip
{
public:
    static void Describe(Description<AttachObjectClip>& d);
    void SetPosition(Vec3 position, const Ref<SceneObject>& cutscene) const override;

    /// Named as a track names what it binds: "Root.child".
    std::string attachingObject;
};

/// Carries several objects; empty entries are passed over.
class AttachObjectsClip final : public AttachObjectBaseClip
{
public:
    static void Describe(Description<AttachObjectsClip>& d);
    void SetPosition(Vec3 position, const Ref<SceneObject>& cutscene) const override;

    std::vector<std::string> attachingObjects;
};

class AttachObjectMixerBehaviour final : public Mixer
{
public:
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;
};

}
