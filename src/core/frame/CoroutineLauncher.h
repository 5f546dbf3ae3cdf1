#pragma once

#include "core/Game.h"

namespace game
{

/// Starts untracked routines on a host and remembers them, to stop them together.
class CoroutineLauncher
{
public:
    explicit CoroutineLauncher(Ref<Component> host = nullptr) : host(std::move(host)) {}
    virtual ~CoroutineLauncher() = default;

    bool hosted() const { return static_cast<bool>(host); }
    /// Empty without a host.
    RoutineHandle GetCoroutine(Routine routine) const;
    /// Forgets the routines that have ended.
    virtual void CheckForNullAndRemove() = 0;
    virtual void StopAll() = 0;

private:
    Ref<Component> host;
};

class CoroutineLauncherForList final : public CoroutineLauncher
{
public:
    using CoroutineLauncher::CoroutineLauncher;

    RoutineHandle Start(Routine routine);
    void CheckForNullAndRemove() override;
    void StopAll() override;

private:
    std::vector<RoutineHandle> coroutines;
};

/// Holds one routine under each key.
class CoroutineLauncherForDict final : public CoroutineLauncher
{
public:
    using CoroutineLauncher::CoroutineLauncher;

    /// The new routine takes its first step before the old one is stopped.
    RoutineHandle Start(const std::string& type, Routine routine);
    void Stop(const std::string& type);
    void CheckForNullAndRemove() override;
    void StopAll() override;

private:
    std::map<std::string, RoutineHandle> coroutines;
};

/// Both launchers on one host.
class LocalCoroutineManager
{
public:
    explicit LocalCoroutineManager(const Ref<Component>& host = nullptr) : list(host), dict(host) {}

    RoutineHandle Start(Routine routine) { return list.Start(std::move(routine)); }
    RoutineHandle Start(const std::string& type, Routine routine) { return dict.Start(type, std::move(routine)); }
    void Stop(const std::string& type) { dict.Stop(type); }
    void StopAll();
    std::vector<CoroutineLauncher*> launchers() { return {&list, &dict}; }

private:
    CoroutineLauncherForList list;
    CoroutineLauncherForDict dict;
};

}
