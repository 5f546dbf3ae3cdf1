#pragma once

#include "core/Game.h"
#include "cutscenes/tracks/ClipFlags.h"
#include "engine/timeline/Mixer.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{
class BlackOutController;

/// Closes the black-out's iris on a point and shows its caption; clips blend.
class BlackOutTrack final : public Track
{
public:
    static void Describe(Description<BlackOutTrack>& d);
    TrackTarget Target() const override { return TrackTarget::Nothing(); }
    bool MayBeUnbound() const override { return true; }
};

/// The black-out's state at full weight. Neighbouring clips blend.
class BlackOutClip final : public Clip
{
public:
    static void Describe(Description<BlackOutClip>& d);

    /// 0 open, 1 closed.
    float blackoutValue = 0.0f;
    /// 0 hidden, 1 opaque white.
    float textValue = 0.0f;
    /// The iris's centre, from the canvas's centre.
    Vec2 targetPosition = Vec2(0.0f);
    /// The caption's label tag.
    std::string text;
};

/// Drives the map's black-out; the finaliser opens it at the end of an instant rewind.
class BlackOutMixerBehaviour final : public Mixer
{
public:
    void OnCreate(const MixerContext& context) override;
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;
    void OnDestroy(const MixerContext& context) override;

private:
    Ref<BlackOutController> blackOutController;
};

}
