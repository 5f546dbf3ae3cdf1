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

/// Tints the bound scene object; clips blend.
class ObjectColorTrack final : public Track
{
public:
    static void Describe(Description<ObjectColorTrack>& d);
    TrackTarget Target() const override;
};

/// The tint. Neighbouring clips blend.
class ObjectColorClip final : public Clip
{
public:
    static void Describe(Description<ObjectColorClip>& d);

    Color color = Color::White();
};

/// Blends the tint with the object's own, read at the first evaluation; opaque white for an object without a sprite of its own.
class ObjectColorMixerBehaviour final : public Mixer
{
public:
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;
    void OnDestroy(const MixerContext& context) override;

private:
    bool firstFrameHappened = false;
    Color defaultColor = Color::White();
};

}
