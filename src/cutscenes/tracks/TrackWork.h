#pragma once

#include "boot/loading/Controllers.h"
#include "engine/timeline/Track.h"
#include "story/LuaController.h"

#include <algorithm>
#include <typeinfo>

/// What the game's track kinds share: the story runner that hosts their work and the holds of their clips.
namespace game::TrackWork
{

/// The exact class of a track, so that a derived kind does not pass for its base.
inline const std::type_info& ClassOf(const engine::Track& track)
{
    return typeid(track);
}

inline const std::type_info& ClassOf(const engine::Component& component)
{
    return typeid(component);
}

/// The story runs a fast or a state-only rewind: tracks that change the story or wait for the player step aside.
inline bool StoryRewinds()
{
    const auto& lua = Controllers::lua;
    return lua && (lua->IsFastRun() || lua->OnlySetObects);
}

/// Where a clip that waits in its last second goes back to: a second before its end, never before its start.
inline float HeldSecondStart(const engine::Clip& clip)
{
    return std::max(clip.start, clip.end - 1.0f);
}

/// Whether the time is within `margin` of the clip's end, compared as the runner's double times are.
inline bool NearEnd(const engine::Clip& clip, float time, float margin)
{
    return static_cast<double>(clip.end) - static_cast<double>(time) < static_cast<double>(margin);
}

}
