#pragma once

#include "engine/animation/Keyframes.h"
#include "engine/assets/Asset.h"
#include "engine/describe/Data.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine
{

enum class WrapMode
{
    /// Ends with the pass that is under way, and holds its last pose.
    Once,
    Loop,
    PingPong
};

/// A moment of a clip at which an operation is called, or which a skeleton reports.
struct ClipEvent
{
    /// Calls the operation on the object at `path`; without a path, on the nearest object from the root up that has it.
    void Send(SceneObject& root) const;
    /// The object that Send would call; empty when there is none.
    Ref<SceneObject> FindReceiver(SceneObject& root) const;

    float time = 0;
    std::string path;
    std::string name;
    Argument argument;
};

/// The keys of one property of one object.
struct ClipTrack
{
    enum class Mode
    {
        Set,
        /// Added to, or multiplied with, the value that the property has without the clip.
        Add,
        Multiply
    };

    std::string path;
    std::string property;
    Mode mode = Mode::Set;
    /// As written, for properties that are switched: sprites, texts, enums.
    std::vector<Keyframe<Data>> keys;
    /// The same as numbers, when all of them are numbers, vectors, colours or flags.
    std::vector<Keyframe<Vec4>> numbers;
    /// How many numbers each key gives.
    int width = 1;
    Data source;
};

/// Tracks and events over a stretch of time. docs/animation.md gives the format.
class AnimationClip final : public Asset
{
public:
    static constexpr const char* suffix = ".clip.json";
    static AssetRef<AnimationClip> Load(const AssetFile& file);
    static AnimationClip Read(const Data& data);

    /// Gives the tree the pose of that moment at once. No event is sent.
    void Sample(SceneObject& root, float time) const;
    /// Throws a ContentError unless every event finds its operation in the tree.
    void CheckEvents(SceneObject& root) const;

    float length = 0;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<ClipTrack> tracks;
    /// In order of time.
    std::vector<ClipEvent> events;
};

/// How far one playing of a clip has come.
class AnimationState
{
public:
    AnimationState(std::string name, AssetRef<AnimationClip> clip);

    float length() const { return clip->length; }
    /// The passes played so far: 1 at the end of the first.
    float normalizedTime() const;
    bool isFinished() const { return finished; }

    void Rewind();
    /// Goes to that many passes from the start, without sending events. A clip played once stops at its end.
    void Seek(float normalizedTime);
    /// Moves on by scaled seconds, and appends the events passed on the way forward.
    void Advance(float seconds, std::vector<ClipEvent>& due);

    std::string name;
    AssetRef<AnimationClip> clip;
    WrapMode wrapMode;
    /// A negative speed plays from the end to the start.
    float speed = 1;
    /// Seconds into the clip.
    float time = 0;

private:
    int passes = 0;
    bool returning = false;
    bool finished = false;
};

}
