#pragma once

#include "engine/timeline/Track.h"

#include <optional>
#include <span>

namespace engine
{

class PlayableDirector;

/// One clip as a mixer sees it in an evaluation.
struct ClipInput
{
    const Clip* clip = nullptr;
    float weight = 0;
    /// Seconds since the clip's start; negative before it.
    float localTime = 0;

    /// The clip as the kind's own class, or null when it is of another.
    template <class T>
    const T* As() const
    {
        return dynamic_cast<const T*>(clip);
    }
};

/// What a mixer may see and ask of the director that runs it, for the length of one call.
class MixerContext
{
public:
    MixerContext(PlayableDirector& director, const Track& track, const Ref<Object>& target, bool isEndingEarly)
        : director(director), track(track), target(target), isEndingEarly(isEndingEarly)
    {
    }

    PlayableDirector& Director() const { return director; }
    const Track& GetTrack() const { return track; }
    /// What the track is bound to, as its target kind; empty when it is unbound or its object is gone.
    const Ref<Object>& Target() const { return target; }
    template <class T>
    Ref<T> Target() const
    {
        return target ? target.As<T>() : nullptr;
    }

    /// The time of the whole timeline in this evaluation.
    float Time() const;
    /// The time of the evaluation before; none in the first evaluation of a play, or of a new pass of a loop.
    std::optional<float> PreviousTime() const;
    /// The furthest time that the evaluations of this pass reached before this one; none in the first evaluation of a play,
    /// or of a new pass of a loop. A mixer that holds or moves the time back does not lower it: the held stretch is passed
    /// over again within the same pass. The director's own SetTime, a jump from outside, goes on from where it jumps.
    std::optional<float> Reached() const;
    /// This evaluation happens at a time set from outside, by the director's SetTime (a skip, the player, a script), rather
    /// than one that a step reached or a mixer held or moved to.
    bool IsJump() const;
    /// This evaluation happens at a time that a mixer held or moved to in the evaluation before (this track's or another's).
    bool IsMoved() const;
    /// Makes the next evaluation happen at that time instead of a step later. The last request of an evaluation wins.
    void SetTime(float time) const;
    /// Keeps the time where it is for the next evaluation: a clip that waits for the player.
    void Hold() const;
    /// In OnDestroy: the director was stopped or destroyed before its end, so the mixer is to leave its end state.
    bool IsEndingEarly() const { return isEndingEarly; }

private:
    PlayableDirector& director;
    const Track& track;
    const Ref<Object>& target;
    bool isEndingEarly;
};

/// The logic of a track kind, one per track of a playing director. Register it as `KindMixerBehaviour`.
class Mixer
{
public:
    virtual ~Mixer() = default;

    /// When the director begins to play, before its first evaluation.
    virtual void OnCreate(const MixerContext& /*context*/) {}
    /// Once for each evaluation, with an input for each clip in the track's order.
    virtual void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) = 0;
    /// When the director is paused and resumed: what goes on by itself between evaluations (a sound) waits with it.
    virtual void OnPause(const MixerContext& /*context*/) {}
    virtual void OnResume(const MixerContext& /*context*/) {}
    /// When the director stops or is destroyed; before its end, the mixer leaves what the end of the track would.
    virtual void OnDestroy(const MixerContext& /*context*/) {}
};

}
