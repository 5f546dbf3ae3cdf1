#pragma once

#include "level/hud/buttons/ButtonController.h"

namespace engine
{
class Toggle;
}

namespace game
{

class PlayerBotController;
class SliderWithValue;

/// The bot's panel: the figures of the series, and the bot's settings.
class PlayerBotGUIController final : public Component
{
public:
    static void Describe(Description<PlayerBotGUIController>& d);

    void SetBotController(const Ref<PlayerBotController>& playerBotController) { bot = playerBotController; }
    void OnStart() override;
    void OnFixedUpdate() override;

private:
    void ShowFigures() const;
    void ShowBotLevel() const;

    Ref<PlayerBotController> bot;
    /// In the order in which `ShowFigures` lists them.
    std::array<Ref<Text>, 12> figures;
    Ref<SliderWithValue> sliderRepeats;
    Ref<SliderWithValue> sliderTimeBetweenTurns;
    Ref<Toggle> toggleIsFast;
    Ref<Toggle> toggleIgnoreStatic;
    Ref<Toggle> toggleSkipEnding;
    Ref<Toggle> toggleNextLevel;
    Ref<Toggle> toggleOnlyEnding;
    /// One for each `BotLevel`.
    std::array<Ref<Toggle>, 4> levelToggles;
    bool showStatistic = true;
    float maxRepeats = 100.0f;
    float minTimes = 0.5f;
    float maxTimes = 2.0f;
};

/// The level's button that switches the bot on and off. Its first child shows while the bot is on.
class BotButtonUIController final : public ButtonController
{
public:
    static void Describe(Description<BotButtonUIController>& d);

    void OnStart() override;
    void ButtonAction() override;
    void Bot(bool status);

private:
    Ref<PlayerBotController> controller;
};

}
