#pragma once

#include "core/flags/Delays.h"
#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
/// A goal before its counter exists.
struct CounterParametres
{
    /// The goal that a level file names; it monitors nothing when no template has that name.
    static CounterParametres ForGoal(const std::string& name, int max);

    /// The template of the object to count.
    Ref<SceneObject> monitoredObject;
    /// Negative to have the objects counted on the boards.
    int max = 0;
    bool isInfinitely = false;
    /// The goal counts hits rather than objects.
    bool dependsOnLives = false;
};

/// One goal in the level bar: its icon and the number still missing.
class CounterController final : public CustomSceneBehaviour
{
public:
    static void Describe(Description<CounterController>& d);

    /// Starts counting from nothing. A goal without an object is ignored.
    void Init(const CounterParametres& goal);
    CounterParametres GetData() const { return {monitoredObject, max, isInfinitely, dependsOnLives}; }
    void Copy(const CounterController& other);

    /// The name under which its objects are counted.
    std::string key() const;
    int rest() const { return std::max(0, max - count); }
    bool isDone() const { return rest() < 1; }

    void UpdateText();
    void UpdateSprite();
    void UpdateCountIfAuto();
    /// Counts one once no other has come for `time`. None keeps the time of the last count.
    void AddCount(std::optional<float> time);
    /// For a goal that can grow: starts over with so many missing.
    void UpdateCounter(int missing);
    void CheckDoneAndLaunchComplete();
    /// Completes the goal for a tester.
    void OnLongTap();

    TrackedCoroutine PlayCollectAnimation();
    /// Fades the icon and the done mark: a little in the first time, and wholly in the second.
    Routine Dissolve(float time1, float time2);

    Ref<SceneObject> monitoredObject;
    int count = 0;
    int max = 0;
    /// An endless goal: it pulses, but never comes closer.
    bool isInfinitely = false;
    bool dependsOnLives = false;
    Ref<Image> image;
    Ref<Text> text;
    Ref<Image> doneMark;

protected:
    void OnWake() override { ResetDelay(); }
    void OnStart() override { count = 0; }

private:
    void ResetDelay();
    void Addition();
    Routine Collected();
    Routine ChangeOnDone();
    Routine AppearDone();
    Routine DisappearText();

    bool isDoneInformed = false;
    bool isAutoMax = false;
    TrackedCoroutine collectedCoroutine;
    CumulativeDelay delayedCounterAddition;
};
}
