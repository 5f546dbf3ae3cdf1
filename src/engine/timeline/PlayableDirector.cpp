/*
 * Runs a timeline as a graph of mixers, one TrackRun for each track that is not muted. Play only
 * prepares the state; OnAnimate then calls Step, which picks the time, lets EvaluateGraph hand
 * weighted clips to the mixers, and records the time through Passed. Mixers reach back through
 * MixerContext, and a time they ask for waits in requestedTime until the next Step. Stop,
 * OnDestroy and the end of the time all go through Finish, which is put off while an evaluation
 * runs.
 */
#include "engine/timeline/PlayableDirector.h"

#include "engine/base/Console.h"
#include "engine/describe/Description.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TrackNames.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace engine
{

namespace
{
std::optional<float> AsFloat(const std::optional<double>& time)
{
    return time ? std::optional(static_cast<float>(*time)) : std::nullopt;
}
}

float MixerContext::Time() const
{
    return static_cast<float>(director.now);
}

std::optional<float> MixerContext::PreviousTime() const
{
    return AsFloat(director.previous);
}

std::optional<float> MixerContext::Reached() const
{
    return AsFloat(director.reached);
}

bool MixerContext::IsJump() const
{
    return director.jumped;
}

bool MixerContext::IsMoved() const
{
    return director.moved;
}

void MixerContext::SetTime(float time) const
{
    // Only the lower bound is kept here; Step treats a time at or past the duration as the end.
    director.requestedTime = std::max(static_cast<double>(time), 0.0);
}

void MixerContext::Hold() const
{
    // Asking for the present time makes Step take it in place of an advance, so the next
    // evaluation counts as moved.
    director.requestedTime = director.now;
}

// Whatever the work throws ends here, so the callers' loops reach the remaining tracks and
// EvaluateGraph gets to clear isEvaluating. The hook's name serves only the report.
template <class Work>
void PlayableDirector::Guard(const char* hook, const TrackRun& run, Work&& work) const
{
    // One failing track costs that track's evaluation, not the others'.
    try
    {
        work();
    }
    catch (...)
    {
        Console::ReportException(
            fmt::format("{}: track \"{}\" ({}), {}", Owner().Path(), run.track->name, run.track->Kind(), hook));
    }
}

void PlayableDirector::Describe(Description<PlayableDirector>& d)
{
    d.Field("timeline", &PlayableDirector::timeline);
    d.Field("playOnAwake", &PlayableDirector::playOnAwake);
    d.Field("wrap", &PlayableDirector::wrap);
    d.Field("speed", &PlayableDirector::speed);
    d.Field("bindings", &PlayableDirector::bindings);
    d.Field("references", &PlayableDirector::references);
    d.Operation("Play", &PlayableDirector::Play);
    d.Operation("Pause", &PlayableDirector::Pause);
    d.Operation("Resume", &PlayableDirector::Resume);
    d.Operation("Stop", &PlayableDirector::Stop);
}

void PlayableDirector::CheckContent() const
{
    if (speed < 0)
        throw ContentError("speed cannot be below 0");
    // Without a timeline any binding is an error, as there is no track it could name.
    for (const auto& [trackName, object] : bindings)
        if (!timeline || !timeline->FindTrack(trackName))
            throw ContentError(fmt::format("bindings: the timeline has no track \"{}\"", trackName));
}

void PlayableDirector::OnWake()
{
    if (playOnAwake)
        Play();
}

void PlayableDirector::OnAnimate()
{
    if (playState == State::Playing)
        Step();
}

void PlayableDirector::OnDestroy()
{
    // The timeline is tested too, because one whose tracks are all muted has an empty graph and
    // still has to be finished.
    if (graph.empty() && !graphTimeline)
        return;
    Finish(playState != State::Stopped && time() < duration());
}

void PlayableDirector::Play()
{
    if (playState == State::Paused)
        return Resume();
    if (playState == State::Playing)
        return;
    if (!timeline)
    {
        Console::Warn(fmt::format("{}: there is no timeline to play", Owner().Path()));
        return;
    }
    // A graph that Evaluate built for this timeline is used again, so its mixers do not get
    // OnCreate twice. When the timeline was exchanged, the old mixers are destroyed first.
    if (graphTimeline != timeline)
    {
        DestroyGraph(false);
        BuildGraph();
    }
    playState = State::Playing;
    // The set time serves one play: after SetTime(3) this play starts at 3 s and the one after it
    // at 0.
    now = startAt.value_or(0.0);
    startAt.reset();
    previous.reset();
    reached.reset();
    // This comes after BuildGraph, so a time that a mixer asks for in its OnCreate is dropped.
    requestedTime.reset();
    // Makes the first Step evaluate at the start itself instead of one delta after it.
    evaluateWhereItIs = true;
}

void PlayableDirector::Pause()
{
    if (playState != State::Playing)
        return;
    playState = State::Paused;
    for (TrackRun& run : graph)
        if (run.mixer)
            Guard("OnPause", run, [&] { run.mixer->OnPause(MixerContext(*this, *run.track, TargetOf(run), false)); });
}

void PlayableDirector::Resume()
{
    if (playState != State::Paused)
        return;
    playState = State::Playing;
    for (TrackRun& run : graph)
        if (run.mixer)
            Guard("OnResume", run, [&] { run.mixer->OnResume(MixerContext(*this, *run.track, TargetOf(run), false)); });
}

void PlayableDirector::Stop()
{
    // Evaluate can build a graph without playing, so a stopped director may still have mixers to
    // destroy.
    if (playState == State::Stopped && !graphTimeline)
        return;
    Finish(playState != State::Stopped && time() < duration());
}

void PlayableDirector::Evaluate()
{
    if (!graphTimeline)
    {
        if (!timeline)
            return;
        // The state stays Stopped; the graph built here remains for later calls until something
        // ends or replaces it.
        BuildGraph();
    }
    EvaluateGraph();
    Passed();
}

void PlayableDirector::SetTime(float seconds)
{
    // With a duration of 5 s, 7 becomes 5 and -1 becomes 0; without a timeline the result is 0.
    now = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(duration()));
    if (playState == State::Stopped)
        startAt = now;
    // A jump back lowers the mark: reached 4 s and a jump to 2 s give 2. A jump forward to 6 s
    // leaves it at 4, so mixers can tell that the stretch between was not evaluated.
    if (reached)
        reached = std::min(*reached, now);
    // The jump from outside replaces a time that a mixer asked for earlier.
    requestedTime.reset();
    evaluateWhereItIs = true;
    jumped = true;
}

