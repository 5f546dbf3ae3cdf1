/*
 * Chooses the target cell, keeps it reserved and re-checks it during the flight. A search goes
 * through the goals, then the specials passed over, then obstacles and plain gems, and last bare
 * cells. SetTargets enters the result both in the finder's own list and in the one that all
 * finders share; Release takes it out of both. The chosen object is remembered apart from its
 * cell, together with its life number, so that CheckTargetAndChangeIfNeed can tell whether it has
 * moved or gone.
 */
#include "specials/dragonfly/DragonflyFindTarget.h"

#include "board/cells/CellController.h"
#include "board/components/IComponentsGem.h"
#include "board/field/BoardController.h"
#include "board/gems/NameBase.h"
#include "board/goals/ScoreController.h"
#include "core/log/Logger.h"
#include "engine/math/Random.h"
#include "level/scene/SceneController.h"
#include "mechanics/base/MechanicsInfo.h"
#include "specials/dragonfly/DragonflyController.h"

#include <fmt/format.h>

namespace game
{
namespace
{
constexpr int randomCellDraws = 19;

bool LiesUnderItsObject(const std::string& targetName)
{
    return targetName == NameBase::Dragon || targetName == NameBase::Grass || targetName == NameBase::Fog;
}

bool IsFakeTargetActual(const std::string& name)
{
    const BaseMechanic* mechanic = MechanicsInfo::TryGetMechanicByName(name);
    return mechanic && mechanic->IsFakeTargetActual();
}
}

DragonflyFindTarget::DragonflyFindTarget(const DragonflyController& dragonfly) : dragonfly(dragonfly)
{
    // Without a goals controller the list starts empty, and only InitFakeTargets can add to it.
    if (const auto goals = SceneController::Goals())
        std::ranges::copy(goals->GetNames(), std::back_inserter(levelTargets));
}

DragonflyFindTarget::Cells& DragonflyFindTarget::Reservations()
{
    // Never destroyed: finders release into it until the very end of the process.
    static Cells& cells = *new Cells;
    return cells;
}

LevelStateOf<DragonflyFindTarget::Cells> DragonflyFindTarget::reservations{Reservations()};

void DragonflyFindTarget::ClearEmployedCells()
{
    // Finders that are still alive keep their own lists; Release copes with entries that are no
    // longer here.
    Reservations().clear();
}

bool DragonflyFindTarget::IsEmployed(const Cell& cell)
{
    return std::ranges::find(Reservations(), cell) != Reservations().end();
}

Ref<BoardController> DragonflyFindTarget::board() const
{
    return dragonfly.board;
}

DragonflyFindTarget::Cell DragonflyFindTarget::targetCell() const
{
    return employedCellsSelf.empty() ? nullptr : employedCellsSelf.front();
}

DragonflyFindTarget::Gem DragonflyFindTarget::targetGem() const
{
    // Looked up on each call, so the answer changes as objects fall into or out of the cell.
    return board() ? board()->GetGem(targetCell()) : nullptr;
}

Vec2i DragonflyFindTarget::targetCoordinates() const
{
    return targetCell() ? targetCell()->coordinates() : Vec2i(-1);
}

Vec3 DragonflyFindTarget::GetTargetPosition(Vec3 fallback) const
{
    if (const auto assembled = targetGem().As<IComponentsGem>())
        return assembled->GetPositionForHighlight();
    return targetCell() ? targetCell()->Owner().Position() : fallback;
}

DragonflyFindTarget::Cell DragonflyFindTarget::SetTarget(const Cell& cell)
{
    // A null cell makes SetTargets search, and the count of 1 guarantees the entry that front
    // reads.
    return SetTargets(1, {cell}).front();
}

DragonflyFindTarget::Cells DragonflyFindTarget::SetTargets(int count, const Cells& cells)
{
    // Has to come before the search: the finder's own old reservation would rule out a cell, and a
    // later reset would wipe the targetMechanic that the search sets.
    Release();
    // Gaps are filled by searches: a count of 3 with the cells {A, null} gives A and two searched
    // cells. A search that finds nothing leaves a null in the own list, which is not reserved.
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i)
        employedCellsSelf.push_back(i < cells.size() && cells[i] ? cells[i] : FindTargetCell());
    for (const Cell& cell : employedCellsSelf)
        if (cell)
            Reservations().push_back(cell);
    return employedCellsSelf;
}

