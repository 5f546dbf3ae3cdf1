/*
 * Keeps the level's limit, either moves or time, shows it and fails the level when it runs out. In
 * a timed level UpdateByObservable takes time off frame by frame once the first move has been
 * made; otherwise DicreaseMoves takes off one move per call. Both lead to Failed, but not while
 * isInAnimation() is true, as when a purchase is being added. At the end of a level GetRest and
 * DicreaseOnEnd turn what is left into bonus steps. On the bot's copy the heart and isOver are
 * left alone.
 */
#include "board/goals/LimitationController.h"

#include "boot/resources/AtlasManager.h"
#include "core/frame/UpdateManager.h"
#include "core/tween/CommonOperations.h"
#include "debug/DebugMode.h"
#include "debug/bot/BotDebug.h"
#include "effects/pooled/ShineController.h"
#include "engine/describe/Description.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "level/status/SceneStatusController.h"
#include "state/GameState.h"

#include <fmt/format.h>

namespace game
{
namespace
{
constexpr int secondsInMinute = 60;
/// The time that earns as much at the end of a level as one move.
constexpr int secondsPerBonusStep = 5;
constexpr float addingSeconds = 0.5f;
constexpr float clockPulseSeconds = 0.3f;
constexpr float clockPulseScale = 1.5f;
constexpr Color clockPulseColor{1.0f, 1.0f, 0.0f, 1.0f};

bool IsLimitRunning()
{
    const auto status = SceneController::Status();
    return status && !status->isPause() && !status->isStopped();
}

/// What happens on the bot's copy of the level must not reach the player: no heart, no blocked input.
bool IsBotsTrial()
{
    return SceneController::instance() && SceneController::instance()->isFake();
}
}

void LimitationController::Describe(Description<LimitationController>& d)
{
    d.Field("restText", &LimitationController::restText);
    d.Field("image", &LimitationController::image);
    d.Field("movesCaption", &LimitationController::movesCaption);
    d.Field("timerCaption", &LimitationController::timerCaption);
    d.Field("movesPath", &LimitationController::movesPath);
    d.Field("timerPath", &LimitationController::timerPath);
    d.Field("type", &LimitationController::type);
    d.Field("movesLeft", &LimitationController::movesLeft);
    d.Field("minutesLeft", &LimitationController::minutesLeft);
    d.Field("secondsLeft", &LimitationController::secondsLeft);
    d.Operation("OnLongTap", &LimitationController::OnLongTap);
    d.Operation("ForceFail", &LimitationController::ForceFail);
}

void LimitationController::OnEnable()
{
    UpdateManager::instance()->AddObserver(this, framesBeforeUpdate);
}

void LimitationController::OnDisable()
{
    UpdateManager::instance()->RemoveObserver(this, framesBeforeUpdate);
}

void LimitationController::Init()
{
    movesMade = 0;
    Init(type, movesLeft, minutesLeft, secondsLeft);
}

void LimitationController::Init(LimitType limitType, int moves, int minutes, float seconds)
{
    if (!IsBotsTrial())
        isOver = false;
    type = limitType;
    WholeMoves = movesLeft = std::max(0, moves);
    minutesLeft = std::max(0, minutes);
    secondsLeft = std::max(0.0f, seconds);
    UpdateText();
    UpdateIcon();
}

void LimitationController::Init(const LevelLimitations& levelLimitations)
{
    const int seconds = levelLimitations.secondsLimit;
    Init(levelLimitations.limitType, levelLimitations.movesLimit, seconds / secondsInMinute,
         static_cast<float>(seconds % secondsInMinute));
}

void LimitationController::UpdateText()
{
    // Rounding comes before the split, so 59.6 seconds show as 1:00; splitting first could give
    // 0:60.
    const int seconds = RoundToInt(timeLeft());
    restText->text = isTimed() ? fmt::format("{}:{:02}", seconds / secondsInMinute, seconds % secondsInMinute)
                               : std::to_string(std::max(0, movesLeft));
}

void LimitationController::UpdateIcon()
{
    image->sprite = AtlasManager::instance().GetSprite("UIMatch3", isTimed() ? timerPath : movesPath, true);
    movesCaption->SetActive(!isTimed());
    timerCaption->SetActive(isTimed());
}

float LimitationController::timeLeft() const
{
    return static_cast<float>(minutesLeft * secondsInMinute) + secondsLeft;
}

void LimitationController::SetTimeLeft(float seconds)
{
    seconds = std::max(0.0f, seconds);
    // 125.5 seconds become 2 minutes and 5.5 seconds, which keeps secondsLeft below 60.
    minutesLeft = static_cast<int>(seconds) / secondsInMinute;
    secondsLeft = seconds - static_cast<float>(minutesLeft * secondsInMinute);
}

void LimitationController::UpdateByObservable(int /*key*/, float deltaTime)
{
    // A time scale of zero has to return here, because the frame time is divided by it below.
    if (!isTimed() || !isFirstMoveDone || !IsLimitRunning() || Time::Scale() <= 0.0f)
        return;
    // The rounding is the same as in UpdateText, so the level fails when the clock reads 0:00,
    // with up to half a second left.
    if (RoundToInt(timeLeft()) == 0 && !isInAnimation() && !isOver && !SceneController::Status()->isSuccess())
        Failed();
    // The division takes the time scale out of the frame time: at a scale of 2, a deltaTime of
    // 0.04 takes 0.02 seconds off the clock.
    SetTimeLeft(timeLeft() - deltaTime / Time::Scale());
    UpdateText();
}

void LimitationController::DicreaseMoves()
{
    if (!IsLimitRunning())
        return;
    if (!IsBotsTrial())
    {
        MakeFirstMove();
        BotDebug::AddMove();
    }
    // Moves go down in a timed level too, but there neither the text nor FailIfOutOfMoves looks at
    // them.
    --movesLeft;
    FailIfOutOfMoves();
    UpdateText();
    if (const auto shine = SceneController::AddOns()->Get<ShineController>())
        shine->SetMove();
}

void LimitationController::MakeFirstMove()
{
    // This flag also lets the clock in UpdateByObservable run. The heart has its own flag in the
    // scene, so a first move here does not take a second one.
    if (std::exchange(isFirstMoveDone, true))
        return;
    StartCoroutine(ActivateTimer());
    if (std::exchange(SceneController::instance()->heartDicreased, true))
        return;
    // Saved at once, so that closing the game does not bring the heart back.
    GameState::AddToVariable(-1, TypesOfVariable::Heart, false);
    GameState::SaveAsync();
}

Routine LimitationController::ActivateTimer()
{
    if (!isTimed())
        co_return;
    const Vec3 scale = image->Owner().LocalScale();
    const std::vector times{clockPulseSeconds, clockPulseSeconds};
    StartCoroutine(CommonOperations::ChangeColor(image, {image->color, clockPulseColor, image->color}, times));
    co_await CommonOperations::Scaling(image->OwnerRef(), {scale, Vec3(clockPulseScale), scale}, times);
}

void LimitationController::FailIfOutOfMoves()
{
    // A purchase may have added nothing yet, so an empty limit means no failure while it runs;
    // AddMovesCoroutine checks again at its end.
    if (!isTimed() && movesLeft <= 0 && !isInAnimation())
        Failed();
}

void LimitationController::Failed()
{
    if (!IsBotsTrial())
        isOver = true;
    SceneController::instance()->InvokeFailedLevel();
}

void LimitationController::ForceFail()
{
    movesLeft = 0;
    SetTimeLeft(0.0f);
    UpdateText();
    Failed();
}

void LimitationController::OnLongTap()
{
    if (DebugMode::enabled())
        ForceFail();
}

void LimitationController::Reset()
{
    UpdateText();
    if (isTimed())
        SetTimeLeft(0.0f);
    else
        movesLeft = 0;
}

void LimitationController::AddMoves(int moves, int seconds)
{
    // Only the argument that suits the limit's type is used: 10 moves and 15 seconds turn 0:50
    // into 1:05 in a timed level.
    if (isTimed())
        SetTimeLeft(timeLeft() + static_cast<float>(seconds));
    else
        movesLeft += moves;
    UpdateText();
}

TrackedCoroutine LimitationController::PlayAddMoves(int moves, int seconds)
{
    ++SceneController::instance()->statistic.movesBought;
    return StartCoroutine(AddMovesCoroutine(moves, seconds));
}

Routine LimitationController::AddMovesCoroutine(int moves, int seconds)
{
    // The level has resumed already, so the purchase is added bit by bit to whatever is left, and no failure comes meanwhile.
    ++additionsRunning;
    const Vec2 bought(moves, seconds);
    Vec2i added(0);
    for (float time = 0.0f; time < addingSeconds;)
    {
        co_await NextFrame();
        time += Time::Delta();
        // The total due by now is rounded down, and only its difference from what was added goes
        // in. Of 5 moves, 0.25 seconds give 2.5, so 2; from 0.5 seconds on the share is 1 and the
        // sum is exactly 5.
        const Vec2i due(bought * Clamp01(time / addingSeconds));
        AddMoves(due.x - added.x, due.y - added.y);
        added = due;
    }
    --additionsRunning;
    // Failures were held back meanwhile, so an empty moves limit is checked now; the clock checks
    // itself on its next update.
    if (IsLimitRunning())
        FailIfOutOfMoves();
}

int LimitationController::GetRest() const
{
    return isTimed() ? static_cast<int>(timeLeft()) / secondsPerBonusStep : movesLeft;
}

void LimitationController::DicreaseOnEnd()
{
    // The last step takes the remainder too: 23 seconds go to 18, 13, 8 and 0, the same 4 steps
    // that GetRest gives for 23.
    if (isTimed())
        SetTimeLeft(GetRest() > 1 ? timeLeft() - secondsPerBonusStep : 0.0f);
    else
        --movesLeft;
    UpdateText();
}
}

template class engine::Registered<game::LimitationController>;
