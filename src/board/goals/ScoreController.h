#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
class CounterController;

/// The goal panel of the level bar: routes what is collected to its counter, and wins the level with the last goal.
class ScoreController final : public CustomSceneBehaviour
{
public:
    /// Has the counters with an automatic maximum count their objects on the boards.
    void CheckAndCountAutoMax();

    void AddScore(const std::string& name, bool ignoreIsEnd);
    void AddScoreBox(const std::string& name);
    void AddScoreBomb(const std::string& name);

    int GetNumberOfCounters() const;
    /// The counter of slot 0 or 1; none when that slot is hidden.
    Ref<CounterController> GetCounter(int id) const;
    /// The first counter whose key is contained in the name.
    Ref<CounterController> GetCounter(const std::string& name) const;
    /// The keys of the counters.
    std::vector<std::string> GetObjects() const;
    bool IsAllCountersDone() const;
    /// An unfinished goal has a key that is contained in the name.
    bool IsThatCounts(const std::string& name) const;
    bool IsBombCounts(const std::string& name) const;
    int GetRestByName(const std::string& name) const;
    int GetRestByTag(const std::string& tag) const;
    /// Where flights to this goal end; zero when there is no such goal.
    Vec3 GetPosition(const std::string& name) const;
    std::optional<Vec3> TryGetPosition(const std::string& namebaseName) const;
    /// An unfinished goal asks for books.
    bool areThereBooks() const;
};
}
