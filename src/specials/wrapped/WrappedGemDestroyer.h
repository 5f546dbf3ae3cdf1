#pragma once

#include "specials/base/BombGemDestroyer.h"

namespace game
{
class FogCreatorRound;

/// The blast of a wrapped bomb: the square around its cell, ring by ring, without the corners of the last ring.
class WrappedGemDestroyer : public BombGemDestroyer
{
public:
    static void Describe(Description<WrappedGemDestroyer>& d);
    static Ref<WrappedGemDestroyer> Create(const Ref<SceneObject>& parent = nullptr);

    float timeBetweenGems() const override { return 0.15f; }
    float timeAfterStartAnimation() const override { return 0.2f; }
    KindBomb type() const override { return KindBomb::Wrapped; }

protected:
    virtual int radius() const { return 2; }
    /// From the launch to the board's jolt.
    virtual float timeBeforeJolt() const { return 0.4f; }
    virtual void DestroyJelly();

private:
    void InitForCreator(bool isFogCarrier) override;
    std::vector<Coords> GetListsOfCoordsToDestroy() const override;
    Routine DestroyActions() override;
    void StartWave(Vec2i coordinates) override;
    void ActionsBeforeStartAnimation() override;

    std::shared_ptr<FogCreatorRound> fogCreator;
};

/// The blast of two wrapped bombs: one ring wider around the receiver's cell, and drawn between the two.
class WrappedWrappedCombination final : public WrappedGemDestroyer
{
public:
    static void Describe(Description<WrappedWrappedCombination>& d);
    static Ref<WrappedWrappedCombination> Create(const Ref<SceneObject>& parent = nullptr);

    TrackedCoroutine Launch(const Ref<CellController>& startCell, const Ref<CellController>& pairCell, bool isFogCarrier,
                            int disregardRadius = 0);

private:
    void Init(const Ref<CellController>& startCell, int disregardRadius, bool isFogCarrier) override;
    int radius() const override { return 3; }
    float timeBeforeJolt() const override { return 0.6f; }
    void DestroyJelly() override;

    /// The pair's cell.
    Ref<CellController> startCellAddition;
};
}
