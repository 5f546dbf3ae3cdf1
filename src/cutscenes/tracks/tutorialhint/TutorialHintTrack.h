#pragma once

#include "core/Game.h"
#include "cutscenes/tracks/ClipFlags.h"
#include "engine/timeline/Mixer.h"
#include "map/hub/LocationMapRemarks.h"

#include <vector>

namespace game
{

/// Shows a remark of the map's tutorials while a clip plays, and may hold the cutscene until the player has opened or
/// closed the variant menu.
class TutorialHintTrack final : public Track
{
public:
    static void Describe(Description<TutorialHintTrack>& d);
    TrackTarget Target() const override { return TrackTarget::Nothing(); }
    bool MayBeUnbound() const override { return true; }
};

/// The remark and what the clip waits for.
class TutorialHintClip final : public Clip
{
public:
    enum class WaitingType
    {
        None,
        WaitForMenuSelectOpen,
        WaitForMenuSelectClose
    };

    static void Describe(Description<TutorialHintClip>& d);

    bool showRemark = false;
    LocationMapRemarkMeta remark;
    WaitingType waitingType = WaitingType::None;
};

/// Each clip that gets weight becomes the one shown; a waiting clip loops in its last quarter until the menu is as it waits.
class TutorialHintMixerBehaviour final : public Mixer
{
public:
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;
    void OnDestroy(const MixerContext& context) override;
    /// Within half a second of the clip's end, back to its last quarter.
    static void RewindIfNeed(const MixerContext& context, const Clip& clip);
    static void RewindToEnd(const MixerContext& context, const Clip& clip);
    void DestroySpawnedHint(std::size_t inputIndex);

private:
    /// The clip's remark has been handled since its weight rose.
    ClipFlags clips;
    std::vector<Ref<SceneObject>> spawnedHints;
};

}
