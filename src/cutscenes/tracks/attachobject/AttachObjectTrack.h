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

/// What both clip kinds share: the objects they carry, named as a track names what it binds ("Root.child").
class AttachObjectBaseClip : public Clip
{
public:
    static void Describe(Description<AttachObjectBaseClip>& d);
    /// The objects that the names bind to, in the cutscene's own copy first, then in the scene; none for an empty name
    /// or one that binds nothing.
    std::vector<Ref<SceneObject>> Resolve(const Ref<SceneObject>& cutscene) const;

protected:
    virtual std::vector<std::string> Names() const { return {}; }
};

/// Carries one object.
class AttachObjectClip final : public AttachObjectBaseClip
{
public:
    static void Describe(Description<AttachObjectClip>& d);

    std::string attachingObject;

private:
    std::vector<std::string> Names() const override { return {attachingObject}; }
};

/// Carries several objects; empty entries are passed over.
class AttachObjectsClip final : public AttachObjectBaseClip
{
public:
    static void Describe(Description<AttachObjectsClip>& d);

    std::vector<std::string> attachingObjects;

private:
    std::vector<std::string> Names() const override { return attachingObjects; }
};

/// Binds each clip's objects once, as the cutscene begins, and carries them while their clip plays.
class AttachObjectMixerBehaviour final : public Mixer
{
public:
    void OnCreate(const MixerContext& context) override;
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;

private:
    /// For each clip of the track, in its order.
    std::vector<std::vector<Ref<SceneObject>>> carried;
};

}
