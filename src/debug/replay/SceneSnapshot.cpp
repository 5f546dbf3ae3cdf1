/*
 * Describes the running level as nested JSON and lists the routines that run in it. Shot and the
 * MembersOf overloads call each other: Shot deals with empty references and lists and writes
 * "$type", MembersOf lists the members of one class and calls Shot for the components below it.
 * The walk starts at the SceneController and only goes downwards, so a member that led back to an
 * ancestor would make it recurse without end.
 */
#include "debug/replay/SceneSnapshot.h"

#include "board/boards/BoardsManager.h"
#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/goals/LimitationController.h"
#include "board/goals/ScoreController.h"
#include "board/turn/TurnController.h"
#include "core/frame/CoroutineManager.h"
#include "level/hud/InterfaceController.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "specials/base/BombCrushController.h"

#include <nlohmann/json.hpp>

namespace game
{
namespace
{

using Snapshot = nlohmann::ordered_json;

// Declared ahead of its definition because the MembersOf functions call it, while the definition
// has to stand below them.
template <class T>
Snapshot Shot(const Ref<T>& component);

template <class T>
Snapshot Shot(const std::vector<T>& list)
{
    // Made an array from the start, so an empty list is written as [] and not as null. An empty
    // reference in the list becomes null and keeps its place: three items with the middle one
    // empty give an object, null and an object, so positions still match those in the game.
    Snapshot shots = Snapshot::array();
    for (const T& item : list)
        shots.push_back(Shot(item));
    return shots;
}

Snapshot MembersOf(const GemController& gem)
{
    Snapshot members{{"gemColor", gem.gemColor},
                     {"lives", gem.lives},
                     {"isStopping", gem.isStopping},
                     {"isMove", gem.isMove},
                     {"blockDamage", gem.blockDamage},
                     {"isInitialize", gem.isInitialize},
                     {"column", gem.column},
                     {"row", gem.row},
                     {"isAbsorbed", gem.isAbsorbed},
                     {"animated", gem.animated()},
                     {"blocked", gem.blocked()},
                     {"frozen", gem.frozen()},
                     {"move", gem.move()},
                     {"change", gem.change()},
                     {"destroyed", gem.destroyed()}};
    // Only bombs have this member, so its absence from the JSON tells that the gem is of another
    // kind.
    if (const auto* special = dynamic_cast<const BombCrushController*>(&gem))
        members["isActivated"] = special->isActivated;
    return members;
}

Snapshot MembersOf(const CellController& cell)
{
    return {{"column", cell.column},
            {"row", cell.row},
            {"blocked", cell.blocked()},
            {"gemmed", cell.gemmed()},
            {"busy", cell.busy()}};
}

Snapshot MembersOf(const BoardController& board)
{
    return {{"gemMap", Shot(board.gemMap)}, {"cellMap", Shot(board.cellMap)}, {"ready", board.ready}};
}

Snapshot MembersOf(const BoardsManager& boards)
{
    return {{"boards", Shot(boards.boards)}, {"currentId", boards.currentId}};
}

Snapshot MembersOf(const CounterController& counter)
{
    return {{"rest", counter.rest()}};
}

Snapshot MembersOf(const ScoreController& score)
{
    return {{"counters", Shot(score.counters())}};
}

Snapshot MembersOf(const LimitationController& limit)
{
    return {{"movesLeft", limit.movesLeft}, {"madeMoves", limit.madeMoves()}};
}

// The keys are chosen apart from the accessors, so limit() appears as "limitationController", and
// renaming an accessor leaves the text as it was.
Snapshot MembersOf(const LevelPanelController& bar)
{
    return {{"limitationController", Shot(bar.limit())}, {"scoringController", Shot(bar.score())}};
}

Snapshot MembersOf(InterfaceController& hud)
{
    return {{"barController", Shot(hud.bar())}};
}

Snapshot MembersOf(const TurnController& turns)
{
    return {{"collecting", turns.collecting()}, {"crushing", turns.crushing()}};
}

Snapshot MembersOf(const SceneStatusController& status)
{
    return {{"isPause", status.isPause()},
            {"isBlocked", status.isBlocked()},
            {"isFrozen", status.isFrozen()},
            {"isStopped", status.isStopped()},
            {"isStaticAreaHolding", status.IsStaticAreaHolding()},
            {"isStaticCurrentFrame", status.isStaticCurrentFrame},
            {"isInterrupted", status.isInterrupted()},
            {"isStaticArea", status.isStaticArea()},
            {"isSuccess", status.isSuccess()},
            {"isFailed", status.isFailed()},
            {"isEnd", status.isEnd()},
            {"isAutoExplode", status.isAutoExplode()},
            {"isTopButtonsLocked", status.isTopButtonsLocked()},
            {"isReady", status.isReady()},
            {"isMortar", status.isMortar()},
            {"isTutorial", status.isTutorial()},
            {"needToCheckStaticArea", status.needToCheckStaticArea()}};
}

// isBombWork is not held by a Ref, so Shot can't describe it; its entry is written by hand in the
// same form, "$type" first and then the members.
Snapshot MembersOf(SceneController& level)
{
    return {{"turnController", Shot(level.turnController)},
            {"UIface", Shot(level.UIface)},
            {"boardManager", Shot(level.boardManager)},
            {"status", Shot(level.status)},
            {"isBombWork", {{"$type", "SimpleFlag"}, {"itemsCount", level.isBombWork().itemsCount()}}}};
}

// Has to stay below every MembersOf. An overload in this unnamed namespace that came later would
// not be found by the call here, because argument-dependent lookup searches the class's own
// namespace and ignores unnamed ones inside it.
template <class T>
Snapshot Shot(const Ref<T>& component)
{
    if (!component)
        return nullptr;
    Snapshot shot{{"$type", component->Class().name}};
    // ordered_json keeps the order of insertion, so "$type" stays in front of the merged members.
    shot.update(MembersOf(*component));
    return shot;
}

}

std::string SceneSnapshot::SceneJson()
{
    // Compact, with non-ASCII letters left as they are. Bytes that are not valid UTF-8 are
    // replaced, where the default handler would throw.
    return Shot(SceneController::instance()).dump(-1, ' ', false, Snapshot::error_handler_t::replace);
}

std::vector<std::string> SceneSnapshot::RunningCoroutines()
{
    std::vector<std::string> names;
    // Routines whose host is gone are left out. A routine "Fill" on the object "Board" gives
    // "Board > Fill", or "Board [Disabled] > Fill" while the object is inactive in the hierarchy.
    for (const auto& [host, routines] : CoroutineManager::SceneObjectsCoroutines)
        for (const TrackedCoroutine& routine : routines)
            if (host)
                names.push_back(host->Owner().Name() + (host->Owner().ActiveInHierarchy() ? " > " : " [Disabled] > ") +
                                routine.GetName());
    return names;
}

}
