#pragma once

#include "services/GameResources.h"
#include <string>
#include <utility>
#include <vector>

namespace game
{

/// The way to one analytics service. A sender overrides the events that its service takes.
class StatisticSenderHandle
{
public:
    /// Named amounts, in the order in which the services list them.
    using Amounts = std::vector<std::pair<std::string, int>>;

    virtual ~StatisticSenderHandle() = default;

    virtual void LevelStart(const std::string& /*eventName*/, const std::string& /*source*/, int /*difficulty*/) {}
    virtual void LevelFinish(const std::string& /*eventName*/, const std::string& /*source*/, bool /*success*/,
                             int /*difficulty*/, int /*duration*/, const Amounts& /*spent*/, const Amounts& /*earned*/)
    {
    }
    virtual void LevelUp(const std::string& /*eventName*/, int /*level*/, const GameResources& /*resources*/) {}
    virtual void GameTutorialStart(const std::string& /*eventName*/) {}
    virtual void GameTutorialStep(const std::string& /*eventName*/, int /*tutorialStep*/) {}
    virtual void GameTutorialFinish(const std::string& /*eventName*/) {}
    virtual void TutorialMatch(const std::string& /*eventName*/, const std::string& /*status*/, int /*level*/, int /*step*/,
                               float /*spentSeconds*/)
    {
    }
    virtual void GameTutorialSkip(const std::string& /*eventName*/) {}
    /// skipped: "skipped" or "watched".
    virtual void IntroEnded(const std::string& /*eventName*/, const std::string& /*skipped*/) {}
};

}
