/*
 * Shows the figures of a bot series and lets the tester change the bot's settings while it plays.
 * The panel first takes its controls' state from the static settings in `BotDebug`; from then on
 * toggles write back through listeners, while the sliders are polled in each fixed update. The
 * level's bot button is separate: it finds the bot on the current level and switches it through
 * the scene. Neither class keeps settings of its own, so they outlast a panel that is destroyed
 * and made again.
 */
#include "debug/bot/PlayerBotGUIController.h"

#include "board/goals/LimitationController.h"
#include "debug/bot/BotDebug.h"
#include "debug/bot/PlayerBotController.h"
#include "debug/widgets/Sliders.h"
#include "engine/describe/Description.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"

namespace game
{

void PlayerBotGUIController::Describe(Description<PlayerBotGUIController>& d)
{
    d.Field("figures", &PlayerBotGUIController::figures);
    d.Field("sliderRepeats", &PlayerBotGUIController::sliderRepeats);
    d.Field("sliderTimeBetweenTurns", &PlayerBotGUIController::sliderTimeBetweenTurns);
    d.Field("toggleIsFast", &PlayerBotGUIController::toggleIsFast);
    d.Field("toggleIgnoreStatic", &PlayerBotGUIController::toggleIgnoreStatic);
    d.Field("toggleSkipEnding", &PlayerBotGUIController::toggleSkipEnding);
    d.Field("toggleNextLevel", &PlayerBotGUIController::toggleNextLevel);
    d.Field("toggleOnlyEnding", &PlayerBotGUIController::toggleOnlyEnding);
    d.Field("levelToggles", &PlayerBotGUIController::levelToggles);
    d.Field("showStatistic", &PlayerBotGUIController::showStatistic);
    d.Field("maxRepeats", &PlayerBotGUIController::maxRepeats);
    d.Field("minTimes", &PlayerBotGUIController::minTimes);
    d.Field("maxTimes", &PlayerBotGUIController::maxTimes);
}

void PlayerBotGUIController::OnStart()
{
    // The range is set before the value, so that the value is placed within this panel's limits.
    sliderTimeBetweenTurns->SetMinAndMaxValues(minTimes, maxTimes);
    sliderTimeBetweenTurns->slider()->SetValue(BotDebug::timePerMove);
    // The lower end is one more than the runs already counted, capped so that it can't pass the
    // upper end: with a maximum of 100, 7 runs give 8 to 100, and 100 runs give 100 to 100.
    sliderRepeats->SetMinAndMaxValues(std::min(static_cast<float>(BotDebug::countOfRepeats + 1), maxRepeats), maxRepeats);
    sliderRepeats->slider()->SetValue(static_cast<float>(BotDebug::Repeats));

    // Pairs each toggle with the address of a static setting. The listener copies that pointer,
    // which stays valid long after the loop has ended.
    for (const auto& [toggle, setting] : {std::pair(toggleIsFast, &BotDebug::isFast),
                                          {toggleIgnoreStatic, &BotDebug::canMakeMovesIfNonStatic},
                                          {toggleSkipEnding, &BotDebug::skipEnding},
                                          {toggleNextLevel, &BotDebug::isNextLevel},
                                          {toggleOnlyEnding, &BotDebug::onlyEnding}})
    {
        // Set before the listener is added, so showing the present value doesn't run the listener.
        toggle->SetIsOn(*setting);
        toggle->onValueChanged.Add(this, [setting](bool isOn) { *setting = isOn; });
    }

    ShowBotLevel();
    // The listener ignores the new state: a tap on the toggle already chosen selects the same
    // level again, and `ShowBotLevel` turns it back on, so the choice can't be left empty.
    for (std::size_t level = 0; level < levelToggles.size(); ++level)
        levelToggles[level]->onValueChanged.Add(this, [this, level](bool) {
            BotDebug::currentLevel = static_cast<BotLevel>(level);
            ShowBotLevel();
        });
}

void PlayerBotGUIController::ShowBotLevel() const
{
    // Makes the toggles act as one group: the one whose index equals the current level is on, and
    // the rest are off.
    for (std::size_t level = 0; level < levelToggles.size(); ++level)
        levelToggles[level]->SetIsOn(static_cast<BotLevel>(level) == BotDebug::currentLevel, false);
}

void PlayerBotGUIController::OnFixedUpdate()
{
    // While the bot is off, the figures stand still and the sliders' values aren't taken over.
    if (!BotDebug::isBot || !showStatistic || !bot)
        return;
    ShowFigures();
    // The sliders win over other writers: a value set elsewhere lasts only until the next step.
    // The cast below cuts off fractions, so 12.7 repeats become 12.
    BotDebug::timePerMove = sliderTimeBetweenTurns->slider()->value();
    BotDebug::Repeats = static_cast<int>(sliderRepeats->slider()->value());
    // The end of a series leaves fast mode.
    toggleIsFast->SetIsOn(BotDebug::isFast, false);
}

void PlayerBotGUIController::ShowFigures() const
{
    using Bot = BotDebug;
    const auto limit = SceneController::Panel()->limit();
    // A win after a continue doesn't count as one in time, so `movesLeft` is used for it below.
    const bool isWonInTime =
        !bot->alreadyFailed() && SceneController::Status()->isSuccess() && SceneController::Status()->isEnd();
    // The moves granted, continues included, less those left: 30 whole moves, one continue of 5
    // and 2 moves left make 33.
    const int madeMoves =
        limit->WholeMoves + bot->countContinues() * Bot::additiveMoves - (isWonInTime ? limit->RestMoves : limit->movesLeft);
    // Without the first test, a level whose limit has 0 whole moves would count as spent from its
    // start.
    const bool isLimitSpent = limit->WholeMoves > 0 && madeMoves >= limit->WholeMoves;
    // Once the limit is spent, the current run's share is added ahead of time: progress 40 with 20
    // repeats shows 45. The inner maximum prevents a division by zero, and the outer minimum keeps
    // the sum at 100 or below.
    const int completable = std::min(100, Bot::progress + (isLimitSpent ? 100 / std::max(1, Bot::Repeats) : 0));

    using std::to_string;
    // The position ties a text to its label, so a new figure needs the same place here and in the
    // panel's `figures`, whose size has to grow with it.
    const std::array texts{to_string(Bot::countOfRepeats),
                           to_string(Bot::wins),
                           to_string(Bot::loses),
                           to_string(Bot::efficiency) + "%",
                           to_string(completable) + "%",
                           to_string(Bot::GetLastMoves()),
                           to_string(Bot::GetLastWinnedMoves()),
                           to_string(madeMoves),
                           to_string(Bot::WholeMoves),
                           to_string(Bot::AverageMoves),
                           to_string(Bot::AverageWinnedMoves),
                           to_string(Bot::AverageMovesForWin)};
    // Should `figures` outgrow the list, `at` throws instead of reading past its end.
    for (std::size_t i = 0; i < figures.size(); ++i)
        figures[i]->text = texts.at(i);
}

void BotButtonUIController::Describe(Description<BotButtonUIController>& d)
{
    d.Inherit<ButtonController>();
    d.Operation("Bot", &BotButtonUIController::Bot);
}

void BotButtonUIController::OnStart()
{
    // Without a level the controller stays empty, and both the button and `Bot` then do nothing.
    if (const auto& level = SceneController::instance())
        controller = level->GetComponent<PlayerBotController>();
    Owner().Child(0)->SetActive(BotDebug::isBot);
}

void BotButtonUIController::ButtonAction()
{
    if (controller)
        Bot(!controller->Enabled());
}

void BotButtonUIController::Bot(bool status)
{
    // A request for the state already held ends here, so the scene isn't told to enable the bot
    // twice, which would restart it.
    if (!controller || status == controller->Enabled())
        return;
    SceneController::instance()->EnableBot(status);
    Owner().Child(0)->SetActive(status);
}

}

template class engine::Registered<game::PlayerBotGUIController>;
template class engine::Registered<game::BotButtonUIController>;
