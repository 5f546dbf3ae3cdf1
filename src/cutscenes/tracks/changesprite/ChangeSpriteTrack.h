#pragma once

#include "core/Game.h"
#include "cutscenes/tracks/ClipFlags.h"
#include "engine/timeline/Mixer.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{
class SceneObjectScriptController;

/// Gives the bound scene object another sprite.
class ChangeSpriteTrack final : public Track
{
public:
    static void Describe(Description<ChangeSpriteTrack>& d);
    TrackTarget Target() const override;
};

/// The sprite to show.
class ChangeSpriteClip final : public Clip
{
public:
    static void Describe(Description<ChangeSpriteClip>& d);
    /// The sprite is one of the bound object's atlas, or of the atlas it moves to once renovated.
    void CheckTarget(SceneObject& target) const override;

    std::string spriteName;
    /// With the object's animated change.
    bool animated = false;
    /// Sent as an event of the object's area instead of a call.
    bool broadcast = false;
};

/// Changes the sprite as the playhead enters each clip.
class ChangeSpriteMixerBehaviour final : public Mixer
{
public:
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;
    void OnDestroy(const MixerContext& context) override;

private:
    ClipFlags clips;
};

}
