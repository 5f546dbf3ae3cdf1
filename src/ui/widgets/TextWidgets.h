#pragma once

#include "core/Game.h"
#include "core/frame/IObserverModified.h"

namespace game
{

enum class TimeShowType
{
    HourMin,
    HourMinColon,
    MinSecColon
};

/// Shows the seconds that its owner writes into `time`; from two days up, as days.
class TimeShow final : public Component, public IObserverModified<int>
{
public:
    static void Describe(Description<TimeShow>& d);

    void OnEnable() override;
    void OnStart() override { UpdateText(); }
    void OnDisable() override;
    void UpdateByObservable(int /*key*/, float /*deltaTime*/) override { UpdateText(); }

    void UpdateText() const;

    TimeShowType type = TimeShowType::HourMin;
    float time = 0.0f;

private:
    std::string Format() const;

    Subscription languageChange;
};

/// A score between two fixed texts, whose left edge moves with its length.
class ScoreInTextChanger final : public Component
{
public:
    static void Describe(Description<ScoreInTextChanger>& d);

    int score() const { return value; }
    void SetScore(int newScore);
    void AddScore(int points) { SetScore(value + points); }
    /// Shows a value without taking it for the score.
    void SetScoreForTextArea(const std::string& shown) const { SetTextForTextArea(constStart + shown + constEnd); }
    void SetTextForTextArea(const std::string& text) const;

private:
    Ref<Text> textArea;
    std::string constStart;
    std::string constEnd;
    std::vector<float> leftOffsetsByDigits;
    int value = 0;
};

/// Shows the child "Placeholder" exactly while the child "Text" is empty.
class PlaceholderController final : public Component
{
public:
    void OnUpdate() override;
};

}
