#pragma once

#include "engine/scene/SceneObject.h"

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine
{

class Mixer;

/// A problem of a cutscene file, told as "file: track "Hero" at 2 s: problem"; without a time for the track as a whole.
std::string TrackProblem(std::string_view label, std::string_view trackName, std::optional<float> time, std::string_view problem);

/// A stretch [start, end) of a track, in seconds of the timeline. A kind derives `KindClip` with its settings as described
/// fields.
class Clip
{
public:
    virtual ~Clip() = default;
    static void Describe(Description<Clip>& d);

    /// 1 inside, rising over blendIn and falling over blendOut, 0 outside. Without blends exactly 1 on [start, end).
    float WeightAt(float time) const;
    float length() const { return end - start; }
    /// Throws a ContentError for a rule of the kind that the fields alone cannot show. The clip's times are set.
    virtual void CheckContent() const {}
    /// Throws a ContentError when the object the track binds cannot take this clip (a path, a property, an operation).
    virtual void CheckTarget(SceneObject& /*target*/) const {}
    /// What a log line or a tool shows of the clip: the name of its asset, say.
    virtual std::string DisplayName() const { return {}; }

    float start = 0;
    float end = 0;
    float blendIn = 0;
    float blendOut = 0;
};

/// What a track's mixer acts on: nothing, the bound scene object itself, or one of its components.
class TrackTarget
{
public:
    static TrackTarget Nothing() { return {}; }
    static TrackTarget BoundObject() { return TrackTarget(nullptr, nullptr); }
    template <class T>
    static TrackTarget ComponentOf()
    {
        return TrackTarget(&typeid(T), [](SceneObject& object) -> Ref<Object> { return object.GetComponent<T>(); });
    }

    bool BindsNothing() const { return !bindsSomething; }
    bool BindsObject() const { return bindsSomething && !component; }
    /// The component class, for a track that binds one.
    const std::type_info* ComponentClass() const { return component; }
    /// "SceneObject", the component's class, or empty.
    std::string Name() const;
    /// What the track acts on when it is bound to that object: the object, its component, or none.
    Ref<Object> Resolve(SceneObject& object) const;

private:
    using Finder = Ref<Object> (*)(SceneObject&);

    TrackTarget() = default;
    TrackTarget(const std::type_info* component, Finder find) : component(component), find(find), bindsSomething(true) {}

    const std::type_info* component = nullptr;
    Finder find = nullptr;
    bool bindsSomething = false;
};

/// A named, ordered lane of a timeline, of one kind. A kind is three described classes named after it: `KindTrack` (this),
/// `KindClip` and `KindMixerBehaviour`; a file names the kind without the suffix.
class Track
{
public:
    virtual ~Track() = default;
    static void Describe(Description<Track>& d);

    /// The class name without "Track": "Activation".
    std::string Kind() const;
    /// By default the bound scene object.
    virtual TrackTarget Target() const { return TrackTarget::BoundObject(); }
    /// Whether the track does its work unbound too, so that content need not name an object for it.
    virtual bool MayBeUnbound() const { return false; }
    /// A new mixer for one director; by default the registered `KindMixerBehaviour`.
    virtual std::shared_ptr<Mixer> CreateMixer() const;
    /// Throws a ContentError when the bound object cannot take the track as a whole; the build asks each clip besides.
    virtual void CheckTarget(SceneObject& /*target*/) const {}
    /// The last end of its clips and markers.
    virtual float EndTime() const;
    /// The first start of its clips and markers; none when it has neither.
    virtual std::optional<float> StartTime() const;

    std::string name;
    bool muted = false;
    /// Named for the reader only: it acts on no object, as a sound or a signal of the director's own.
    bool unbound = false;
    /// In order of their start.
    std::vector<std::shared_ptr<Clip>> clips;
};

}
