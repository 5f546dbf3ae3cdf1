#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{

class SceneController;

/// The testers' bot: it plays its level swap by swap for as long as `BotDebug::isBot` holds.
class PlayerBotController final : public CustomSceneBehaviour
{
public:
    enum class Mode
    {
        /// With its panel.
        Attended,
        /// No panel, and shuffles are left to the level, since no record would hold the bot's own.
        Unattended,
        /// The level runs as it does for the bot, but a replay makes the moves.
        Idle
    };

    static void Describe(Description<PlayerBotController>& d);

    void SetEnable(bool enable);
    void Launch();
    void StopWaitingCoroutine();
    /// Chooses a swap and makes it.
    void SetMove();

    /// The bot ran out of moves and was given more.
    void AddContinue() { ++isFailedAndContinue; }
    bool alreadyFailed() const { return isFailedAndContinue > 0; }
    int countContinues() const { return isFailedAndContinue; }

    static inline Mode mode = Mode::Attended;
    /// Raised with true before each search, and with false after it.
    static inline Signal<bool> Searching;

private:
    Routine WaitAndMakeMove();
    Routine CompleteGoals();
    bool MayMove() const;
    void InstantiatePlayerBotGui();
    void DestroyPlayerBotGui();

    int isFailedAndContinue = 0;
    Ref<SceneObject> panel;
    Ref<SceneController> currentScene;
    TrackedCoroutine waitingCoroutine;
};

} // namespace game
