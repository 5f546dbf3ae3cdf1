#pragma once

#include "core/Game.h"
#include "cutscenes/tracks/CameraLockBehaviour.h"
#include "cutscenes/tracks/ClipFlags.h"
#include "engine/timeline/Mixer.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{
enum class BlockInterface;

/// Sets the map's interface block and the camera's lock for the cutscene.
class BlockInterfaceTrack final : public Track
{
public:
    static void Describe(Description<BlockInterfaceTrack>& d);
    TrackTarget Target() const override { return TrackTarget::Nothing(); }
    bool MayBeUnbound() const override { return true; }
};

/// The block and the lock that the clip sets.
class BlockInterfaceClip final : public Clip
{
public:
    static void Describe(Description<BlockInterfaceClip>& d);

    bool useBlockInterface = false;
    BlockInterface blockInterfaceBehaviour = BlockInterface{};
    CameraLockBehaviour cameraLockBehaviour = CameraLockBehaviour::None;
};

/// Applies each clip once; at the end it gives back exactly the camera blocks that it took.
class BlockInterfaceMixerBehaviour final : public Mixer
{
public:
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;
    void OnDestroy(const MixerContext& context) override;

private:
    ClipFlags clips;
    int blocksTaken = 0;
    /// A clip has set the interface block, which the end gives back.
    bool setsInterface = false;
};

}
