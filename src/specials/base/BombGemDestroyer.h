#pragma once

#include "board/turn/KindBomb.h"
#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
class AnimatedEffectController;
class BoardController;
class BorderController;
class CellController;
class GemController;

/// Carries out one blast: blocks its cells, plays the explosion, hits the cells wave by wave, and lets them go.
/// A kind supplies the waves and their pace. In fast mode all of it happens inside `Launch`.
class BombGemDestroyer : public CustomSceneBehaviour
{
public:
    using Coords = std::vector<Vec2i>;

    static constexpr float defaultTimeBetweenGems = 0.023f;

    static void Describe(Description<BombGemDestroyer>& d);

    /// The effect object of that kind and name; none without a level or a template.
    static Ref<SceneObject> Create(const std::string& kind, const std::string& name, const Ref<SceneObject>& parent);
    template <class T>
    static Ref<T> CreateAs(const std::string& kind, const std::string& name, const Ref<SceneObject>& parent)
    {
        const auto object = Create(kind, name, parent);
        return object ? object->GetComponent<T>() : nullptr;
    }

    /// The routine ends when the cells are free again. Without a cell nothing is hit and there is no routine.
    /// The innermost `disregardRadius` steps are spared.
    TrackedCoroutine Launch(const Ref<CellController>& startCell, bool isFogCarrier, int disregardRadius = 0);

    Ref<BoardController> board() const;
    /// The explosion has played out too.
    bool finished() const { return isFinished; }

    virtual float timeBetweenGems() const { return defaultTimeBetweenGems; }
    virtual float timeBeforeUnblock() const { return 0.2f; }
    virtual float timeAfterStartAnimation() const { return 0.15f; }
    virtual KindBomb type() const { return KindBomb::None; }

protected:
    /// Runs only with a start cell.
    virtual void Init(const Ref<CellController>& startCell, int disregardRadius, bool isFogCarrier);
    /// Runs only on a level with fog.
    virtual void InitForCreator(bool isFogCarrier) = 0;
    virtual std::vector<Coords> GetListsOfCoordsToDestroy() const = 0;
    /// Hits the waves.
    virtual Routine DestroyActions() = 0;
    /// Pushes the objects around a cell that was hit.
    virtual void StartWave(Vec2i coordinates) = 0;
    virtual void PlaySoundExplode();
    virtual void ActionsBeforeStartAnimation() {}

    /// Hits one cell: its object or else its covers, and its walls.
    void DestroyGem(Vec2i coordinates);
    bool IsInRegardRadius(int radius) const { return disregardRadius < radius; }
    /// Takes no time in fast mode.
    static Routine Pause(float seconds);

    Ref<CellController> startCell;
    std::vector<Coords> coordsIterations;

private:
    Routine DestroyGems();
    void StartAnimation();
    Routine AutoDestruct();
    void DisableObject();

    void BlockCellsInActiveArea();
    void BlockCell(Vec2i coordinates);
    void UnblockCells();
    /// False when there was nothing to crush.
    bool CrushOnCell(const Ref<CellController>& cell);
    /// Catches an object that already belongs to the cell below, but is still seen in this one.
    void DestroyDownCellIfNear(const Ref<CellController>& cell);

    bool autoDestroy = false;
    Ref<AnimatedEffectController> animationController;

    TrackedCoroutine animationCoroutine;
    /// The move that everything it crushes is put down to, however long it takes.
    std::optional<int> startedMove;
    int disregardRadius = 0;
    bool isFinished = false;
    std::vector<Ref<CellController>> blockedCells;
    /// Each with the life in which it was hit.
    std::vector<std::pair<Ref<GemController>, int>> processedGems;
    std::vector<Ref<BorderController>> processedBorders;
};
}
