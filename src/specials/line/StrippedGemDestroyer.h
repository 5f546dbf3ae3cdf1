#pragma once

#include "board/cells/Direction.h"
#include "specials/base/BombGemDestroyer.h"

#include <array>

namespace game
{
class FogCreatorLine;

/// A line blast: the start cell, and then both halves at once, cell by cell to the edges of the board.
class StrippedGemDestroyer : public BombGemDestroyer
{
public:
    /// Any kind but `Horizontal` gives the vertical blast.
    static Ref<StrippedGemDestroyer> Create(KindBomb type, const Ref<SceneObject>& parent = nullptr);

    float timeAfterStartAnimation() const override { return 0.22f; }

protected:
    /// The ways of the two halves, in the order in which they start.
    virtual std::array<Direction, 2> directions() const = 0;
    virtual void DestroyJelly(const Ref<CellController>& cell, const Ref<GemController>& bomb) = 0;

private:
    void Init(const Ref<CellController>& startCell, int disregardRadius, bool isFogCarrier) override;
    void InitForCreator(bool isFogCarrier) override;
    std::vector<Coords> GetListsOfCoordsToDestroy() const override;
    Routine DestroyActions() override;
    void StartWave(Vec2i coordinates) override;

    Routine DestroyHalf(Coords half, Direction direction);
    void ReachCell(Vec2i coordinates, Direction direction);

    /// What stood on the start cell.
    Ref<GemController> hostBomb;
    std::shared_ptr<FogCreatorLine> fogCreator;
};

class HorizontalGemDestroyer final : public StrippedGemDestroyer
{
public:
    static void Describe(Description<HorizontalGemDestroyer>& d);
    KindBomb type() const override { return KindBomb::Horizontal; }

private:
    std::array<Direction, 2> directions() const override { return {Direction::Left, Direction::Right}; }
    void DestroyJelly(const Ref<CellController>& cell, const Ref<GemController>& bomb) override;
};

class VerticalGemDestroyer final : public StrippedGemDestroyer
{
public:
    static void Describe(Description<VerticalGemDestroyer>& d);
    KindBomb type() const override { return KindBomb::Vertical; }

private:
    std::array<Direction, 2> directions() const override { return {Direction::Up, Direction::Down}; }
    void DestroyJelly(const Ref<CellController>& cell, const Ref<GemController>& bomb) override;
};
}
