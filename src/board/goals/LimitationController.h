#pragma once

#include "board/files/LevelTargets.h"
#include "core/frame/CustomSceneBehaviour.h"
#include "core/frame/IObserverModified.h"
#include "core/frame/LevelState.h"

namespace game
{
/// The panel of the level bar that counts the moves or the time left.
class LimitationController final : public CustomSceneBehaviour, public IObserverModified<int>
{
public:
    static constexpr int framesBeforeUpdate = 1;

    static void Describe(Description<LimitationController>& d);

    /// Starts over from the values that it holds.
    void Init();
    void Init(LimitType limitType, int moves, int minutes, float seconds);
    void Init(const LevelLimitations& levelLimitations);
    void UpdateText();
    void UpdateIcon();
    /// The clock's tick.
    void UpdateByObservable(int key, float deltaTime) override;

    /// Spends the move of a successful turn; the first one costs a heart and starts the clock.
    void DicreaseMoves();
    /// The number of the turn in progress, or of the last one.
    int madeMoves() const { return movesMade; }
    void IncreaseMadeMoves() { ++movesMade; }
    void DecreaseMadeMoves() { --movesMade; }
    void Failed();
    void ForceFail();
    /// Fails the level for a tester.
    void OnLongTap();
    /// Empties the limit, but goes on showing what was left.
    void Reset();

    /// Adds whichever of the two the level counts.
    void AddMoves(int moves, int seconds);
    /// The same for a purchase, counted up before the player's eyes.
    TrackedCoroutine PlayAddMoves(int moves, int seconds);
    bool isInAnimation() const { return additionsRunning > 0; }

    /// The moves left, or the steps of five seconds left.
    int GetRest() const;
    /// Takes off one of what `GetRest` counts, for the bonus at the end of a won level.
    void DicreaseOnEnd();
    void CaptureRestMoves() { RestMoves = movesLeft; }

    /// The limit has run out, and the board takes no input.
    static inline LevelState<bool> isOver{false};

    LimitType type = LimitType::Moves;
    int movesLeft = 0;
    int minutesLeft = 0;
    float secondsLeft = 0.0f;
    /// The moves given at the start, and those left when the level was won.
    int WholeMoves = 0;
    int RestMoves = 0;
    bool isFirstMoveDone = false;
    Ref<Text> restText;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isTimed() const { return type == LimitType::Timer; }
    float timeLeft() const;
    void SetTimeLeft(float seconds);
    void MakeFirstMove();
    void FailIfOutOfMoves();
    Routine ActivateTimer();
    Routine AddMovesCoroutine(int moves, int seconds);

    Ref<Image> image;
    Ref<SceneObject> movesCaption;
    Ref<SceneObject> timerCaption;
    std::string movesPath = "panel_match_arrows";
    std::string timerPath = "panel_match_timer";

    int movesMade = 0;
    int additionsRunning = 0;
};
}
