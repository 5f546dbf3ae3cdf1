/*
 * Lets a bot play on a copy of the scene and switches the bot on and off. FakeInitialization
 * builds the copy from a running scene and makes it the global instance, and MakeFakeTurn then
 * feeds it moves. In fast mode a move is settled in a loop inside the call instead of over frames.
 */
#include "level/scene/SceneController.h"

#include "board/boards/BoardsManager.h"
#include "board/field/BoardController.h"
#include "board/generation/GenerationController.h"
#include "board/turn/TurnController.h"
#include "covers/goo/GooOnLevelController.h"
#include "debug/bot/BotDebug.h"
#include "debug/bot/PlayerBotController.h"
#include "level/hud/InterfaceController.h"
#include "level/status/SceneAdditionComponents.h"
#include "level/status/SceneStatusController.h"
#include "mechanics/potion/PotionOnLevelController.h"

namespace game
{

// Both cells are queued as changeable. Outside fast mode that is all, and the regular turn
// handling has to do the rest.
void SceneController::MakeFakeTurn(Vec2i startCoord, Vec2i targetCoord)
{
    turnController->AddToChangeableList(startCoord, false);
    turnController->AddToChangeableList(targetCoord, false);
    if (!BotDebug::isFast)
        return;

    // Falling gems come first, because new blocks are generated from the state the falls leave
    // behind. The loop ends when a round generates nothing, and only then does the goo answer the
    // move.
    do
        UpdateCellsAndLaunchFalls();
    while (currentBoard()->GenerateNewBlocks());

    if (const auto goo = additionComponents->Get<GooOnLevelController>())
        goo->AnswerNewMoves();
}

void SceneController::FakeInitialization(const Ref<BoardsManager>& boardsManager,
                                         const Ref<InterfaceController>& interfaceController,
                                         const Ref<SceneController>& currentScene)
{
    // The caller may well pass instance() itself, which is about to name this copy.
    const Ref<SceneController> original = currentScene; // NOLINT(performance-unnecessary-copy-initialization)

    InitFlags();
    generationController = GetComponent<GenerationController>();
    generationController->FakeInit(*original->generationController);
    UIface = interfaceController;
    boardManager = boardsManager;
    fake = true;
    SetInstance(this);

    UIface->FakeInit();
    InitEventManager();
    turnController->Init();
    // This selects the current board of the copy, so it must come before the potions, which are
    // initialised with currentBoard().
    FakeInitBoardManager(original->boardManager);

    if (const auto originalPotions = original->additionComponents->Get<PotionOnLevelController>())
    {
        additionComponents->Add<PotionOnLevelController>();
        additionComponents->Get<PotionOnLevelController>()->Init(currentBoard(), originalPotions->potions());
    }

    status->SetReady(true);
    additionComponents->OnSceneReady();
}

// Only the id is carried over, and the board is looked up in this scene's own manager, so the two
// managers must number their boards alike.
void SceneController::FakeInitBoardManager(const Ref<BoardsManager>& oldBoardManager)
{
    boardManager->FakeInit(oldBoardManager->GetGenerationChances());
    UseBoard(oldBoardManager->currentId, true);
}

bool SceneController::CheckBotEnabled() const
{
    // With the component's own switch off and isBot set, the answer is false at 0.4 seconds and
    // true from 1.0 on. Without a bot component it is false in either case.
    const auto bot = instance()->GetComponent<PlayerBotController>();
    // In the first second of a run the scene's own setting decides, not a switch left over from an earlier level.
    return bot && (bot->Enabled() || (BotDebug::isBot && Time::Now() >= 1.0f));
}

// The component is created on the first call, even one that disables the bot. The blocked flag
// follows the switch.
void SceneController::EnableBot(bool enable)
{
    auto bot = instance()->GetComponent<PlayerBotController>();
    if (!bot)
        bot = Owner().AddComponent<PlayerBotController>();
    bot->SetEnable(enable);
    status->SetBlocked(enable);
}

} // namespace game
