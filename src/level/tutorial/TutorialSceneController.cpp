/*
 * Runs the lesson one step at a time. StartActions prepares the markers, backlight and bubble and
 * blocks the board; UpdateByObservable then starts StartActivity whenever no step is running. A
 * step lights its markers, shows its bubble, opens the board until the player has acted, then
 * hides it all and drops its data. Once no markers are left, FinishTutorial hands the level back
 * to ordinary play. isActivity keeps steps from overlapping.
 */
#include "level/tutorial/TutorialSceneController.h"

#include "board/field/BoardController.h"
#include "board/gems/GemController.h"
#include "board/generation/GenerationController.h"
#include "board/goals/LimitationController.h"
#include "board/turn/TurnController.h"
#include "boot/loading/NavigationController.h"
#include "core/tween/CommonOperations.h"
#include "debug/bot/BotDebug.h"
#include "effects/pooled/ShineController.h"
#include "engine/describe/Description.h"
#include "engine/input/Input.h"
#include "level/hud/InterfaceController.h"
#include "level/hud/LevelPanelController.h"
#include "level/status/GravityOnLevelController.h"
#include "level/status/SceneAdditionComponents.h"
#include "level/status/SceneStatusController.h"
#include "level/tutorial/TutorialHighlightController.h"
#include "level/tutorial/TutorialHintController.h"
#include "services/UniversalAnalyticsController.h"
#include "sound/SoundManager.h"

