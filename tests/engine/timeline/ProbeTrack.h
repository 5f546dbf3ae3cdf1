#pragma once

#include "engine/timeline/Mixer.h"

#include <optional>

namespace timelinetest
{
using namespace engine;

/// A track kind of the tests: it writes down what its mixer sees, and can hold or move the time.
class ProbeTrack final : public Track
{
public:
    static void Describe(Description<ProbeTrack>& d);
    bool MayBeUnbound() const override { return true; }
};

class ProbeClip final : public Clip
{
public:
    static void Describe(Description<ProbeClip>& d);
    void CheckContent() const override;

    /// Evaluations for which it holds the time once it has weight.
    int holdFor = 0;
    /// Where it moves the time as it begins.
    std::optional<float> jumpTo;
    /// Times it plays its last second again, as a dialog does while its window waits for the reader.
    int replaysLastSecond = 0;
    bool throws = false;
    /// Stops the director as it begins.
    bool stops = false;
};

class ProbeMixerBehaviour final : public Mixer
{
public:
    void OnCreate(const MixerContext& context) override;
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;
    void OnDestroy(const MixerContext& context) override;

private:
    std::vector<float> lastWeights;
    std::vector<int> held;
    std::vector<int> replayed;
};

/// What every probe saw, in order: "Name create", "Name 0.5: 1, 0", "Name destroy early".
struct Probe
{
    static inline std::vector<std::string> log;
};

}