void DragonflyFindTarget::ChangeTargetGem(const Gem& gem)
{
    if (const Cell cell = board()->GetCell(gem))
        SetTarget(cell);
    else
        Release();
}

void DragonflyFindTarget::Release()
{
    // Removes one shared entry for each own cell: releasing A from {A, A, B} leaves {A, B}, so
    // another finder's claim on A stays.
    for (const Cell& cell : std::exchange(employedCellsSelf, {}))
        if (const auto entry = std::ranges::find(Reservations(), cell); entry != Reservations().end())
            Reservations().erase(entry);
    targetMechanic = nullptr;
}

DragonflyFindTarget::Gem DragonflyFindTarget::OriginTargetGem() const
{
    // A different life number means that the reference no longer stands for the object that was
    // chosen.
    return originTargetGem && originTargetGem->lifeId() == originLife ? originTargetGem : nullptr;
}

bool DragonflyFindTarget::ChooseAnew()
{
    SetTarget();
    return false;
}

bool DragonflyFindTarget::CheckTargetAndChangeIfNeed()
{
    // Set before any new choice, so that the search below no longer leaves out the cells next to
    // the start.
    secondPhase = true;
    const Gem gem = targetGem();
    // Where the goal lies under the object, another object on the cell makes no difference, so
    // this comparison is left out.
    if (const Gem origin = OriginTargetGem(); !dontChangeCellIfNullGem && origin != gem)
    {
        if (!origin || origin->destroyed() || origin->coordinates() == Vec2i(-1))
        {
            // Another blast or a match took it while the dragonfly was on its way: common after a win, when every
            // special on the board goes off at once. The line is a trace of the new choice, not a fault.
            Logger::Log(fmt::format("{0}: Гем изменился, но он нулевой", Time::Frame()));
            return ChooseAnew();
        }
        const std::string place = DragonflyController::PlaceText(origin->coordinates());
        Logger::Log(fmt::format("{0}: Гем изменился, теперь не {1}", Time::Frame(), place));
        if (const Cell cell = origin->myCell())
        {
            // The object may have come to a cell that another dragonfly has reserved; following it
            // there would send both to one target.
            if (IsEmployed(cell))
            {
                Logger::Log(fmt::format("{0}: {1} already contains, SetTarget random", Time::Frame(), place));
                return ChooseAnew();
            }
            Logger::Log(fmt::format("{0}: {1} is not contains, settings", Time::Frame(), place));
            // No search runs for a given cell, so originTargetGem still names the object being
            // followed.
            SetTarget(cell);
            return false;
        }
    }

    if (!gem)
        return (targetCell() && dontChangeCellIfNullGem) || ChooseAnew();
    if (IsForbidden(gem))
        return ChooseAnew();
    // The flag works once. Both outcomes are false: a moving object is given up for a new choice,
    // and a resting one is kept but aimed at again.
    if (std::exchange(checkTargetGemForMoving, false))
        return gem->isMove || !gem->IsInCell() ? ChooseAnew() : false;

    const bool isOfMechanic = targetMechanic && targetMechanic->IsTargetNameBelongsToMechanic(gem->namebaseName());
    // The order matters: ChooseAnew runs only when a mechanic owns the object's name and no longer
    // accepts it as a target.
    return !isOfMechanic || targetMechanic->IsTargetStillValid(gem) || ChooseAnew();
}

