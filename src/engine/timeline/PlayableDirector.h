#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Signal.h"
#include "engine/routine/Time.h"
#include "engine/timeline/Mixer.h"

#include <map>

namespace engine
{

class TimelineAsset;

/// Plays a timeline on the objects bound to its tracks. It advances in the animation phase by the scaled step.
class PlayableDirector final : public Component
{
public:
    enum class State
    {
        Stopped,
        Playing,
        Paused
    };

    /// What happens when the time reaches the duration.
    enum class Wrap
    {
        /// It stops, and says so.
        None,
        /// The time stays at the end, and the tracks go on being evaluated there.
        Hold,
        /// It begins again from 0.
        Loop
    };

    /// One track as the game's binder sees it.
    struct Output
    {
        std::string trackName;
        std::string kind;
        TrackTarget target;
    };

    /// The longest step of one frame, that of the fastest rewind: so a hitch never skips a clip of 0.2 s.
    static constexpr float longestStep = 10.0f / Time::stepsPerSecond;

    static void Describe(Description<PlayableDirector>& d);
    void CheckContent() const override;
    void OnWake() override;
    void OnAnimate() override;
    void OnDestroy() override;

    /// From the start (or from a time set since it stopped), or on from where a pause left it. The first evaluation is
    /// there, in the next animation phase.
    void Play();
    void Pause();
    void Resume();
    /// Ends the play at once; before the end, every mixer leaves its track's end state.
    void Stop();
    /// Evaluates the tracks at the present time now, without moving on.
    void Evaluate();

    State state() const { return playState; }
    /// Exactly 0 (or the time set before Play) until the first step after Play.
    float time() const { return static_cast<float>(now); }
    /// Moves the time at once; the next evaluation happens there. Stopped, it says where the next Play starts.
    void SetTime(float seconds);
    float duration() const;

    std::vector<Output> Outputs() const;
    /// Binds the tracks of that name to the object, or unbinds them when it is empty.
    void SetBinding(const std::string& trackName, const Ref<SceneObject>& object);
    Ref<SceneObject> GetBinding(const std::string& trackName) const;
    /// What a track acts on now: its bound object, or the object's component of the track's target kind.
    Ref<Object> TargetOf(const Track& track) const;
    /// Binds each unbound track that binds something to the first object of its name, "Root.child.child", searched below
    /// `within` or in the whole scene; "#" and what follows it in the root's name are passed over. Gives how many it bound.
    int BindByName(const Ref<SceneObject>& within = nullptr);

    /// Puts another asset in place of the one of that name wherever this director's clips name it: a sound of the player's
    /// own, say. An empty one undoes it.
    void ReplaceAsset(const std::string& assetName, AssetRef<Asset> replacement);
    /// The asset that stands for the original here.
    template <class T>
    AssetRef<T> Replacement(const AssetRef<T>& original) const
    {
        if (!original || replacements.empty())
            return original;
        const auto found = replacements.find(original->name);
        const auto replaced = found == replacements.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
        return replaced ? replaced : original;
    }

    AssetRef<TimelineAsset> timeline;
    /// The objects that clips reach by a key of their own rather than by a track's name: a prop of the cutscene that a
    /// clip carries, say. A copy of the director holds the copies of them.
    std::map<std::string, Ref<SceneObject>> references;
    bool playOnAwake = false;
    Wrap wrap = Wrap::None;
    /// Multiplies the scaled step.
    float speed = 1;

    /// Once for each play, when it ends, is stopped or is destroyed while it plays.
    Signal<> stopped;
    /// A marker of a signal track that is bound to nothing.
    Signal<const std::string&> signalled;
    /// After each evaluation, for tools that follow the play.
    Signal<> evaluated;

private:
    friend class MixerContext;

    struct TrackRun
    {
        std::shared_ptr<const Track> track;
        std::shared_ptr<Mixer> mixer;
        Ref<Object> target;
        /// Of the bindings from which the target was found.
        std::uint32_t bindingsVersion = 0;
        std::vector<ClipInput> inputs;
    };

    void BuildGraph();
    void DestroyGraph(bool isEndingEarly);
    void Step();
    void EvaluateGraph();
    /// After an evaluation: the time it happened at is passed.
    void Passed();
    void Finish(bool isEndingEarly);
    const Ref<Object>& TargetOf(TrackRun& run);
    template <class Work>
    void Guard(const char* hook, const TrackRun& run, Work&& work) const;

    std::map<std::string, Ref<SceneObject>> bindings;
    std::map<std::string, AssetRef<Asset>> replacements;
    std::uint32_t bindingsVersion = 0;

    State playState = State::Stopped;
    /// Summed in double, so that the steps land on the times that content writes: 60 steps of a sixtieth reach exactly 1 s,
    /// and a clip or a marker at 1 s begins on that step. Mixers see it as a float, rounded from the sum.
    double now = 0;
    std::optional<double> previous;
    /// The furthest time evaluated in this pass.
    std::optional<double> reached;
    std::optional<double> requestedTime;
    /// Set while stopped: where Play starts.
    std::optional<double> startAt;
    bool evaluateWhereItIs = false;
    /// The next evaluation is at a time set by SetTime.
    bool jumped = false;
    /// The evaluation is at a time that a mixer asked for.
    bool moved = false;
    bool isFinishing = false;
    bool isEvaluating = false;
    /// Whether it ends early, when a mixer stops the director.
    std::optional<bool> finishAfterEvaluation;
    /// The timeline the graph was built from, kept while it runs.
    AssetRef<TimelineAsset> graphTimeline;
    std::vector<TrackRun> graph;
};

}