float PlayableDirector::duration() const
{
    // While a graph exists its own timeline counts, so exchanging the field during a play does not
    // shift the end.
    const auto& shown = graphTimeline ? graphTimeline : timeline;
    return shown ? shown->duration : 0.0f;
}

std::vector<PlayableDirector::Output> PlayableDirector::Outputs() const
{
    std::vector<Output> outputs;
    if (timeline)
        for (const auto& track : timeline->tracks)
            outputs.push_back({track->name, track->Kind(), track->Target()});
    return outputs;
}

void PlayableDirector::SetBinding(const std::string& trackName, const Ref<SceneObject>& object)
{
    if (object)
        bindings[trackName] = object;
    else
        bindings.erase(trackName);
    // Running tracks compare this number with their own and look their target up again when they
    // next need it.
    ++bindingsVersion;
}

Ref<SceneObject> PlayableDirector::GetBinding(const std::string& trackName) const
{
    const auto found = bindings.find(trackName);
    return found == bindings.end() ? nullptr : found->second;
}

Ref<Object> PlayableDirector::TargetOf(const Track& track) const
{
    const auto object = GetBinding(track.name);
    return object ? track.Target().Resolve(*object) : nullptr;
}

int PlayableDirector::BindByName(const Ref<SceneObject>& within)
{
    int bound = 0;
    if (!timeline)
        return bound;
    for (const auto& track : timeline->tracks)
    {
        // Of two tracks with one name only the first is counted: its binding serves both, so the
        // second is found bound already.
        if (track->Target().BindsNothing() || track->unbound || GetBinding(track->name))
            continue;
        if (const auto object = TrackNames::Find(track->name, within))
        {
            SetBinding(track->name, object);
            ++bound;
        }
    }
    return bound;
}

void PlayableDirector::ReplaceAsset(const std::string& assetName, AssetRef<Asset> replacement)
{
    if (replacement)
        replacements[assetName] = std::move(replacement);
    else
        replacements.erase(assetName);
}

void PlayableDirector::BuildGraph()
{
    graphTimeline = timeline;
    graph.clear();
    for (const auto& track : graphTimeline->tracks)
    {
        if (track->muted)
            continue;
        // One less than the present version never equals it, even when 0 wraps round, so the first
        // TargetOf call looks the target up.
        TrackRun& run = graph.emplace_back(TrackRun{track, nullptr, nullptr, bindingsVersion - 1, {}});
        run.inputs.resize(track->clips.size());
        for (std::size_t i = 0; i < track->clips.size(); ++i)
            run.inputs[i].clip = track->clips[i].get();
        // A creation that throws leaves the mixer null, and the later loops pass over that track.
        Guard("its creation", run, [&] { run.mixer = track->CreateMixer(); });
    }
    // A second loop, so that every mixer has been created before the first OnCreate runs.
    for (TrackRun& run : graph)
        if (run.mixer)
            Guard("OnCreate", run, [&] { run.mixer->OnCreate(MixerContext(*this, *run.track, TargetOf(run), false)); });
}

