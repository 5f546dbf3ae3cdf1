#pragma once

#include "engine/animation/ClipRig.h"

#include <map>

namespace engine
{

/// Plays named clips on its object's tree, one at a time.
class Animation final : public Component
{
public:
    static constexpr float defaultFadeSeconds = 0.3f;

    static void Describe(Description<Animation>& d);
    void CheckContent() const override;
    void OnEnable() override;
    void OnAnimate() override;
    void OnDisable() override;

    /// Plays the clip in place of any other; the default clip when no name is given. One that is playing just goes on.
    /// False, and a warning, when there is no such clip.
    bool Play(const std::string& name = "") { return CrossFade(name, 0); }
    bool CrossFade(const std::string& name, float seconds = defaultFadeSeconds);
    /// Plays the clip when those before it have ended.
    void PlayQueued(const std::string& name);
    /// Stops everything, or only the clip of that name. The pose stays, but for relative tracks.
    void Stop(const std::string& name = "");
    /// Puts the playing clip back to its start.
    void Rewind();
    bool IsPlaying(const std::string& name = "") const;

    /// A clip's speed, wrap mode and time, which last from one playing to the next; null when there is no such clip.
    AnimationState* State(const std::string& name = "");
    AssetRef<AnimationClip> GetClip(const std::string& name = "") const;
    void AddClip(const std::string& name, AssetRef<AnimationClip> added);
    /// Shows that moment of a clip at once, without playing it or sending its events.
    void Sample(const std::string& name, float normalizedTime);

    /// The default clip, when it needs no name.
    AssetRef<AnimationClip> clip;
    std::map<std::string, AssetRef<AnimationClip>> clips;
    /// Otherwise the default clip is the one of this name, or the only one.
    std::string defaultClip;
    /// Plays the default clip, if there is one, each time it is enabled.
    bool playAutomatically = false;
    /// Steps of the game to each of its own: an ambient loop that moves well under a pixel a step (a button's breathing)
    /// moves on only every `pace`th step, by the time of them all, and the frames between have nothing new of it to draw.
    /// Animations and particle systems of one pace move on the same steps.
    int pace = 1;

private:
    std::string ResolveName(const std::string& name) const;

    std::map<std::string, std::shared_ptr<AnimationState>> states;
    std::vector<std::string> queue;
    ClipFader fader;
    ClipRig rig;
    /// The seconds of the steps that its pace has let pass since it last moved.
    float waited = 0;
};

}
