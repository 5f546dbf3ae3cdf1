#pragma once

#include "core/Game.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{
class BaseAppearancesController;

/// What a costume clip puts on.
class ChangeCharacterAppearanceBehaviour
{
public:
    static void Describe(Description<ChangeCharacterAppearanceBehaviour>& d);

    std::string appearanceName;
    Ref<BaseAppearancesController> controller;
};

/// A clip of a costume track: no looping, extrapolation, offset, speed or blending.
class ChangeCharacterAppearanceClip
{
public:
    static void Describe(Description<ChangeCharacterAppearanceClip>& d);

    ChangeCharacterAppearanceBehaviour template_;
    /// The track's bound controller, given when the track builds its mixer.
    Ref<BaseAppearancesController> controller;
};

/// Puts on each clip's costume once, as the cutscene reaches it.
class ChangeCharacterAppearanceMixerBehaviour
{
public:
    void ProcessFrame(double time, const std::vector<double>& clipStarts);

    /// One for each clip of the track.
    std::vector<bool> isAlreadySet;
};

/// A cutscene track that changes the costume of the element it is bound to.
class ChangeCharacterAppearanceTrack
{
public:
    static void Describe(Description<ChangeCharacterAppearanceTrack>& d);

    std::unique_ptr<ChangeCharacterAppearanceMixerBehaviour> CreateTrackMixer(const Ref<BaseAppearancesController>& bound);

    std::vector<ChangeCharacterAppearanceClip> clips;
};

}
