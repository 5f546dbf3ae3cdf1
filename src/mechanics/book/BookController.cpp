/*
 * Moves books over the board, collects them in collecting cells and animates their hops. A book
 * joins the level's list on entering the board and is taken off when it is destroyed or its flying
 * copy arrives. The end of a move and the clearing of a flag both lead to TryCollect, which starts
 * Finish once the book can be collected. Finish then either sends a copy to the goal or destructs
 * the book directly.
 */
#include "mechanics/book/BookController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/gems/NameBase.h"
#include "board/generation/GenerationController.h"
#include "board/goals/ScoreController.h"
#include "board/turn/TurnController.h"
#include "boot/bundles/Bundles.h"
#include "core/services/Presentation.h"
#include "core/tween/CommonOperations.h"
#include "debug/bot/BotDebug.h"
#include "effects/gems/GemEffectsDatabase.h"
#include "effects/pooled/EffectPool.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "mechanics/base/CollectToBarController.h"
#include "mechanics/base/Counters.h"
#include "mechanics/book/BookOnLevelController.h"
#include "sound/SoundManager.h"

namespace game
{
namespace
{
constexpr int hopsInARow = 2;
constexpr float secondsOfHopStep = 0.1f;
constexpr Vec3 hopHeight{0.0f, 0.1f, 0.0f};
constexpr Vec3 hopStretch{1.0f, 1.06f, 1.0f};
}

void BookController::Describe(Description<BookController>& d)
{
    d.Inherit<GemController>();
}

std::string BookController::namebaseName() const
{
    return NameBase::Book;
}

std::string BookController::spriteBundle() const
{
    return Bundles::Match3::Mechanics::book();
}

void BookController::JoinLevel()
{
    const auto addOns = SceneController::AddOns();
    // Without the level's add-ons there is no list to join, and the book still enters the board.
    if (!addOns)
        return;
    SceneController::Generation()->AddDictionary("BookEffects");
    // Comes before the lookup, so that the list exists when the first book is entered.
    addOns->Add<BookOnLevelController>();
    addOns->Get<BookOnLevelController>()->AddToList(this);
}

void BookController::IncludeOnBoard(const Ref<SceneObject>& container, bool ignoreConnect)
{
    JoinLevel();
    GemController::IncludeOnBoard(container, ignoreConnect);
}

void BookController::AddToBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect)
{
    JoinLevel();
    GemController::AddToBoard(column, row, container, ignoreConnect);
}

bool BookController::OnDestroyActions()
{
    const auto addOns = SceneController::AddOns();
    // The add-ons or the list may be absent, and then only the base class's part runs.
    if (const auto books = addOns ? addOns->Get<BookOnLevelController>() : nullptr)
        books->DeleteFromList(this);
    return GemController::OnDestroyActions();
}

Routine BookController::ClickEffect()
{
    SoundManager::instance()->PlayClickBook();
    co_return;
}

bool BookController::GoDown()
{
    if (!myCell()->collecting())
        return GemController::GoDown();
    // In a collecting cell the book goes no further down; it blocks itself under its own name
    // instead.
    SetBlocked(true, this);
    return true;
}

void BookController::GoToDiretction(Direction step)
{
    Counters::instance()->books().AddStep(1);
    GemController::GoToDiretction(step);
}

void BookController::EndMoving()
{
    GemController::EndMoving();
    SetGetTriggersOnMe();
    TryCollect();
}

void BookController::SetGetTriggersOnMe()
{
    const auto cell = myCell();
    if (!cell)
        return;
    // Here `trigger` points to the neighbour's member, so it takes two tests: a null pointer means
    // no neighbour, an empty member no trigger. Each trigger gets the direction that its own
    // cell's pathway gives for the book's cell.
    for (const auto& below : {cell->cellAroundPathway.downLeft(), cell->cellAroundPathway.downRight()})
        if (auto* trigger = below ? &below->getTrigger : nullptr; trigger && *trigger)
            (*trigger)->SetTrigger(below->cellAroundPathway.GetDirection(cell));
}

void BookController::FlagIsChangeOnChanged(Flag& flag)
{
    if (animated())
        StopAnimation();
    if (!flag.Get())
        TryCollect();
}

void BookController::FlagIsFrozenOnChanged(Flag& flag)
{
    if (!flag.Get())
        TryCollect();
}

