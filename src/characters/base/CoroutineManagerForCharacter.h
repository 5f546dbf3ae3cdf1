#pragma once

#include "core/frame/CoroutineLauncher.h"

#include <string>

namespace game
{

/// The named routine slots of a figure.
enum class CoroutineType
{
    StartMove,
    StartChangeMap,
    ChangeMap,
    ChangeMapLong,
    Rotate,
    ManyTalk,
    Move
};

/// A figure's routines, one per slot: a new one replaces the one before it only once it could start.
class CoroutineManagerForCharacter final : public LocalCoroutineManager
{
public:
    explicit CoroutineManagerForCharacter(const Ref<Component>& host) : LocalCoroutineManager(host) {}

    /// Nothing starts, and no handle comes back, once the figure can no longer run routines.
    RoutineHandle Start(CoroutineType type, Routine enumerator);
    /// A routine of no slot, stopped with all the others.
    using LocalCoroutineManager::Start;
    void Stop(CoroutineType type);
    static std::string TypeToString(CoroutineType type);
};

}
