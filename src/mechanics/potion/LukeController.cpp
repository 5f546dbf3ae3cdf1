/*
 * Runs a hatch over a block of cells and lets potions out of it one at a time. Once the board is
 * ready, StartActions makes the first call to PotionComplete; after that, a released potion makes
 * the next call as it leaves. With tasks left, the call leads through ChangePotion to a new
 * potion, otherwise to Crush. The cells stay taken between potions, and Deactivate gives them back
 * at the end.
 */
#include "mechanics/potion/LukeController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/gems/NameBase.h"
#include "board/generation/GenerationController.h"
#include "boot/bundles/Bundles.h"
#include "core/services/Presentation.h"
#include "core/tween/AnimatorFunctions.h"
#include "core/tween/CommonOperations.h"
#include "debug/bot/BotDebug.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Ease.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"
#include "level/status/ScopedStaticHold.h"
#include "mechanics/potion/CellBlock.h"
#include "mechanics/potion/PotionController.h"
#include "mechanics/potion/PotionTileMap.h"
#include "sound/SoundManager.h"

namespace game
{
namespace
{
// One column weighs as much as ten rows. A hatch at column 3, row 4 gets 4 * -0.00012 + 5 *
// -0.000012 = -0.00054.
constexpr float hatchDepthPerColumn = -0.00012f;
constexpr float hatchDepthPerRow = -0.000012f;
}

void LukeController::Describe(Description<LukeController>& d)
{
    d.Field("cover", &LukeController::cover);
    d.Field("mask", &LukeController::mask);
    d.Field("animation", &LukeController::animation);
    d.Field("isInfinite", &LukeController::isInfinite);

    // The bot's copy of the level goes on from the same progress.
    d.Field("tasks", &LukeController::tasks);
    d.Field("isReady", &LukeController::isReady);
}

std::string LukeController::kind() const
{
    return Kinds::Potion;
}

std::string LukeController::namebaseName() const
{
    return NameBase::Luke;
}

std::string LukeController::spriteBundle() const
{
    return Bundles::Match3::Mechanics::potion();
}

void LukeController::InputParametres(const LukeTileMap& record)
{
    tasks = record.SplitGroups();
    SetCoordinates(record.coordinates.x, record.coordinates.y);
}

void LukeController::Init()
{
    SceneController::Generation()->AddDictionary("PotionEffects");
    isInitialize = true;
    CoverCellController::Init();
}

void LukeController::IncludeOnBoard(const Ref<SceneObject>& container, bool ignoreConnect)
{
    if (!ignoreConnect)
        ConnectToContainer(container);
    // When the board gives no corner, the coordinates stored by InputParametres are used.
    const Vec2i corner = board->GetCoordinatesForBig(OwnerRef()).value_or(Vec2i(column, row));
    IncludeOnBoard(corner.x, corner.y, container, true);
}

void LukeController::AddToBoard(int /*column*/, int /*row*/, const Ref<SceneObject>& container, bool /*ignoreConnect*/)
{
    IncludeOnBoard(container, false);
}

// Whatever is claimed here has to be undone at the end: Crush removes the covers, Deactivate the
// rest.
void LukeController::TakeCell(int column, int row)
{
    SetCoordinates(column, row);
    UpdatePosition();
    for (const auto& cell : CellBlock::Cells(board, {column, row}))
    {
        cell->SetGemmed(false);
        cell->SetBlocked(true, this);
        cell->AddCover(this);
    }
}

void LukeController::UpdatePosition()
{
    const Vec2 topRight(column + 1, row + 1);
    CellBlock::Centre(Owner(), board, {column, row}, topRight.x * hatchDepthPerColumn + topRight.y * hatchDepthPerRow);
}

void LukeController::SetAlpha(float alpha, bool withPartner)
{
    CoverCellController::SetAlpha(alpha, withPartner);
    cover->color.a = alpha;
}

// Starts from the greater of the present alpha and startAlpha: asked to go from 0 to 1 at a
// present 0.4, it runs from 0.4 without a dip. A negative target counts as 0.
Routine LukeController::FadingCoroutine(float time, float startAlpha, float targetAlpha, bool /*withPartner*/, bool smooth)
{
    isAnimated = true;
    const float from = std::max(GetColor().a, startAlpha);
    co_await CommonOperations::EachFrame(time, [&](float ratio) {
        SetAlpha(Lerp(from, std::max(0.0f, targetAlpha), smooth ? Evaluate(Ease::InOutSine, ratio) : ratio), true);
    });
    isAnimated = false;
}

void LukeController::OnEnable()
{
    StartCoroutine(StartActions());
}

Routine LukeController::StartActions()
{
    co_await Until([this] { return isInitialize && SceneController::IsReady() && board && board->ready; });
    // Already set when the hatch is enabled again or copied with its progress; another first
    // release would use up a task.
    if (isReady)
        co_return;
    SceneController::MarkBoardMoving();
    PotionComplete();
}

void LukeController::PotionComplete()
{
    if (isChanging)
        return;
    isReady = true;
    StartCoroutine(hasTasks() ? ChangePotion() : Crush());
}

// The old potion calls PotionComplete before it is destroyed, so this waits until `myPotion` no
// longer refers to it. Meanwhile isChanging turns further calls away.
Routine LukeController::ChangePotion()
{
    const ScopedStaticHold hold(true);
    isChanging = true;
    co_await Presentation::Look(While([this] { return static_cast<bool>(myPotion); }));
    CreatePotion();

    if (myPotion && BotDebug::isFast)
        myPotion->AppearFromGeneratorBot();
    else if (myPotion)
    {
        // While busy, the potion counts no gems. It is set free only after the lid has closed,
        // with no wait before isChanging is cleared, so its own call to PotionComplete can't come
        // too early and be ignored.
        myPotion->SetBusy(true);
        co_await MoveCover(true);
        co_await myPotion->AppearFromGenerator();
        co_await MoveCover(false);
        myPotion->SetBusy(false);
    }
    isChanging = false;
}

void LukeController::CreatePotion()
{
    const auto object =
        SceneController::Generation()->GetSceneObjectWithInstantiate("PotionEffects", "Potion", board->gemsContainer(), true);
    myPotion = object ? object->GetComponent<PotionController>() : nullptr;
    if (!myPotion)
        return;
    myPotion->SetTasks(PopTasks());
    myPotion->Init(this);
}

// Needs a non-empty list, which PotionComplete checks through hasTasks. An infinite hatch puts the
// popped recipe back at the end with random tasks: A, B becomes B, random A, then random A, random
// B, so the list doesn't run out.
PotionRecipe LukeController::PopTasks()
{
    const PotionRecipe next = tasks.front();
    tasks.erase(tasks.begin());
    if (isInfinite)
        tasks.emplace_back(next).tasks = "random";
    return next;
}

// Opening leaves the mask on, and only closing turns it off, so an opening has to be followed by a
// closing.
Routine LukeController::MoveCover(bool opens)
{
    mask->SetEnabled(true);
    cover->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    SoundManager::instance()->PlayLukeOpenClose();
    co_await AnimatorFunctions::PlayToEnd(animation, opens ? "Open" : "Close");
    if (opens)
        co_return;
    mask->SetEnabled(false);
    cover->maskInteraction = SpriteMaskInteraction::None;
}

Routine LukeController::Crush()
{
    if (destroyed())
        co_return;
    isDestroy = true;
    // The covers go at once, but the cells stay blocked until the clip has ended and Deactivate
    // runs.
    for (const auto& cell : CellBlock::Cells(board, {column, row}))
        cell->RemoveCover(this);
    if (!Presentation::silent())
    {
        const ScopedStaticHold hold(true);
        SoundManager::instance()->PlayLukeCrack();
        co_await AnimatorFunctions::PlayToEnd(animation, "Disappear");
    }
    Deactivate();
    Destroy(OwnerRef());
}

// Clears the partner too, since a potion with a hatch sets it and leaves it in place. Cells marked
// empty stay without gems.
void LukeController::Deactivate()
{
    SceneController::MarkBoardMoving();
    for (const auto& cell : CellBlock::Cells(board, {column, row}))
    {
        cell->SetGemmed(!cell->isEmpty);
        cell->SetBusy(false, nullptr);
        cell->SetBlocked(false, this);
        cell->partner = nullptr;
    }
}
}

template class engine::Registered<game::LukeController>;
