#pragma once

#include "boot/start/GameConfig.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace game
{
class CharacterBaseScriptController;

/// A window of missions in which an ambient scene is not offered.
struct GapInfo
{
    static void Describe(Description<GapInfo>& d);

    bool InGap() const;

    MissionNodeIdHolder gapStartMission;
    MissionNodeIdHolder gapEndMission;
};

/// An ambient scene that figures play between the story's scripts; one object runs for one cast at a time.
class BaseBehaviour : public std::enable_shared_from_this<BaseBehaviour>
{
public:
    /// A smaller number is a higher priority.
    enum class Priority
    {
        VeryHigh = -20,
        High = -10,
        Medium = 0,
        Low = 10,
        VeryLow = 20
    };

    virtual ~BaseBehaviour() = default;

    /// Gives the scene to a figure, and a timeline's to its fellow cast.
    virtual void EnqueueForCharacter(const Ref<CharacterBaseScriptController>& character) = 0;
    virtual void Launch() = 0;
    /// Ends the scene and frees its figures.
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Unpause() = 0;
    virtual bool IsEnded() = 0;
    /// Given to figures, not yet running.
    virtual bool IsEnqueued() = 0;
    virtual bool IsPlaying() = 0;
    virtual int GetPriority() = 0;
    /// False for one whose content lacks what it needs to start (a walk without its point, a scene without a cutscene to
    /// play): it is never handed out nor queued, or its figure would be handed it again as soon as it gave it up.
    virtual bool IsPlayable() { return true; }

    bool IsPriorityHigher(BaseBehaviour& other) { return GetPriority() < other.GetPriority(); }
};

/// An ambient scene that content offers within a span of the story.
class BackgroundBehaviour : public BaseBehaviour
{
public:
    enum class ChanceOfExecution
    {
        VeryLow = -2,
        Low = -1,
        Medium = 0,
        High = 1,
        VeryHigh = 2
    };

    static void Describe(Description<BackgroundBehaviour>& d);

    int GetPriority() override { return static_cast<int>(priority); }
    /// A weighted pick among the classes; false when there are none.
    static bool TryGetRandomChanceOfExecutionValue(std::span<const ChanceOfExecution> chances, ChanceOfExecution& value);

    MissionNodeIdHolder startMission;
    MissionNodeIdHolder endMission;
    /// A flag of the save that the story sets (a key found, a deed read): the scene is offered only once it is set.
    std::string startFlag;
    /// A flag of the save after which the scene is no longer offered.
    std::string endFlag;
    /// Where a figure has scenes with this flag, only those are offered to it.
    bool isOverrideOtherBehaviours = false;
    std::vector<GapInfo> behaviourGaps;
    ChanceOfExecution chanceOfExecution = ChanceOfExecution::Medium;
    Priority priority = Priority::Medium;
};

/// An ambient scene played by named figures.
class CharacterBehaviour : public BackgroundBehaviour
{
public:
    virtual std::vector<std::string> GetUsedCharacterNames() = 0;
    virtual bool IsCharacterUsed(const std::string& characterName) = 0;
};

}