namespace game
{

namespace
{

constexpr float stepFadeSeconds = 0.2f;
constexpr float secondsBetweenMoveHints = 0.2f;

}

Routine TutorialSceneController::StartActions()
{
    NavigationController::isInMatch3 = true;
    // The bot plays its levels with the lesson set up and idle, so a replay of its record must set it up as well: the
    // lesson's blocks and its idle shine change when the rest of the level runs.
    if (!NavigationController::isMatch3TrainingOn() && !BotDebug::isBot)
    {
        co_await SceneController::StartActions();
        co_return;
    }

    // The order matters: the markers, the backlight and the bubble take their templates from this
    // dictionary, and MakeRoomAboveBoard needs both the sorted markers and the bubble.
    generationController->AddDictionary(TutorialHintController::templatesKind);
    InitMarkers();
    Remark::InitRemarks();
    status->SetTutorial(true);
    InitBacklight();
    hintController = TutorialHintController::Instantiate(generationController);
    hintController->SetHintActive(false);
    MakeRoomAboveBoard();

    co_await SceneController::StartActions();
    // Until the last step has ended, the board takes input only while a step waits for it.
    status->SetBlocked(true);
    if (const auto shine = additionComponents->Get<ShineController>())
        shine->SetEnabled(false);
}

void TutorialSceneController::UpdateByObservable(int key, float deltaTime)
{
    // isTutorial() turns false in FinishTutorial, so the lesson ends once; isActivity holds back
    // the next step until the running one has cleaned up after itself.
    if (key == framesBeforeUpdate && !IsOutFromUpdate() && status->isTutorial() && !status->isComplete() && !isActivity)
    {
        // The bot takes no lessons, and could not move on a board that waits for one.
        if (markers.empty() || BotDebug::isBot)
            FinishTutorial();
        else
            StartCoroutine(StartActivity());
    }
    SceneController::UpdateByObservable(key, deltaTime);
}

bool TutorialSceneController::CheckMoves()
{
    // While a step runs the answer is true without asking the base class, whose own check is
    // skipped.
    return isActivity || SceneController::CheckMoves();
}

Routine TutorialSceneController::StartActivity()
{
    status->SetTopButtonsLocked(true);
    isActivity = true;
    // The markers are sorted by tag and passed ones are removed, so the front one belongs to the
    // next step. The caller has made sure that the list isn't empty.
    currentTag = markers.front()->serialTag;
    const Remark remark = GetRemarkByTagOrCreate(currentTag);
    hintController->SetDataToHint(remark, true);
    ActivateMarkers();

    // The step before may have left gems falling, bombs at work or goals being collected. The
    // remark's own delay counts only from the moment all of that has ended.
    co_await TrackedWaitWhile(this, [this] { return !status->isStaticArea() || isBombWork() || turnController->collecting(); });
    co_await Seconds(remark.delay);

    // The cascade of the step before may have won the level.
    if (!status->isComplete())
    {
        const auto& analytics = UniversalAnalyticsController::instance();
        analytics.StartTutorialMatch(NavigationController::lastLevel, currentTag);
        // Must follow ActivateMarkers: BlockGems asks the current markers which gems stay free.
        const Gems blockedGems = BlockGems();
        // Taken before the bubble fades in and compared after it has faded out, so the reported
        // time includes both fades.
        const float shownAt = Time::Unscaled();
        // Only now has the board come to rest in its place.
        if (remark.position == Remark::Position::up)
            FitHintToRows();
        SoundManager::instance()->PlayTrainingInfoShow();
        co_await Show(true, remark.actionType);

        // Input opens only after the fade in has ended and closes before the fade out begins, so a
        // move can't be made on a half-shown step.
        isCanTakeMove = true;
        status->SetBlocked(false);
        co_await WaitActivity(remark.actionType);
        isCanTakeMove = false;
        status->SetBlocked(true);

        // The wiggling stops before the gems are released. Only gems that this step blocked are
        // unblocked, so one that was blocked already stays so; the check skips references that no
        // longer hold a gem.
        StopHintCoroutines();
        for (const auto& gem : blockedGems)
            if (gem)
                gem->UnsetBlocked();
        co_await Show(false, remark.actionType);
        analytics.FinishTutorialMatch(NavigationController::lastLevel, currentTag, Time::Unscaled() - shownAt);
    }

    // Done even when the level was won and nothing was shown; otherwise the same tag would stay at
    // the front of the list.
    RemovePassedData();
    if (markers.empty())
        FinishTutorial();
    // Cleared after the passed data is gone, as from here on an update may start the next step
    // from the front marker.
    isActivity = false;
    status->SetTopButtonsLocked(false);
}

void TutorialSceneController::FinishTutorial()
{
    markers.clear();
    // Lifts the block that StartActions or the last step left on the board.
    status->SetBlocked(false);
    status->SetTutorial(false);
    Remark::ClearRemarks();
    if (const auto gravity = additionComponents->Get<GravityOnLevelController>(); gravity && !BotDebug::isBot)
        gravity->LaunchHint();
}

Remark TutorialSceneController::GetRemarkByTagOrCreate(int tag) const
{
    // A copy is returned, so the caller's remark doesn't depend on the entry in `hints`, which
    // RemovePassedData erases.
    if (hints.contains(tag))
        return *hints.at(tag);

    using enum Remark::ActionType;
    // Searches all the remaining markers, not the current ones, because MakeRoomAboveBoard asks
    // for a remark before any step has been activated.
    const bool showsMove = std::ranges::any_of(
        markers, [tag](const auto& marker) { return marker->serialTag == tag && (marker->isHinted || marker->isCrossedHint); });
    // Without a remark the action is worked out: a step that lights the mortar's button waits for
    // that button, one with hinted cells waits for a move or a strike, and any other waits for a
    // click.
    Remark::ActionType action = click;
    if (std::ranges::count(tagsForMortar, tag) > 0)
        action = mortarclick;
    else if (showsMove)
        action = status->isMortar() ? mortarhit : match;
    return {tag, "There is no text.", Remark::Position::down, action, 0.0f};
}

Routine TutorialSceneController::Show(bool enable, Remark::ActionType remarkActionType)
{
    // The fades start together and last equally long; the step goes on once all of them have
    // ended.
    std::vector<TrackedCoroutine> fades{StartCoroutine(ShowingBacklighting(stepFadeSeconds, enable)),
                                        StartCoroutine(hintController->ShowingHintArea(stepFadeSeconds, enable))};
    for (const auto& marker : currentMarkers)
        fades.push_back(StartCoroutine(marker->Show(enable, stepFadeSeconds, remarkActionType)));
    co_await CommonOperations::WaitCoroutines(std::move(fades));
}

SceneController::Gems TutorialSceneController::BlockGems()
{
    Gems blockedGems;
    const Vec2i size = boardSize();
    // Gems that are blocked already are left out of the answer, so that the step doesn't later
    // release what it didn't block.
    for (int column = 0; column < size.x; ++column)
        for (int row = 0; row < size.y; ++row)
            if (const auto gem = currentBoard()->GetGem(column, row);
                gem && !gem->blocked() && !GetChangeableMarkerWithCoordinates(column, row))
            {
                gem->SetBlocked(true);
                blockedGems.push_back(gem);
            }
    return blockedGems;
}

Routine TutorialSceneController::ShowMoveTraining()
{
    // Each round wiggles all the hinted gems together, then pauses for 0.2 seconds. Gems are
    // looked up anew every round, since the board may have changed.
    while (isActivity)
    {
        std::vector<TrackedCoroutine> wiggles;
        for (const auto& marker : currentMarkers)
            if (const auto gem = currentBoard()->GetGem(marker->coordinates()); gem && marker->isHinted)
                wiggles.push_back(StartCoroutine(HintOf(*marker, gem)));
        co_await CommonOperations::WaitCoroutines(std::move(wiggles));
        co_await Seconds(secondsBetweenMoveHints);
    }
}

Routine TutorialSceneController::HintOf(const TutorialHighlightController& marker, const Ref<GemController>& gem) const
{
    if (marker.isCrossedHint)
        return gem->HintAnyDirection(true);
    if (!marker.isChangeable || currentMarkers.size() <= 1)
        return gem->HintCoroutine(true);

    // The gem wiggles towards the first other changeable cell: from (3, 4) with a partner at (4,
    // 4) the direction is (1, 0). Without a partner it is zero.
    const auto partner = std::ranges::find_if(
        currentMarkers, [&](const auto& other) { return other->isChangeable && other->coordinates() != marker.coordinates(); });
    return gem->HintMainCoroutine(partner == currentMarkers.end() ? Vec2i(0) : (*partner)->coordinates() - marker.coordinates(),
                                  true);
}

Routine TutorialSceneController::WaitActivity(Remark::ActionType type)
{
    using enum Remark::ActionType;
    if (type == match || type == mortarhit)
    {
        // An earlier loop is stopped before its handle is overwritten. The wiggling runs beside
        // the wait, and StartActivity stops it afterwards.
        StopHintCoroutines();
        hintCoroutine = StartCoroutine(ShowMoveTraining());
    }
    switch (type)
    {
    case match:
        return WaitForMatch();
    case mortarclick:
        return WaitForMortarClick();
    case mortarhit:
        return WaitForMortarHit();
    default:
        return WaitForClick();
    }
}

Routine TutorialSceneController::WaitForClick()
{
    // The release of the button ends the wait, not the press.
    return WaitForPlayer([] { return Input::GetMouseButtonUp(); });
}

Routine TutorialSceneController::WaitForMatch()
{
    // The count is remembered when the wait is set up, and any change to it ends the step: from 20
    // moves, 19 will do.
    const auto limit = UIface->bar()->limit();
    return WaitForPlayer([limit, movesBefore = limit->movesLeft] { return limit->movesLeft != movesBefore; });
}

Routine TutorialSceneController::WaitForMortarClick()
{
    return WaitForPlayer([this] { return status->isMortar(); });
}

Routine TutorialSceneController::WaitForMortarHit()
{
    return WaitForPlayer([this] { return !status->isMortar(); });
}

Routine TutorialSceneController::WaitForPlayer(std::function<bool()> hasActed)
{
    // `hasActed` is a by-value parameter and so lives in the coroutine's frame, which lets the
    // inner lambda refer to it for as long as the wait lasts.
    co_await TrackedWaitUntil(this, [&] { return hasActed() || ConditionToStopWaiting(); });
}

bool TutorialSceneController::ConditionToStopWaiting() const
{
    // A completed level ends the wait too, or the step would hold on for a move that needn't come.
    return BotDebug::isBot || status->isComplete();
}

}

template class engine::Registered<game::TutorialSceneController>;
