#pragma once

#include "core/Game.h"
#include "core/frame/LevelState.h"

#include <functional>

namespace game
{
class BaseMechanic;
class BoardController;
class CellController;
class DragonflyController;
class GemController;

/// Chooses what a dragonfly flies to: something that serves a goal, else a special that it passed over, an obstacle, a plain
/// gem or just a cell. It reserves that cell, so that dragonflies in the air take different targets.
class DragonflyFindTarget
{
public:
    using Gem = Ref<GemController>;
    using Cell = Ref<CellController>;
    using Gems = std::vector<Gem>;
    using Cells = std::vector<Cell>;

    explicit DragonflyFindTarget(const DragonflyController& dragonfly);
    DragonflyFindTarget(const DragonflyFindTarget&) = delete;
    DragonflyFindTarget& operator=(const DragonflyFindTarget&) = delete;
    ~DragonflyFindTarget() { Release(); }

    /// The cells of all finders, one entry for each reservation.
    static const Cells& employedCells() { return Reservations(); }
    /// A new level begins.
    static void ClearEmployedCells();

    Cell targetCell() const;
    /// Whatever stands on the target cell now.
    Gem targetGem() const;
    /// (-1, -1) without a target.
    Vec2i targetCoordinates() const;
    Vec3 GetTargetPosition(Vec3 fallback = Vec3(0.0f)) const;

    /// Takes that cell as its target, or searches for one.
    Cell SetTarget(const Cell& cell = nullptr);
    /// The same for several targets. They are reserved only at the end, so two searches may agree.
    Cells SetTargets(int count, const Cells& cells = {});
    /// Moves the target, and its reservation, to the cell of that object.
    void ChangeTargetGem(const Gem& gem);
    /// False when it has chosen anew, or when the flight has to take a fresh aim at the same target.
    bool CheckTargetAndChangeIfNeed();
    void Release();

    /// The goal lies under the object, so the cell stays the target when the object has gone.
    bool dontChangeCellIfNullGem = false;

private:
    using SkipCondition = std::function<bool(const Gem&)>;

    static Cells& Reservations();
    /// The level's: a copy of it that reserves cells leaves the real level's reservations as they were.
    static LevelStateOf<Cells> reservations;
    static bool IsEmployed(const Cell& cell);
    Ref<BoardController> board() const;
    /// The object that the last search chose, unless it has left the board since.
    Gem OriginTargetGem() const;
    /// Gives false, as the re-check then does.
    bool ChooseAnew();

    Cell FindTargetCell();
    Gem FindTargetGem();
    void InitFakeTargets();
    bool IsTargetActual(const std::string& name) const;
    Gem FindObstacle();
    Cell FindRandomCell() const;
    Cell FindFirstSuitableCell() const;

    // The draws, and the searches by name: DragonflyFindTargetSearches.cpp.

    Gem GetRandomFromList(Gems list, const SkipCondition& skip = {}, bool innerCycle = false);
    /// What a dragonfly should hit in the place of an object that it cannot destroy directly.
    Gem FindConcreteTarget(Gem gem, const SkipCondition& skip);
    /// Prefers objects that won't fall when the dragonfly has cleared its cross.
    Gem GetRandomFromListNotAbove(const Gems& list);
    bool IsCurrentGemAbove(const Gem& gem) const;
    bool IsNotCrossedGem(const Gem& gem) const;
    bool IsForbidden(const Gem& gem) const;

    Gem FindByName(const std::string& name);
    Gem FindByMechanic(const std::string& name);
    /// One of the covers that hold such an object.
    Gem FindGemUnderBlock(const std::string& tag, const std::optional<std::vector<std::string>>& colors = std::nullopt);
    Gem FindGemCollect();
    Gem FindRedGem();
    Gem FindWithoutFog();
    Gem FindGemGrass();
    Gem FindGemDragon();
    Gem FindGemPotion();
    Gem FindGemBook();
    /// Collects what stands in a book's way, from this cell down to the exit.
    void CheckCellsDownForBook(const Cell& mainCell, Gems& gems) const;
    static Gems GemsForPotions();

    const DragonflyController& dragonfly;
    /// The keys of the two goals, and after them the mechanics that want a dragonfly without being a goal.
    std::vector<std::string> levelTargets;
    /// Its own reservations; the first is the target.
    Cells employedCellsSelf;
    Gem originTargetGem;
    int originLife = 0;
    const BaseMechanic* targetMechanic = nullptr;
    /// The specials that the goal searches have passed over.
    Gems boostersTargetGems;
    bool areBombsForbidden = true;
    /// It is in the air, so the cells around its start are fair game.
    bool secondPhase = false;
    bool isInTargetCellFinding = false;
    /// The target stood above the dragonfly, and may be falling at the first re-check.
    bool checkTargetGemForMoving = false;
};
}
