#pragma once

#include "core/Game.h"
#include "cutscenes/tracks/ClipFlags.h"
#include "engine/timeline/Mixer.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{
class Bubble;
class CharacterBaseScriptController;

/// Shows talk bubbles over the bound character.
class TalkTrack final : public Track
{
public:
    static void Describe(Description<TalkTrack>& d);
    TrackTarget Target() const override;
};

/// A line, or one drawn from several.
class TalkClip final : public Clip
{
public:
    static void Describe(Description<TalkClip>& d);

    /// For the reader.
    std::string tag;
    bool isRandom = false;
    AssetRef<Bubble> bubble;
    std::vector<AssetRef<Bubble>> randomBubbles;
};

/// Shows each clip's line as the playhead enters it and removes it at the clip's end and when the cutscene goes.
class TalkMixerBehaviour final : public Mixer
{
public:
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;
    void OnDestroy(const MixerContext& context) override;
    /// Destroys the character's bubble.
    static void DestroySayDialog(const Ref<CharacterBaseScriptController>& character);

private:
    ClipFlags clips;
    Ref<CharacterBaseScriptController> characterTrackBinding;
};

}
