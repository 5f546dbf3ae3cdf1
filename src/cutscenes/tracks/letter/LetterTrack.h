#pragma once

#include "core/Game.h"
#include "cutscenes/tracks/ClipFlags.h"
#include "engine/timeline/Mixer.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{
class LetterInfo;

/// Shows a letter and holds the cutscene until it is closed.
class LetterTrack final : public Track
{
public:
    static void Describe(Description<LetterTrack>& d);
    TrackTarget Target() const override { return TrackTarget::Nothing(); }
    bool MayBeUnbound() const override { return true; }
};

/// The letter.
class LetterClip final : public Clip
{
public:
    static void Describe(Description<LetterClip>& d);

    AssetRef<LetterInfo> letter;
};

/// Opens each clip's letter once, on the story runner, and holds the time until it is gone.
class LetterMixerBehaviour final : public Mixer, public std::enable_shared_from_this<LetterMixerBehaviour>
{
public:
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;
    void OnDestroy(const MixerContext& context) override;
    Routine Letter(AssetRef<LetterInfo> letter, int inputIndex);

private:
    /// Shared with the routines of the letters.
    std::shared_ptr<ClipFlags> clips = std::make_shared<ClipFlags>();
};

}
