/*
 * Links the parts of a level, resets its state and opens the board to the player. SetInstance or
 * SetGlobalLinks sets the running scene, and the static getters read their parts from it, giving
 * null when there is none. Initialization links and resets first, then sets up the components, and
 * then starts StartActions without waiting for it. StartActions keeps the level paused behind the
 * loading screen, then opens the board through OpenAtOnce or OpenForPlayer, which lift the pause.
 * Only after that is the status set to ready.
 */
#include "level/scene/SceneController.h"

#include "board/boards/BackgroundController.h"
#include "board/boards/BoardsManager.h"
#include "board/field/BoardController.h"
#include "board/gems/GemController.h"
#include "board/generation/GenerationController.h"
#include "board/goals/ScoreController.h"
#include "board/turn/Match3EventManager.h"
#include "board/turn/TurnController.h"
#include "boot/loading/Controllers.h"
#include "boot/loading/LoadingController.h"
#include "boot/loading/NavigationController.h"
#include "boot/resources/CacheManager.h"
#include "debug/bot/BotDebug.h"
#include "debug/replay/TurnsRecorderController.h"
#include "effects/pooled/ShineController.h"
#include "engine/render/Camera.h"
#include "events/assistant/AssistantStartLevelCanvas.h"
#include "events/assistant/MagicAssistantSettings.h"
#include "level/hud/InterfaceController.h"
#include "level/hud/LevelPanelController.h"
#include "level/status/GravityOnLevelController.h"
#include "level/status/SceneAdditionComponents.h"
#include "level/status/SceneStatusController.h"
#include "level/tutorial/TutorialFirstEndMovesController.h"
#include "mechanics/base/Counters.h"
#include "mechanics/base/MechanicsInfo.h"
#include "sound/SoundManager.h"
#include "specials/dragonfly/DragonflyFindTarget.h"
#include "ui/system/WindowManager.h"

