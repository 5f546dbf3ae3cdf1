/*
 * Applies each clip's interface block and camera lock once, when the clip first has weight, and
 * undoes them when the mixer is destroyed. Evaluate records what was done in a flag and a count of
 * camera blocks, and OnDestroy gives back only what these record.
 */
#include "cutscenes/tracks/blockinterface/BlockInterfaceTrack.h"

#include "boot/loading/Controllers.h"
#include "engine/describe/Description.h"
#include "map/LocationMapController.h"
#include "map/MouseCameraController.h"

namespace game
{

void BlockInterfaceTrack::Describe(Description<BlockInterfaceTrack>& d)
{
    d.Inherit<Track>();
}

void BlockInterfaceClip::Describe(Description<BlockInterfaceClip>& d)
{
    d.Inherit<Clip>();
    d.Field("useBlockInterface", &BlockInterfaceClip::useBlockInterface);
    d.Field("blockInterfaceBehaviour", &BlockInterfaceClip::blockInterfaceBehaviour);
    d.Field("cameraLockBehaviour", &BlockInterfaceClip::cameraLockBehaviour);
}

void BlockInterfaceMixerBehaviour::Evaluate(const MixerContext& /*context*/, std::span<const ClipInput> inputs)
{
    // Init leaves existing lists alone, so calling it in each evaluation keeps the flags of clips
    // that have started.
    clips.Init(inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i)
    {
        const auto* clip = inputs[i].As<BlockInterfaceClip>();
        if (!clip || inputs[i].weight <= 0 || clips.isStarted[i])
            continue;
        // Marked before the camera is looked up, so a clip that finds no camera is not tried again
        // later.
        clips.isStarted[i] = true;
        if (clip->useBlockInterface)
        {
            LocationMapController::SetBlockInterface(clip->blockInterfaceBehaviour);
            setsInterface = true;
        }
        const auto& camera = Controllers::cameraController;
        if (!camera)
            continue;
        if (clip->cameraLockBehaviour == CameraLockBehaviour::Lock)
        {
            camera->Block();
            ++blocksTaken;
        }
        else if (clip->cameraLockBehaviour == CameraLockBehaviour::Unlock)
        {
            camera->Unblock();
            // Lock, Lock, Unlock leaves 1, so OnDestroy unblocks once. The floor at zero keeps an
            // Unlock that comes first from cancelling the count of a later Lock.
            blocksTaken = std::max(0, blocksTaken - 1);
        }
    }
}

void BlockInterfaceMixerBehaviour::OnDestroy(const MixerContext& /*context*/)
{
    // Each block that the track took is given back, and no other: a cutscene's end frees no one else's hold.
    if (const auto& camera = Controllers::cameraController)
        for (; blocksTaken > 0; --blocksTaken)
            camera->Unblock();
    // Without a camera the loop above does not run, so the count is cleared here.
    blocksTaken = 0;
    if (setsInterface)
        LocationMapController::SetBlockInterface(BlockInterface::Free);
    setsInterface = false;
}

}

template class engine::Registered<game::BlockInterfaceTrack>;
template class engine::Registered<game::BlockInterfaceClip>;
template class engine::Registered<game::BlockInterfaceMixerBehaviour>;
