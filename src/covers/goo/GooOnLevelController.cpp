/*
 * Decides when and where the goo of a level spreads. Goo registers itself in lists here, and hits
 * mark their move through SetDontFlow. Each update compares the moves made with lastMadeMoves once
 * the scene allows it, and every new unmarked move gives the goo one turn, which picks a goo and a
 * cell and calls Flow. Afterwards the marks are cleared, the counter is brought up to date and the
 * player's input is freed.
 */
#include "covers/goo/GooOnLevelController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/generation/GenerationController.h"
#include "board/goals/LimitationController.h"
#include "board/goals/ScoreController.h"
#include "board/turn/TurnController.h"
#include "core/frame/UpdateManager.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "covers/goo/GooController.h"
#include "debug/bot/BotDebug.h"
#include "engine/math/Random.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "level/status/SceneStatusController.h"

namespace game
{
namespace
{
/// A spread announces itself first, unless the player is kept waiting for it.
constexpr float secondsBeforeBubbles = 0.3f;
constexpr float secondsAfterBubbles = 0.1f;

Ref<LimitationController> LevelLimit()
{
    const auto panel = SceneController::Panel();
    return panel ? panel->limit() : nullptr;
}
}

Ref<GooOnLevelController> GooOnLevelController::Enable()
{
    const auto addOns = SceneController::AddOns();
    if (!addOns)
        return nullptr;
    addOns->Add<GooOnLevelController>();
    return addOns->Get<GooOnLevelController>();
}

void GooOnLevelController::Init()
{
    if (const auto generation = SceneController::Generation())
        generation->AddDictionary(GooController::effects);
    // Starts from the present count, so moves made before this component existed are not answered.
    if (const auto limit = LevelLimit())
        lastMadeMoves = limit->madeMoves();
}

void GooOnLevelController::OnEnable()
{
    UpdateManager::instance()->AddObserver(this, framesBeforeUpdate);
}

void GooOnLevelController::OnDisable()
{
    UpdateManager::instance()->RemoveObserver(this, framesBeforeUpdate);
}

void GooOnLevelController::OnChangingEnd(bool success)
{
    // A failed change leaves no move for the goo to answer, so the player is freed here. After a
    // successful one the block stays until AnswerNewMoves or a hit lifts it.
    if (!success)
        SetBlockPlayerMovesWhileNotStaticIfNeed(false);
}

bool GooOnLevelController::OnCompleteBoard(const Ref<BoardController>& /*board*/)
{
    SetDontFlow(true, std::nullopt);
    return false;
}

void GooOnLevelController::AddToGooList(const Ref<GemController>& gem, bool updateCounter)
{
    // Each gem is kept once, since GooCount, and with it the goal, is the length of this list.
    if (std::ranges::find(listOfGoo, gem) == listOfGoo.end())
        listOfGoo.push_back(gem);
    if (updateCounter)
        UpdateGoal();
}

void GooOnLevelController::DeleteFromGooList(const Ref<GemController>& gem, bool updateCounter)
{
    std::erase(listOfGoo, gem);
    if (updateCounter)
        UpdateGoal();
    // With the last goo gone no spread is left to wait for; remaining bottles and cauldrons don't
    // hold up the player.
    if (!HasGooThatFlows())
        SetBlockPlayerMovesWhileNotStaticIfNeed(false);
}

void GooOnLevelController::AddToGooPureList(const Ref<GooController>& goo)
{
    if (std::ranges::find(listOfPureGoo, goo) == listOfPureGoo.end())
        listOfPureGoo.push_back(goo);
}

void GooOnLevelController::UpdateGoal() const
{
    if (const auto goals = SceneController::Goals())
        goals->UpdateGooCount(GooCount());
}

bool GooOnLevelController::HasGooThatFlows() const
{
    return std::ranges::any_of(listOfGoo, [](const Ref<GemController>& gem) { return gem.Is<GooController>(); });
}

bool GooOnLevelController::CanUpdateGooScene() const
{
    const auto status = SceneController::Status();
    if (!status || !status->isReady() || status->isSuccess() || status->isStopped() || !IsThereGoo())
        return false;
    // A block set by this class doesn't count, or the goo would wait for a release that only comes
    // after its own turn.
    if (status->isBlocked() && !blockPlayerMovesWhileNotStatic && !BotDebug::isBot)
        return false;
    const auto turn = SceneController::Turn();
    if (SceneController::instance()->isBombWork().Get() || turn->changing() || turn->crushing())
        return false;
    return status->isStaticArea() || !ExternalSettingsDefinition::instance()->makeGooMoveOnlyAfterStatic;
}

void GooOnLevelController::UpdateByObservable(int /*key*/, float /*deltaTime*/)
{
    const auto limit = LevelLimit();
    if (!limit || !CanUpdateGooScene() || limit->isInAnimation())
        return;
    // Idle bubbling is for updates without a new move, so it doesn't compete with a spread.
    if (limit->madeMoves() <= lastMadeMoves)
        LaunchPlopOnTime();
    AnswerNewMoves();
}

// Needs a level limit, which UpdateByObservable has checked before it calls.
void GooOnLevelController::AnswerNewMoves()
{
    const auto limit = LevelLimit();
    if (limit->madeMoves() > lastMadeMoves)
        TryToMakeTurn(lastMadeMoves, limit->madeMoves());
    else
        NullifyFlowFlag();
    lastMadeMoves = limit->madeMoves();
    // Comes after the turn because MakeGooTurn reads the block to choose its delays; lifted
    // earlier, a waiting player would get the slow version.
    SetBlockPlayerMovesWhileNotStaticIfNeed(false);
}

// Without a move the global flag changes, and it stops the whole next answer. With a move only
// that number is marked, and since the goo won't answer it, the player is freed at once.
void GooOnLevelController::SetDontFlow(bool enable, std::optional<int> relatedMove)
{
    if (!relatedMove)
    {
        globalDontFlowGoo = enable;
    }
    else if (enable)
    {
        SetBlockPlayerMovesWhileNotStaticIfNeed(false);
        dontFlowGooFlags.insert(*relatedMove);
    }
    else
    {
        dontFlowGooFlags.erase(*relatedMove);
    }
}

void GooOnLevelController::NullifyFlowFlag()
{
    globalDontFlowGoo = false;
    dontFlowGooFlags.clear();
}

void GooOnLevelController::TryToMakeTurn(int lastMadeMoves, int currentMadeMoves)
{
    if (!globalDontFlowGoo)
    {
        // With 4 as the last answered move, 7 as the current one and 6 marked, moves 5 and 7 each
        // give a turn.
        for (int move = lastMadeMoves + 1; move <= currentMadeMoves; ++move)
            if (!dontFlowGooFlags.contains(move))
                MakeGooTurn();
        // Lowered only after all turns of this answer, so goo that sits out misses the whole
        // batch. When the global flag stops the answer, IgnoreFlow stays up for the next one.
        for (const auto& gem : listOfGoo)
            if (const auto goo = gem.As<GooController>())
                goo->IgnoreFlow = false;
    }
    NullifyFlowFlag();
}

// Lists pairs of goo and cell, so a cell beside two goo appears twice and is twice as likely to be
// drawn as one beside a single goo.
std::vector<GooOnLevelController::TargetOfGoo> GooOnLevelController::GetListOfPossibleTargets() const
{
    const auto board = SceneController::instance()->currentBoard();
    std::vector<TargetOfGoo> targets;
    for (const auto& gem : listOfGoo)
        if (const auto goo = gem.As<GooController>(); goo && !goo->IgnoreFlow && goo->board == board)
            for (const auto& cell : goo->GetCellsToFlow())
                targets.push_back({goo, cell});
    return targets;
}

void GooOnLevelController::MakeGooTurn()
{
    // Collected anew for each turn, as an earlier spread may have changed the cells.
    const std::vector<TargetOfGoo> targets = GetListOfPossibleTargets();
    if (targets.empty())
        return;
    std::vector<TargetOfGoo> specials;
    std::ranges::copy_if(targets, std::back_inserter(specials), [](const TargetOfGoo& target) {
        const auto gem = target.targetCell->board->GetGem(target.targetCell);
        return gem && gem->kind() == Kinds::Bombs;
    });

    TargetOfGoo chosen = targets[Random::Play().Index(targets.size())];
    // Bombs go first: with six targets of which two hold bombs, the choice is between those two
    // only.
    if (!specials.empty())
        chosen = specials[Random::Play().Index(specials.size())];
    if (blockPlayerMovesWhileNotStatic)
        chosen.goo->Flow(chosen.targetCell, 0.0f, 0.0f);
    else
        chosen.goo->Flow(chosen.targetCell, secondsBeforeBubbles, secondsAfterBubbles);
}

void GooOnLevelController::LaunchPlopOnTime()
{
    // Time adds up only in updates that reach this call, so busy stretches of play don't bring the
    // next bubbling closer.
    counterForPloping += Time::Delta();
    if (counterForPloping <= timeBetweenPloping)
        return;
    counterForPloping = 0.0f;
    if (listOfPureGoo.empty())
        return;
    // Drawn from Looks and not from Play, which keeps decoration apart from the draws that decide
    // the goo's turns.
    if (const auto& goo = listOfPureGoo[Random::Looks().Index(listOfPureGoo.size())])
        goo->Bubbling();
}

void GooOnLevelController::SetBlockPlayerMovesWhileNotStaticIfNeed(bool enabled)
{
    const auto settings = ExternalSettingsDefinition::instance();
    // An unchanged state returns early, so each block on the status is matched by one release.
    // Setting it also needs goo that can spread; lifting it does not.
    if (enabled == blockPlayerMovesWhileNotStatic || (enabled && !HasGooThatFlows()) ||
        !settings->blockUserInputIfGooUntilStatic || !settings->makeGooMoveOnlyAfterStatic)
        return;
    SceneController::Status()->SetBlocked(enabled);
    blockPlayerMovesWhileNotStatic = enabled;
}
}
