/*
 * Keeps a potion's state on the board: the block of cells it holds, its tasks and the gems flying
 * to it. IncreaseCounter counts a gem against the current task as it sets off; DecreaseCounter
 * runs as one lands, and the last landing brings back the task, moves to the next or starts Crush.
 * Init makes the tasks and finds the board among the parents, so it comes after the object has its
 * parent and before TakeCell. At the end RemoveFromBoard hands over to the hatch or frees the
 * cells.
 */
#include "mechanics/potion/PotionController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/gems/NameBase.h"
#include "board/generation/GenerationController.h"
#include "board/goals/ScoreController.h"
#include "boot/bundles/Bundles.h"
#include "core/services/Presentation.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "debug/bot/BotDebug.h"
#include "effects/pooled/flights/PotionToBarEffectController.h"
#include "engine/animation/Animation.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "level/status/ScopedStaticHold.h"
#include "mechanics/base/Counters.h"
#include "mechanics/potion/CellBlock.h"
#include "mechanics/potion/GemInPotionController.h"
#include "mechanics/potion/LukeController.h"
#include "mechanics/potion/PotionOnLevelController.h"
#include "mechanics/potion/PotionTileMap.h"

namespace game
{
namespace
{
/// To the bot, the gem that fills a task is worth so many more.
constexpr unsigned bonusForFullTask = 3;
// Until this has passed, a new gem in the air can still cancel the return through SwitchGem.
constexpr float secondsBeforeGemReturns = 0.3f;
constexpr float secondsToClearCells = 0.4f;
constexpr float secondsToFadeUnwanted = 0.5f;
}

void PotionController::Describe(Description<PotionController>& d)
{
    using Self = PotionController;
    d.Field("spriteTransform", &Self::spriteTransform);
    d.Field("animation", &Self::animation);
    d.Field("potionSprite", &Self::potionSprite);
    d.Field("upLayer", &Self::upLayer);
    d.Field("gemInPotion", &Self::gemInPotion);
    d.Field("tableSprite", &Self::tableSprite);
    d.Field("taskTransforms", &Self::taskTransforms);
    d.Field("recipe", &Self::recipe);

    // The bot's copy of the level goes on from the same progress.
    d.Field("tasks", &Self::tasks);
    d.Field("currentInd", &Self::currentInd);
    d.Field("myGenerator", &Self::myGenerator);
}

std::string PotionController::kind() const
{
    return Kinds::Potion;
}

std::string PotionController::namebaseName() const
{
    return NameBase::Potion;
}

std::string PotionController::spriteBundle() const
{
    return Bundles::Match3::Mechanics::potion();
}

void PotionController::InputParametres(const PotionTileMap& record)
{
    recipe = record;
    corner = record.coordinates;
}

// Has to come before Init, which makes tasks from the recipe only when there are none yet, and
// then shows the one at currentInd.
void PotionController::CopyParametres(const PotionController& other)
{
    tasks = other.tasks;
    currentInd = other.currentInd;
}

// The order matters: Init hides the potion only if myGenerator is set, and TakeCell needs the
// board that Init finds. The recipe must be in place before this call.
void PotionController::Init(const Ref<LukeController>& generator)
{
    myGenerator = generator;
    Init();
    TakeCell({generator->column, generator->row});
}

void PotionController::Init()
{
    const auto settings = ExternalSettingsDefinition::instance();
    holdStaticAreaWhenTaskChange = !settings->disableHoldStaticAreaInPotionController;
    holdStaticAreaWhenCrushing = settings->holdStaticAreaWhenPotionCrushing;
    const auto addOns = SceneController::AddOns();
    addOns->Add<PotionOnLevelController>();
    addOns->Get<PotionOnLevelController>()->AddPotion(this);
    SceneController::Generation()->AddDictionary("PotionEffects");

    isInitialize = true;
    board = GetComponentInParent<BoardController>();
    if (tasks.empty())
        tasks = recipe.MakeTasks();
    InitTasksOnTable();
    SetCurrentTask(currentInd);
    gemInPotion->SetEmptyState();
    if (myGenerator)
        SetAlpha(0.0f);
}

void PotionController::IncludeOnBoard(const Ref<SceneObject>& container, bool ignoreConnect)
{
    if (!ignoreConnect)
        Owner().SetParent(container);
    Init();
    TakeCell(board->GetCoordinatesForBig(OwnerRef()).value_or(corner));
}

void PotionController::AddToBoard(int /*column*/, int /*row*/, const Ref<SceneObject>& container, bool ignoreConnect)
{
    IncludeOnBoard(container, ignoreConnect);
}

void PotionController::TakeCell(Vec2i newCorner)
{
    corner = newCorner;
    CellBlock::Centre(Owner(), board, corner, 0.0f);
    for (const auto& cell : CellBlock::Cells(board, corner))
    {
        cell->SetGemmed(false);
        cell->partner = this;
    }
}

void PotionController::FreeCells()
{
    for (const auto& cell : CellBlock::Cells(board, corner))
    {
        cell->SetGemmed(!cell->isEmpty);
        cell->partner = nullptr;
    }
}

void PotionController::OnEnable()
{
    // Whatever was playing ended when its board was put away.
    isAnimated = false;
    StartCoroutine(StartActions());
}

// A released potion shows its first gem through AppearFromGenerator instead. On a later enabling
// isReady is set, so the first gem doesn't appear a second time.
Routine PotionController::StartActions()
{
    co_await Until([this] { return isInitialize && SceneController::IsReady() && board && board->ready && !isAnimated; });
    // It takes gems while its first task appears, so that a quick first move isn't wasted.
    if (!isReady && !myGenerator)
        SwitchGem(AppearTask(0.0f));
    isReady = true;
    co_await AnimationIDLE();
}

Vec3 PotionController::GetPositionToCollect() const
{
    return {Vec2(gemInPotion->position()), GetPosition().z};
}

void PotionController::IncreaseCounter()
{
    DicreaseCurrentCount();
    if (++counter == 1)
        SwitchGem(DisappearTask());
}

// With 2 gems wanted, the first leaves 1 and adds 1 ingredient; the second leaves 0, sets isBusy
// and adds 1 + 3 = 4. A third that sets off before they land is still tracked in the air but isn't
// counted.
void PotionController::DicreaseCurrentCount()
{
    if (isBusy || restTasks() < 1)
        return;
    tasks[currentInd].Dicrease();
    isBusy = taskCount() < 1;
    Counters::instance()->potions().AddIngredient(isBusy ? 1 + bonusForFullTask : 1);
}

void PotionController::DecreaseCounter()
{
    counter = std::max(0, counter - 1);
    if (counter == 0)
        EndAbsorbingIngridient();
}

// Runs once nothing is in the air, whether or not the task is full. An unfilled task comes back
// with its lower count, and a filled one gives way to the next. With none left, SetCurrentTask
// does nothing and the potion crushes.
void PotionController::EndAbsorbingIngridient()
{
    isBusy = false;
    if (restTasks() > 0 && taskCount() < 1)
        ChangeTask();
    SetCurrentTask(currentInd);
    if (restTasks() < 1)
        StartCoroutine(Crush());
    else
        SwitchGem(AppearTask(secondsBeforeGemReturns));
}

void PotionController::ChangeTask()
{
    ++currentInd;
    // The crush ticks off the last one.
    if (restTasks() > 0 && !Presentation::silent())
        StartCoroutine(CompleteTableTask(currentInd - 1));
}

Routine PotionController::Crush()
{
    if (destroyed())
        co_return;
    // Set before the first wait: destroyed() is true from here on, so available() is false and a
    // second Crush returns at once.
    isDestroyed = true;
    const ScopedStaticHold hold(holdStaticAreaWhenCrushing);
    SceneController::MarkBoardMoving();
    SceneController::AddOns()->Get<PotionOnLevelController>()->RemovePotion(this);

    if (BotDebug::isFast)
        SceneController::Goals()->AddScore(namebaseName(), true);
    else
    {
        co_await DisappearInfoElements();
        co_await CollectOrFade();
    }
    Counters::instance()->potions().AddCrush(1);
    Counters::instance()->blockers().AddCrush(1);
    RemoveFromBoard();
}

Routine PotionController::CollectOrFade()
{
    // If no flight is awaited, the potion fades where it stands. Otherwise the table goes first,
    // then the flight starts and the potion turns invisible, and 0.4 s pass before its cells can
    // be released.
    if (!SceneController::Goals()->AwaitsFlightOf(namebaseName()))
    {
        co_await FadingCoroutine(secondsToFadeUnwanted, 1.0f, 0.0f, false);
        co_return;
    }
    co_await ShowTableTasks(false);
    if (const auto flight = InitAnimationObject("PotionToBar", Owner(), 0.0f))
        flight->GetComponent<PotionToBarEffectController>()->Init(namebaseName());
    SetAlpha(0.0f);
    co_await Seconds(secondsToClearCells);
}

// With a hatch the cells stay as they are, for its next potion or its own Deactivate. The hatch is
// called while this object still exists, and waits for the Destroy below before it makes another.
void PotionController::RemoveFromBoard()
{
    if (myGenerator)
        myGenerator->PotionComplete();
    else
        FreeCells();
    SceneController::MarkBoardMoving();
    Destroy(OwnerRef());
}
}

template class engine::Registered<game::PotionController>;
