#pragma once

#include "core/Game.h"
#include "cutscenes/tracks/ClipFlags.h"
#include "engine/timeline/Mixer.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{
class ChangingObjectScriptController;

/// Selects a variant of the bound changing object by name.
class SetVariantTrack final : public Track
{
public:
    static void Describe(Description<SetVariantTrack>& d);
    TrackTarget Target() const override;
};

/// The variant to select.
class SetVariantClip final : public Clip
{
public:
    static void Describe(Description<SetVariantClip>& d);
    /// "No Variant" without a name.
    std::string DisplayName() const override;
    /// The variant is one of the bound spot's.
    void CheckTarget(SceneObject& target) const override;

    std::string variantName;
    /// For the content; the name decides.
    int variantIndex = 0;
};

/// Selects each clip's variant once, the last clip entered winning.
class SetVariantMixerBehaviour final : public Mixer
{
public:
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;
    void OnDestroy(const MixerContext& context) override;

private:
    /// The clip that set its variant last is the one started.
    ClipFlags clips;
};

}
