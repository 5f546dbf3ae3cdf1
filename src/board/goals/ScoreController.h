#pragma once

#include "core/frame/CustomSceneBehaviour.h"

#include <array>

namespace game
{
class CoinBarController;
class CounterController;
struct CounterParametres;
struct GoalsStatistic;

/// The goal panel of the level bar: routes what is collected to its counter, and wins the level with the last goal.
class ScoreController final : public CustomSceneBehaviour
{
public:
    static void Describe(Description<ScoreController>& d);

    /// Takes the two slots as they stand.
    void Init();
    /// Gives the slots the first two goals. With none, the slots stay as they stand.
    void Init(const std::vector<CounterParametres>& goals);
    /// Takes over the other's goals and their progress; `Init` has to follow.
    void Copy(const ScoreController& other);
    /// The goals of the slots that are shown.
    std::vector<CounterParametres> GetData() const;
    /// Has the counters with an automatic maximum count their objects on the boards.
    void CheckAndCountAutoMax();

    // Counting

    /// Counts for the goal of exactly this name.
    void AddScore(const std::string& name, bool ignoreIsEnd);
    void AddScoreBox(const std::string& name);
    /// The specials of one cascade are counted together, a moment after the last.
    void AddScoreBomb(const std::string& name);
    /// The goo goal shows how many cells are still covered.
    void UpdateGooCount(int count);
    /// "Box" takes every box, "BoxAny" every coloured one, and any other key only its own.
    static bool CompareKeyBoxNameAndBoxName(const std::string& keyName, const std::string& objName);
    /// A counter has just become done.
    void Done();

    // Questions

    /// The active counters, first slot first.
    const std::vector<Ref<CounterController>>& counters() const { return active; }
    int GetNumberOfCounters() const { return static_cast<int>(active.size()); }
    /// The counter of slot 0 or 1; none when that slot is hidden.
    Ref<CounterController> GetCounter(int id) const;
    /// The first counter whose key is contained in the name.
    Ref<CounterController> GetCounter(const std::string& name) const;
    /// The keys of the counters.
    std::vector<std::string> GetObjects() const;
    std::string GetName() const { return GetNames()[0]; }
    /// Empty where there is no goal.
    std::array<std::string, 2> GetNames() const;
    /// The templates of the goals that are books.
    std::vector<Ref<SceneObject>> GetItems() const;
    bool IsAllCountersDone() const;
    /// An unfinished goal has a key that is contained in the name.
    bool IsThatCounts(const std::string& name) const;
    /// An unfinished goal has exactly this key. Only then may the object fly to the bar: "Pot" is no goal for a "Potion".
    bool AwaitsFlightOf(const std::string& name) const;
    bool IsBombCounts(const std::string& name) const;
    /// These two go below zero once more has been collected than was asked.
    int GetRestByName(const std::string& name) const;
    int GetRestByTag(const std::string& tag) const;
    /// Where flights to this goal end; zero when there is no such goal.
    Vec3 GetPosition(const std::string& name) const;
    std::optional<Vec3> TryGetPosition(const std::string& namebaseName) const;
    GoalsStatistic GetGoalsForAnalytics() const;
    /// An unfinished goal asks for books.
    bool areThereBooks() const { return wantsBooks; }

    // The end of a won level

    Routine Hide();
    Routine UnhideCoin();

    Ref<CoinBarController> coin;

private:
    void SetCounter(int num, const CounterParametres& data);
    void PositionCounters();
    bool HasUnfinishedBookGoal() const;
    Ref<CounterController> CounterWithKey(const std::string& key) const;

    std::array<Ref<CounterController>, 2> slots;
    /// Where the slots stand when both are shown.
    std::array<Vec2, 2> pairPositions{};
    Ref<SceneObject> divider;

    std::vector<Ref<CounterController>> active;
    bool wantsBooks = false;
};
}
