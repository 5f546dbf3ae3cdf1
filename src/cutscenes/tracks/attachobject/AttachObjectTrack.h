#pragma once

#include "core/Game.h"
#include "cutscenes/timeline/ExposedReferenceHolder.h"
#include "engine/timeline/Mixer.h"

#include <memory>
#include <vector>

namespace game
{

/// Makes objects of the cutscene follow the bound object while a clip lasts. It takes both clip kinds below.
class AttachObjectTrack final : public Track
{
public:
    static void Describe(Description<AttachObjectTrack>& d);
    TrackTarget Target() const override;
};

/// What a clip carries once its references are resolved: it puts its objects where the bound object stands.
class AttachObjectBaseBehaviour
{
public:
    virtual ~AttachObjectBaseBehaviour() = default;
    virtual void SetPosition(Vec3 /*position*/) {}
};

/// Carries one object.
class AttachObjectBehaviour final : public AttachObjectBaseBehaviour
{
public:
    explicit AttachObjectBehaviour(Ref<SceneObject> object) : attachingObject(std::move(object)) {}
    void SetPosition(Vec3 position) override;

    Ref<SceneObject> attachingObject;
};

/// Carries several objects, in the clip's order.
class AttachObjectsBehaviour final : public AttachObjectBaseBehaviour
{
public:
    explicit AttachObjectsBehaviour(std::vector<Ref<SceneObject>> objects) : attachingObjects(std::move(objects)) {}
    void SetPosition(Vec3 position) override;

    std::vector<Ref<SceneObject>> attachingObjects;
};

/// What both clip kinds share: the references of the objects they carry, keys of the director's table.
class AttachObjectBaseClip : public Clip
{
public:
    static void Describe(Description<AttachObjectBaseClip>& d);
    /// The clip's behaviour with its references resolved through the director's table.
    virtual std::unique_ptr<AttachObjectBaseBehaviour> CreateBehaviour(const PlayableDirector& director) const;
    /// The keys it names, empty ones left out: the build checks each against the director's table.
    virtual std::vector<std::string> ReferenceNames() const { return {}; }
};

class AttachObjectClip final : public AttachObjectBaseClip
{
public:
    static void Describe(Description<AttachObjectClip>& d);
    std::unique_ptr<AttachObjectBaseBehaviour> CreateBehaviour(const PlayableDirector& director) const override;
    std::vector<std::string> ReferenceNames() const override;

    ExposedSceneObject attachingObject;
};

/// Empty entries are passed over.
class AttachObjectsClip final : public AttachObjectBaseClip
{
public:
    static void Describe(Description<AttachObjectsClip>& d);
    std::unique_ptr<AttachObjectBaseBehaviour> CreateBehaviour(const PlayableDirector& director) const override;
    std::vector<std::string> ReferenceNames() const override;

    std::vector<ExposedSceneObject> attachingObjects;
};

/// Resolves each clip's objects as the cutscene begins, and carries them while their clip plays.
class AttachObjectMixerBehaviour final : public Mixer
{
public:
    void OnCreate(const MixerContext& context) override;
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;

private:
    /// For each clip of the track, in its order; none for a clip of another kind.
    std::vector<std::unique_ptr<AttachObjectBaseBehaviour>> behaviours;
};

}
