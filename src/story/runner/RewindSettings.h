#pragma once

#include "core/Game.h"

#include <optional>

namespace game
{

/// The speed and kind of a rewind. Each sets the time scale and the runner's flags when the rewind starts.
enum class TypesOfSkip
{
    Normal,
    Fastx2,
    Fastx5,
    Fastx10,
    /// Plays at twice the speed, setting end states only, without the waits between stages.
    MaxFast,
    /// Cutscenes are copied and destroyed without playing: their end states are applied.
    Instantly,
    /// As Instantly, but no cutscene is copied: the baked end state of each stage is applied.
    Save
};

/// Which stages of a mission a run plays.
enum class StagesPlayBehaviour
{
    PlayCurrentStage,
    /// Stage 0 up to the current one, or all of a completed mission.
    PlayCompletedStages,
    PlayAllStages,
    /// The current stage to the last; none of a completed mission.
    PlayUncompletedStages
};

/// A request to replay the story, and the state of the one that runs.
struct RewindSettings
{
    static constexpr float defaultSecondsToWait = 2.0f;

    /// Set by the rewind itself: cutscenes are copied but not played, and the interface, saves and waits are skipped.
    bool isInstantlyRewindActive = false;
    /// The cutscenes leave out their character tracks, and during an instant rewind add or remove no characters.
    bool ignoreCharactersTracks = false;
    TypesOfSkip skip = TypesOfSkip::Instantly;
    StagesPlayBehaviour behaviour = StagesPlayBehaviour::PlayCurrentStage;
    /// Each replayed stage's crystal price raises the player's match-3 level.
    bool increaseMatch3Level = false;
    /// The end mission is replayed too.
    bool includeMission = false;
    /// For the last mission, the highest stage replayed.
    std::optional<int> targetStageIndex;
    /// The pause at the end of any rewind but a Save one.
    float secondsToWaitAfterRewind = defaultSecondsToWait;
    bool autoRunOpeningCutscenes = true;
    /// After a Save rewind the map is reloaded from the save.
    bool reloadAfterSaveRewind = true;
};

}
