#pragma once

#include "core/Game.h"

namespace engine
{
class PlayableDirector;
class Track;
}

namespace game
{

/// Settles every track of a cutscene copy that goes, so that a cutscene stopped at any time leaves the map as one played to
/// its end: the variant chosen, the idle set, the fog and brightness at their end, the figures where their animation ends,
/// the black-out open after an instant rewind.
class TimelineLocationChangesFinalizer
{
public:
    explicit TimelineLocationChangesFinalizer(Ref<PlayableDirector> director) : director(std::move(director)) {}

    /// Once, from the destroy hook of the cutscene's controller.
    void Process();

    void ProcessChangeObjectTrack(const Track& track);
    void ProcessSetObjectTrack(const Track& track);
    void ProcessIdleTrack(const Track& track);
    void ProcessMapBrightnessTrack(const Track& track);
    void ProcessFogTrack(const Track& track);
    void ProcessAnimatorTrack(const Track& track);
    void ProcessChangeCharacterAppearanceTrack(const Track& track);
    void ProcessBlackoutTrack(const Track& track);

private:
    Ref<PlayableDirector> director;
};

}