namespace game
{

namespace
{

/// The loading screen stays up this long, while the board's pictures are baked.
constexpr float coveredSeconds = 1.2f;
/// The board starts to fade in when this much of the loading screen's fade has passed.
constexpr float screenFadeLead = 0.7f;
constexpr float boardFadeSeconds = 0.6f;
constexpr float secondsBetweenCellFades = 0.08f;
constexpr int anyFadePattern = -1;

// A link that is already set is kept, so GetControllers can run from both SetInstance and
// Initialization without replacing anything it linked before.
template <class T>
void LinkIfEmpty(Ref<T>& link, const Ref<T>& found)
{
    if (!link)
        link = found;
}

} // namespace

// Null takes the running scene away. A real scene is linked at once, so the static getters can
// find its parts before Initialization runs.
void SceneController::SetInstance(const Ref<SceneController>& scene)
{
    running = scene;
    if (scene)
        scene->GetControllers();
}

namespace
{
// Reads one member of the running scene through a member pointer, so the getters below share a
// single null check.
template <class T>
Ref<T> PartOfRunningLevel(Ref<T> SceneController::* part)
{
    const auto& level = SceneController::instance();
    return level ? (*level).*part : nullptr;
}
}

Ref<SceneStatusController> SceneController::Status()
{
    return PartOfRunningLevel(&SceneController::status);
}

Ref<GenerationController> SceneController::Generation()
{
    return PartOfRunningLevel(&SceneController::generationController);
}

Ref<TurnController> SceneController::Turn()
{
    return PartOfRunningLevel(&SceneController::turnController);
}

Ref<SceneAdditionComponents> SceneController::AddOns()
{
    return PartOfRunningLevel(&SceneController::additionComponents);
}

// Each step of the chain may be missing: with no level or no interface the result is null, and
// Goals passes that on.
Ref<LevelPanelController> SceneController::Panel()
{
    const auto hud = PartOfRunningLevel(&SceneController::UIface);
    return hud ? hud->bar() : nullptr;
}

Ref<ScoreController> SceneController::Goals()
{
    const auto panel = Panel();
    return panel ? panel->score() : nullptr;
}

bool SceneController::IsReady()
{
    const auto levelStatus = Status();
    return levelStatus && levelStatus->isReady();
}

void SceneController::MarkBoardMoving()
{
    if (const auto levelStatus = Status())
        levelStatus->SetStaticArea(false);
}

// This only raises the flag and does not search by itself. Without a running level it does
// nothing.
void SceneController::RequestMatchSearch()
{
    if (const Ref<SceneController>& level = running)
        level->needCheckForCombinations = true;
}

// The order matters. ResetFlags inside SetInitialStateInFileds does nothing until InitFlags has
// run, and the same step uses the status that GetControllers links. The score is read only after
// the interface has been initialised.
Routine SceneController::Initialization()
{
    InitFlags();
    GetControllers();
    SetGlobalLinks();
    SetInitialStateInFileds();
    co_await LaunchComponentsInit();

    UIface->bar()->score()->CheckAndCountAutoMax();
    InitStatisticField();
    StartCoroutine(StartActions(), "StartActions");
    if (TutorialFirstEndMovesController::potentiallyAvailable())
        TutorialFirstEndMovesController::Init();
}

Routine SceneController::LaunchComponentsInit()
{
    MechanicsInfo::InitIfNeed();
    loader->LoadingScreenStart();
    generationController->Init();
    UIface->Init();
    UIface->SetScaling();
    turnController->Init();
    InitEventManager();
    InitBoardManager();
    // The background is awaited because the next call uses it. The textures are then made in a
    // coroutine of their own, which goes on while StartActions holds the loading screen up.
    co_await background->Init();
    StartCoroutine(background->CreateBoardsTextures(boardManager->boards));
}

void SceneController::GetControllers()
{
    LinkIfEmpty(additionComponents, GetComponent<SceneAdditionComponents>());
    LinkIfEmpty(generationController, GetComponent<GenerationController>());
    LinkIfEmpty(turnController, GetComponent<TurnController>());
    LinkIfEmpty(loader, GetComponent<LoadingController>());
    LinkIfEmpty(status, GetComponent<SceneStatusController>());
    LinkIfEmpty(background, GetComponentInChildren<BackgroundController>());
    // The check comes before the call here. LinkIfEmpty would run the search even with the link
    // already set, because its argument is evaluated first.
    if (!boardManager)
        boardManager = FindComponent<BoardsManager>();
    if (!UIface)
        UIface = FindComponent<InterfaceController>();

    // The links above are made by now, so a scene without this holder just goes without the two
    // add-ons.
    if (!additionComponents)
        return;
    additionComponents->Add<ShineController>();
    additionComponents->Add<TurnsRecorderController>();
}

void SceneController::SetGlobalLinks()
{
    running = this;
    Controllers::mainCamera = Camera::main();
}

// Several of these values are static and outlive a level, so without the reset the next level
// would start with the last one's speeds, counters and employed cells.
void SceneController::SetInitialStateInFileds()
{
    Time::SetScale(1.0f);
    helpTimer.Start();
    // Both move flags start as true, so CheckAndActivateNoMoves holds back until something reports
    // that no moves are left.
    isCheckedForMoves = true;
    isThereMoves = true;
    status->SetDefault();
    ResetFlags();
    lastCountOfGemsInStatic = 0;
    Counters::Reset();
    GemController::SetDefaultSpeedParametres();
    DragonflyFindTarget::ClearEmployedCells();
}

void SceneController::InitBoardManager()
{
    boardManager->Init();
    // UseBoard comes before the centring, which reads currentBoard().
    UseBoard(boardManager->GetInitialBoard(), !boardManager->scrolling());
    boardManager->BoardToCentre(currentBoard());
}

void SceneController::InitEventManager()
{
    events = std::make_shared<Match3EventManager>();
}

void SceneController::CheckSoundManager()
{
    SoundManager::instance()->SetDefaultParametres();
}

void SceneController::ConnectBoardManager()
{
    if (!boardManager)
        CreateBoardsManager();
}

// The boards object is placed beside this one under the same parent, directly after it in the
// order of siblings.
void SceneController::CreateBoardsManager()
{
    const auto boards = SceneObject::Create("Boards", Owner().Parent());
    boardManager = boards->AddComponent<BoardsManager>();
    boards->SetSiblingIndex(Owner().SiblingIndex() + 1);
}

void SceneController::InitFlags()
{
    bombWork.UnsetAll(false);
    hasFlags = true;
}

// Does nothing before InitFlags has run.
void SceneController::ResetFlags()
{
    if (hasFlags)
        bombWork.UnsetAll(true);
}

Routine SceneController::StartActions()
{
    NavigationController::isInMatch3 = true;
    NavigationController::SetStatusAfterMatchQuit(MatchQuit::None);
    CheckSoundManager();
    SoundManager::instance()->StopMusic();
    status->SetPause(true);
    currentBoard()->EnableEmptyBoard();
    co_await NextFrame();
    co_await Seconds(coveredSeconds);
    co_await CacheManager::instance()->PrecacheListsAsync();

    const float screenFadeSeconds = loader->GetTimeAppear();
    const TrackedCoroutine screenHiding = StartCoroutine(loader->Disloading());
    // The two fades overlap: if the screen takes 1 second to go, the board starts after 0.7
    // seconds. The handle of the screen's fade is passed on, so the opening routine can wait for
    // its end.
    co_await Seconds(screenFadeLead * screenFadeSeconds);

    if (BotDebug::isBot || NavigationController::isReplaying)
        co_await OpenAtOnce(screenHiding);
    else
        co_await OpenForPlayer(screenHiding);

    EnableBot(CheckBotEnabled());
    status->SetReady(true);
    additionComponents->OnSceneReady();
    currentBoard()->EnableCollectMarkers();
    SoundManager::instance()->StartMusic();
    turnController->ClearChangeableList();
    // Flags raised while the board was opening are dropped here, so play starts with none set.
    ResetFlags();
}

// For bots and replays. The zero times bring the board to full view without a gradual fade, and
// there is no task bar, assistant, booster or idle hint.
Routine SceneController::OpenAtOnce(TrackedCoroutine screenHiding)
{
    co_await currentBoard()->Fading(0.0f, 0.0f, 0.0f, 1.0f, false, anyFadePattern);
    co_await screenHiding;
    co_await TourBoards();
    status->SetPause(false);
}

Routine SceneController::OpenForPlayer(TrackedCoroutine screenHiding)
{
    SoundManager::instance()->PlayBoardFadein();
    co_await currentBoard()->Fading(boardFadeSeconds, secondsBetweenCellFades, 0.0f, 1.0f, false, anyFadePattern);
    if (!boardManager->scrolling())
        currentBoard()->DisplayGameMode();
    co_await screenHiding;

    WindowManager::instance()->LaunchTaskBar();
    // Gives the task bar a frame to open its windows. Otherwise the wait below could find none
    // open and end at once.
    co_await NextFrame();
    co_await While([] { return WindowManager::instance()->IsOpened(true); });
    co_await TourBoards();
    // The pause is lifted only once the windows are closed and the tour is over. The boosters come
    // later, when the level is already running.
    status->SetPause(false);

    if (AssistantWins() > 0)
        if (const auto assistant = GetAssistantStartLevel())
            co_await assistant->WaitIsPlayAnimation();
    co_await ApplyBoosters();
    if (!status->isTutorial())
        StartIdleHints();
}

// Shows the boards from last to first, so the view ends on the board where play begins. Without
// scrolling boards it returns at once.
Routine SceneController::TourBoards()
{
    if (!boardManager->scrolling())
        co_return;
    co_await boardManager->ShowAllBoards(boardManager->GetLast(), boardManager->GetFirst());
    UseFirstBoard(true);
}

// The gravity hint takes precedence, and the shine starts only in a level without that component.
void SceneController::StartIdleHints()
{
    if (const auto gravity = additionComponents->Get<GravityOnLevelController>())
        gravity->LaunchHint();
    else if (const auto shine = additionComponents->Get<ShineController>())
        shine->StartShine();
}

} // namespace game
