#pragma once

#include "core/Game.h"
#include "cutscenes/tracks/ClipFlags.h"
#include "engine/timeline/Mixer.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{
/// Asks the player for a name and holds the cutscene until it is given.
class EnterNameTrack final : public Track
{
public:
    static void Describe(Description<EnterNameTrack>& d);
    TrackTarget Target() const override { return TrackTarget::Nothing(); }
    bool MayBeUnbound() const override { return true; }
};

/// The window's title and the variable that receives the name.
class EnterNameClip final : public Clip
{
public:
    static void Describe(Description<EnterNameClip>& d);

    /// "Player" for the player's name, else a string global; empty means "Player".
    std::string name;
    /// The title's label tag; its placeholder is the tag followed by "Placeholder".
    std::string text;
};

/// Opens each clip's window once, on the story runner, and holds the time until the name is given.
class EnterNameMixerBehaviour final : public Mixer, public std::enable_shared_from_this<EnterNameMixerBehaviour>
{
public:
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;
    void OnDestroy(const MixerContext& context) override;
    void ProcessClip(const MixerContext& context, const ClipInput& input, int inputIndex);
    Routine EnterName(std::string name, std::string text, int inputIndex);

private:
    /// Shared with the routines of the windows; a clip has had its name once it is started and no longer runs.
    std::shared_ptr<ClipFlags> clips = std::make_shared<ClipFlags>();
};

}
