#pragma once

#include "core/Game.h"
#include "engine/timeline/Mixer.h"

#include <string>
#include <vector>

namespace game
{
class BaseAppearancesController;

/// What a costume clip puts on.
struct ChangeCharacterAppearanceBehaviour
{
    static void Describe(Description<ChangeCharacterAppearanceBehaviour>& d);

    std::string appearanceName;
};

/// A cutscene track that changes the costume of the appearances it is bound to.
class ChangeCharacterAppearanceTrack final : public Track
{
public:
    static void Describe(Description<ChangeCharacterAppearanceTrack>& d);

    TrackTarget Target() const override;
};

/// A stretch of a costume track; it neither loops nor blends.
class ChangeCharacterAppearanceClip final : public Clip
{
public:
    static void Describe(Description<ChangeCharacterAppearanceClip>& d);

    /// The costume it puts on, or "No appearance" for one that names none: such a clip changes nothing, and the costume
    /// worn stays on (a scene takes a costume off by putting on "Everyday").
    std::string DisplayName() const override
    {
        return settings.appearanceName.empty() ? "No appearance" : settings.appearanceName;
    }

    /// Named "template" in content.
    ChangeCharacterAppearanceBehaviour settings;
};

/// Puts on each clip's costume once, as the cutscene reaches it.
class ChangeCharacterAppearanceMixerBehaviour final : public Mixer
{
public:
    void OnCreate(const MixerContext& context) override;
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;
    /// A scene cut short after it dressed its figure leaves it in the last clip's costume, as its end would have.
    void OnDestroy(const MixerContext& context) override;

    /// One for each clip of the track.
    std::vector<bool> isAlreadySet;
};

}
