#pragma once

#include "board/files/LevelTargets.h"
#include "board/goals/CounterController.h"

namespace game
{

class CloudsUIGroupController;
class LimitationController;
class MortarButtonController;
class ScoreController;

/// What one panel hands to the panel that replaces it.
struct LevelPanelParametres
{
    LimitType type = LimitType::Moves;
    int movesLeft = 0;
    int minutesLeft = 0;
    float secondsLeft = 0.0f;
    std::vector<CounterParametres> counters;
};

/// The level's panel: its number, the moves or the time, the goals and the mortar.
class LevelPanelController final : public Component
{
public:
    static void Describe(Description<LevelPanelController>& d);

    /// Unless `isInternal`, the limit and the goals start over from the values that they hold.
    void Init(bool isInternal);
    void Init(const LevelPanelParametres& data);
    void SetLevelNumber(const std::string& num);
    void SetLimitationData(const LevelLimitations& levelLimitations);
    /// A goal without a count is left out.
    void SetScoringData(const LevelTargets& levelTargets);
    LevelPanelParametres GetData() const;
    void Copy(const LevelPanelController& other);

    Ref<Text> levelNumber() const { return levelNumberText; }
    Ref<LimitationController> limit() const { return limitationController; }
    Ref<ScoreController> score() const { return scoringController; }
    Ref<MortarButtonController> mortarButton() const { return mortarButtonController; }
    /// They start drifting when they are first asked for.
    Ref<CloudsUIGroupController> clouds();
    /// Slides off the edge at which it stands.
    Routine Hide(float time);

private:
    Ref<Text> levelNumberText;
    Ref<LimitationController> limitationController;
    Ref<ScoreController> scoringController;
    Ref<MortarButtonController> mortarButtonController;
    Ref<CloudsUIGroupController> cloudsController;
};

} // namespace game
