#pragma once

#include "core/Game.h"
#include "state/LocationsRestoreStatus.h"
#include "story/missions/NodeRefs.h"

#include <functional>
#include <memory>

namespace game
{
class LoadingController;
struct RewindSettings;

/// How far a rebuild has come: its share of its steps, 0 while there is no maximum.
inline float RewindProgress(const LocationsRestoreStatus& status)
{
    return status.RewindMaxIndex >= 1 ? static_cast<float>(status.RewindCurrentIndex) / static_cast<float>(status.RewindMaxIndex)
                                      : 0.0f;
}

/// The routine that rebuilds the maps, given the status to fill in.
using RestoreFuncDelegate = std::function<Routine(std::shared_ptr<LocationsRestoreStatus>)>;

/// Rebuilds the maps' records of a save whose story is intact, by replaying the completed missions unseen, under a
/// loading screen.
class LocationsDataRestore final : public std::enable_shared_from_this<LocationsDataRestore>
{
public:
    explicit LocationsDataRestore(Ref<LoadingController> loader) : loader(std::move(loader)) {}

    /// The frame round a rebuild: the camera held, the cover up, the progress put back after.
    Routine Restore(RestoreFuncDelegate restoreFunc, bool downloadBundlesAndReload, bool saveUpdating);
    /// When the save asks for it, rebuilds up to the last completed mission, then clears the request.
    Routine RestoreLocationIfNeed();
    /// Replays the story up to the last completed mission, then writes every map's record.
    static Routine RestoreToLastCompletedMission(std::shared_ptr<LocationsRestoreStatus> restoreStatus);
    /// From the start of the story when there is no start mission.
    static Routine RestoreToMission(MissionNodePtr startMission, MissionNodePtr endMission,
                                    std::shared_ptr<LocationsRestoreStatus> restoreStatus);
    static Routine RestoreToMission(MissionNodePtr startMission, MissionNodePtr endMission,
                                    std::shared_ptr<LocationsRestoreStatus> restoreStatus,
                                    std::shared_ptr<RewindSettings> settings);
    /// The rebuild's settings: completed stages replayed, end states applied.
    static std::shared_ptr<RewindSettings> DefaultSettings();

    std::shared_ptr<LocationsRestoreStatus> currentRestoreStatus;

private:
    Ref<LoadingController> loader;
};

}
