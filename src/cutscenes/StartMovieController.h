#pragma once

#include "core/Game.h"

namespace game
{
/// The intro movie, which the title plays when the build has the template "Video/Intro".
class StartMovieController : public Component
{
public:
    /// Ends with the movie, or when it is skipped.
    virtual RoutineHandle Play() = 0;
};
}