void PlayableDirector::DestroyGraph(bool isEndingEarly)
{
    // Taken out first, so that a mixer that stops the director from its OnDestroy finds nothing left to destroy.
    auto ending = std::exchange(graph, {});
    for (TrackRun& run : ending)
        if (run.mixer)
            Guard("OnDestroy", run, [&] { run.mixer->OnDestroy(MixerContext(*this, *run.track, TargetOf(run), isEndingEarly)); });
    // Cleared only after the hooks, so duration() still answers for the ended timeline inside
    // OnDestroy.
    graphTimeline = nullptr;
}

void PlayableDirector::Step()
{
    double next = now;
    moved = requestedTime.has_value();
    if (requestedTime)
        next = *std::exchange(requestedTime, std::nullopt);
    else if (!std::exchange(evaluateWhereItIs, false))
        next = now + std::min(Time::PreciseDelta() * std::max(speed, 0.0f), static_cast<double>(longestStep));
    // A request skips the exchange above, so the flag is cleared here too; left set, it would make
    // the following step stand still.
    evaluateWhereItIs = false;

    const double end = duration();
    bool reachedEnd = false;
    if (next >= end)
    {
        // A looping timeline of length 0 must not reach the fmod below, which gives no number for
        // a divisor of 0. It is evaluated at 0 on each step instead and does not finish.
        if (wrap == Wrap::Loop && end > 0)
        {
            // The pass is played to its end first, so that what lies between the last evaluation and the end (a marker
            // at the end itself too) is not skipped. A mixer that holds or moves the time there, or stops the director,
            // has its way at the next step instead of the new pass.
            now = end;
            EvaluateGraph();
            Passed();
            if (requestedTime || playState != State::Playing)
                return;
            // A new pass begins: the markers at its start are passed again.
            next = std::fmod(next, end);
            previous.reset();
            reached.reset();
        }
        else
        {
            // A clip that ends exactly here already has weight 0 in this evaluation, as its
            // stretch leaves out its end.
            next = end;
            reachedEnd = wrap == Wrap::None;
        }
    }
    now = next;
    EvaluateGraph();
    Passed();
    // A mixer that holds or moves the time in the last evaluation keeps the play going.
    if (reachedEnd && !requestedTime && playState == State::Playing)
        Finish(false);
}

void PlayableDirector::EvaluateGraph()
{
    isEvaluating = true;
    for (TrackRun& run : graph)
    {
        if (!run.mixer)
            continue;
        for (ClipInput& input : run.inputs)
        {
            input.weight = input.clip->WeightAt(time());
            input.localTime = time() - input.clip->start;
        }
        Guard("Evaluate", run, [&] { run.mixer->Evaluate(MixerContext(*this, *run.track, TargetOf(run), false), run.inputs); });
    }
    isEvaluating = false;
    // Both flags describe a single evaluation; cleared here, they do not mark the pass that a loop
    // begins within the same Step.
    jumped = false;
    moved = false;
    // A mixer that stopped the director ends it only now, so that no track is destroyed while another is evaluated.
    if (const auto finish = std::exchange(finishAfterEvaluation, std::nullopt))
        return Finish(*finish);
    // Not sent for an evaluation in which the director was stopped, as the return above comes
    // first.
    evaluated();
}

void PlayableDirector::Finish(bool isEndingEarly)
{
    if (isEvaluating)
    {
        // The first request decides: after a mixer stops at 2 s of 5, a later call in the same
        // evaluation cannot change the early ending.
        finishAfterEvaluation = finishAfterEvaluation.value_or(isEndingEarly);
        return;
    }
    // A mixer may call Stop from its OnDestroy, which would otherwise come back in here.
    if (isFinishing)
        return;
    isFinishing = true;
    // Read before the state changes. A pause counts as playing, while a graph that only Evaluate
    // used ends without the signal.
    const bool wasPlaying = playState != State::Stopped;
    // State and time are reset after this, so the mixers can still read in OnDestroy when the play
    // ended.
    DestroyGraph(isEndingEarly);
    playState = State::Stopped;
    now = 0;
    startAt.reset();
    previous.reset();
    reached.reset();
    requestedTime.reset();
    evaluateWhereItIs = false;
    jumped = false;
    moved = false;
    isFinishing = false;
    if (wasPlaying)
        stopped();
}

void PlayableDirector::Passed()
{
    previous = now;
    // After reaching 4 s, an evaluation at 3 s sets previous to 3 and leaves this at 4.
    reached = std::max(reached.value_or(now), now);
}

const Ref<Object>& PlayableDirector::TargetOf(TrackRun& run)
{
    // The found target is kept between evaluations, a null one too: a component added to the bound
    // object later is looked for only after the next SetBinding.
    if (run.bindingsVersion != bindingsVersion)
    {
        run.bindingsVersion = bindingsVersion;
        const auto object = GetBinding(run.track->name);
        run.target = object ? run.track->Target().Resolve(*object) : nullptr;
    }
    return run.target;
}

}

template class engine::Registered<engine::PlayableDirector>;
