#pragma once

#include "core/Game.h"

namespace game
{

/// The moments of a start at which remote commands and save fixes run.
enum class RemoteCommandMoment
{
    BeforeSaves,
    BeforeBundles,
    BeforeLocation,
    AfterLocation
};

class IGameCommand
{
public:
    virtual ~IGameCommand() = default;

    virtual bool CanBeRun(RemoteCommandMoment moment) const = 0;
    virtual Routine Run() = 0;
};

/// Lives in a shared pointer.
class GameCommandsManager : public std::enable_shared_from_this<GameCommandsManager>
{
public:
    virtual ~GameCommandsManager() = default;

    virtual Routine RunCommandsForMoment(RemoteCommandMoment moment) = 0;
};

/// Runs its commands of a moment one after the other.
template <class Command>
class GameCommandsManagerOf : public GameCommandsManager
{
public:
    Routine RunCommandsForMoment(RemoteCommandMoment moment) override
    {
        for (const auto& command : std::vector(loadedGameCommands))
            if (command->CanBeRun(moment))
                co_await command->Run();
    }

    std::vector<std::shared_ptr<Command>> loadedGameCommands;
};

}