DragonflyFindTarget::Cell DragonflyFindTarget::FindTargetCell()
{
    originTargetGem = FindTargetGem();
    // A random cell leaves originTargetGem null, which makes a re-check choose anew.
    if (!originTargetGem)
        return FindRandomCell();
    originLife = originTargetGem->lifeId();
    return board()->GetCell(originTargetGem);
}

DragonflyFindTarget::Gem DragonflyFindTarget::FindTargetGem()
{
    InitFakeTargets();
    Gem found;
    std::string targetName;

    isInTargetCellFinding = true;
    // The random start lets any goal come first, and the wrap-around tries each entry at most
    // once: with 3 names and a start at 2 the order is 2, 0, 1.
    const auto first = static_cast<std::size_t>(Random::Play().Index(levelTargets.size()));
    for (std::size_t step = 0; step < levelTargets.size() && !found; ++step)
        if (const std::string& name = levelTargets[(first + step) % levelTargets.size()]; IsTargetActual(name))
        {
            targetName = name;
            found = FindByName(name);
        }
    isInTargetCellFinding = false;

    // These specials failed only because of the ban. Lifting it outlasts this search, as the
    // re-check in flight would otherwise reject the special just chosen.
    if (!found && !boostersTargetGems.empty())
    {
        areBombsForbidden = false;
        found = GetRandomFromList(std::exchange(boostersTargetGems, {}));
    }
    dontChangeCellIfNullGem = found && LiesUnderItsObject(targetName);
    return found ? found : FindObstacle();
}

void DragonflyFindTarget::InitFakeTargets()
{
    for (const auto& mechanic : MechanicsInfo::GetMechanics())
        if (mechanic->DragonflyFakeTarget() && IsFakeTargetActual(mechanic->MechanicNamebase()))
            levelTargets.push_back(mechanic->MechanicNamebase());
}

bool DragonflyFindTarget::IsTargetActual(const std::string& name) const
{
    if (name.empty())
        return false;
    const auto goals = SceneController::Goals();
    // A counted goal is wanted until its counter is complete; for any other name the mechanic
    // decides.
    return goals && goals->IsThatCounts(name) ? !board()->IsCounterComplete(goals->GetCounter(name)) : IsFakeTargetActual(name);
}

DragonflyFindTarget::Gem DragonflyFindTarget::FindObstacle()
{
    Gems candidates = SceneController::instance()->GetObstacles();
    std::ranges::copy(GemsForPotions(), std::back_inserter(candidates));
    if (Gem obstacle = GetRandomFromList(std::move(candidates)))
        return obstacle;

    // The last resort draws from all objects with the tag, without the tests for reservation and
    // destructibility that GetRandomFromList makes.
    const Gems gems = SceneController::instance()->GetListGemsWithTag("Gem");
    return gems.empty() ? nullptr : gems[Random::Play().Index(gems.size())];
}

DragonflyFindTarget::Cell DragonflyFindTarget::FindRandomCell() const
{
    const Vec2i size = SceneController::instance()->boardSize();
    Cell cell;
    for (int draw = 0; draw < randomCellDraws; ++draw)
    {
        const int column = Random::Play().Range(0, size.x);
        cell = board()->GetCell(column, Random::Play().Range(0, size.y));
        // These conditions are a preference: when the draws run out, the last cell stands, and
        // only a null one leads to FindFirstSuitableCell.
        if (cell && !cell->isEmpty && cell->gemmed() && !IsEmployed(cell))
            break;
    }
    return cell ? cell : FindFirstSuitableCell();
}

DragonflyFindTarget::Cell DragonflyFindTarget::FindFirstSuitableCell() const
{
    Cells cells = board()->AllCells();
    std::erase_if(cells, [](const Cell& cell) { return !cell || !cell->gemmed(); });
    // A busy cell goes first, then the first gemmed one in board order; without any the result is
    // null.
    if (const auto busy = std::ranges::find_if(cells, [](const Cell& cell) { return cell->busy(); }); busy != cells.end())
        return *busy;
    return cells.empty() ? nullptr : cells.front();
}
}
