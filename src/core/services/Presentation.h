#pragma once

#include "engine/routine/Routine.h"

#include <type_traits>
#include <utility>

namespace game
{

/// How a level is presented: to a player, with its sounds, effects and the pauses that let them be seen, or silent, as the
/// bot's copy of a level and the bot's fast mode play it. While silent nothing is heard, and what only a look waits for
/// ends at once, so gameplay code waits through this rather than asking who is watching.
class Presentation
{
public:
    static bool silent() { return isSilent; }

    /// A pause that lets a look be seen: no wait at all while silent.
    static engine::Wait Pause(float seconds) { return isSilent ? engine::Frames(0) : engine::Seconds(seconds); }
    /// Waits for a look to end, or not at all while silent.
    static engine::Wait Look(engine::Wait wait) { return isSilent ? engine::Frames(0) : std::move(wait); }
    /// The same for what a routine waits on by polling, such as a tracked coroutine: awaited as it stands when shown.
    template <class T>
        requires requires(T& wait) { wait.keepWaiting(); }
    static engine::Wait Look(T wait)
    {
        if (isSilent)
            return engine::Frames(0);
        if constexpr (std::is_constructible_v<bool, T>)
            if (!wait)
                return engine::NextFrame();
        return engine::Until([wait = std::move(wait)]() mutable { return !wait.keepWaiting(); });
    }

    /// Silent from its making until it goes, then as before.
    class Silence
    {
    public:
        Silence() : before(std::exchange(isSilent, true)) {}
        Silence(const Silence&) = delete;
        Silence& operator=(const Silence&) = delete;
        ~Silence() { isSilent = before; }

    private:
        bool before;
    };

    /// The switch itself, which the bot's fast mode turns.
    static inline bool isSilent = false;
};

}
