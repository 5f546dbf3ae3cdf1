#pragma once

#include "core/Game.h"
#include "engine/timeline/Mixer.h"

#include <vector>

namespace game
{
class CharacterBaseScriptController;

/// Makes objects of the scene follow the bound character while a clip lasts. It takes both clip kinds below.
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
    virtual void SetPosition(Vec3 /*position*/) const {}
};

/// Carries one object.
class AttachObjectClip final : public AttachObjectBaseClip
{
public:
    static void Describe(Description<AttachObjectClip>& d);
    void SetPosition(Vec3 position) const override;

    Ref<SceneObject> attachingObject;
};

/// Carries several objects; empty entries are passed over.
class AttachObjectsClip final : public AttachObjectBaseClip
{
public:
    static void Describe(Description<AttachObjectsClip>& d);
    void SetPosition(Vec3 position) const override;

    std::vector<Ref<SceneObject>> attachingObjects;
};

class AttachObjectMixerBehaviour final : public Mixer
{
public:
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;
};

}