bool BookController::CanBeCollected() const
{
    return !destroyed() && myCell()->collecting() && ComparePosition();
}

// Several events may call this for one arrival. Once Finish has marked the book destroyed,
// CanBeCollected refuses and further calls do nothing.
void BookController::TryCollect()
{
    if (CanBeCollected())
        StartCoroutine(Finish());
}

Routine BookController::Finish()
{
    const auto cell = myCell();
    // Marked before the wait, so that neither a second Finish nor a jump starts while this one is
    // pending.
    SetDestroyed(true);
    co_await Presentation::Look(While([&] { return cell->isChange.Get() || change() || move(); }));

    BeforeCrushActions();
    SetFrozen(true, this);
    CheckBusyMyCell();
    SceneController::MarkBoardMoving();

    // Asked once, after the wait, so that the count and the flight follow the same answer.
    const bool isWanted = SceneController::Goals()->AwaitsFlightOf(namebaseName());
    if (isWanted)
        Counters::instance()->books().AddCollect(1);
    // A fast bot run counts a wanted book but skips its flight.
    if (isWanted && !BotDebug::isFast)
        co_await CollectItem();
    else
        Destruct();
}

Routine BookController::CollectItem()
{
    const auto flight = CreateCollectObject().As<CollectToBarBookController>();
    // With no copy to fly, the book ends as an unwanted one does.
    if (!flight)
    {
        Destruct();
        co_return;
    }
    SceneController::Turn()->AddToCollectlist(flight);
    SceneController::Turn()->CheckCollectList();
    // Hidden only now, since Init has already read the sprite and its pose for the copy that
    // replaces it.
    spriteTransform->SetActive(false);
    // A copy that is destroyed early also ends the wait, so the book can't hang on it.
    co_await While([flight] { return flight && !flight->finished; });
    // The copy's own Destruct adds the score, so the book must not add it again.
    DestructWithoutScore();
}

Ref<CollectToBarController> BookController::CreateCollectObject()
{
    const auto flight = GetCollectPrefab().As<CollectToBarBookController>();
    if (flight)
        flight->Init(mySpriteRenderer->sprite, namebaseName(), myCell()->outputDirection, myTransform, spriteTransform, this);
    return flight;
}

Ref<CollectToBarController> BookController::GetCollectPrefab()
{
    const auto object = EffectPool::Take("BookEffects", "Collect");
    return object ? object->GetComponent<CollectToBarController>() : nullptr;
}

TrackedCoroutine BookController::Jump()
{
    // An empty handle tells the caller that no jump has started.
    if (destroyed() || isUnderWave || animated() || CanBeCollected())
        return {};
    return StartCoroutine(GemEffectsDatabase::Animate(this, Jumping()));
}

Routine BookController::Jumping()
{
    const Vec3 start = spriteTransform->LocalPosition();
    // Each hop stretches in place, rises by 0.1 and comes back down. Two hops of three steps and
    // the closing step, at 0.1 seconds each, take about 0.7 seconds unless a move cuts them short.
    for (int hop = 0; hop < hopsInARow && !move(); ++hop)
    {
        co_await HopStep(start, hopStretch);
        co_await HopStep(start + hopHeight, Vec3(1.0f));
        co_await HopStep(start, Vec3(1.0f));
    }
    // Runs even while the book moves, and heads for zero and unit scale rather than `start`, so
    // that an interrupted hop leaves no offset behind.
    co_await HopStep(Vec3(0.0f), Vec3(1.0f), true);
}

Routine BookController::HopStep(Vec3 position, Vec3 scale, bool isComeback)
{
    // Starting from the present pose lets the closing step glide on from wherever a hop was cut
    // off.
    const Vec3 startPosition = spriteTransform->LocalPosition();
    const Vec3 startScale = spriteTransform->LocalScale();
    // A move ends a hop's step but not the comeback, which has to reach its pose.
    const auto isCutShort = [&] { return !isComeback && move(); };
    const auto pose = [&](float ratio) {
        if (isCutShort())
            return;
        spriteTransform->SetLocalPosition(Lerp(startPosition, position, ratio));
        spriteTransform->SetLocalScale(Lerp(startScale, scale, ratio));
    };
    // Awaited here, so the locals that the lambdas capture by reference stay alive until the last
    // frame.
    co_await CommonOperations::EachFrame(secondsOfHopStep, pose, isCutShort);
}
}

template class engine::Registered<game::BookController>;
