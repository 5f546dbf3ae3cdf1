#pragma once

#include "core/frame/IObserverModified.h"
#include "level/status/AdditionComponent.h"

#include <set>

namespace game
{
class CellController;
class GooController;

/// Lets the goo of a level spread after the moves that did not hit it.
class GooOnLevelController final : public AdditionComponent, public IObserverModified<int>
{
public:
    /// The running level's, which gets one if it has none. Empty without a level.
    static Ref<GooOnLevelController> Enable();

    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateByObservable(int key, float deltaTime) override;
    void OnChangingStart() override { SetBlockPlayerMovesWhileNotStaticIfNeed(true); }
    void OnChangingEnd(bool success) override;
    void OnSuccessDoubleClick() override { SetBlockPlayerMovesWhileNotStaticIfNeed(true); }
    bool OnCompleteBoard(const Ref<BoardController>& board) override;

    /// Goo, cauldrons and bottles. With `updateCounter` the goal is told how many there are.
    void AddToGooList(const Ref<GemController>& gem, bool updateCounter);
    void DeleteFromGooList(const Ref<GemController>& gem, bool updateCounter);
    int GooCount() const { return static_cast<int>(listOfGoo.size()); }
    bool IsThereGoo() const { return !listOfGoo.empty(); }
    /// Goo without decorations, which bubbles now and then instead.
    void AddToGooPureList(const Ref<GooController>& goo);
    void DeleteFromPureGooList(const Ref<GooController>& goo) { std::erase(listOfPureGoo, goo); }

    /// Marks a move as one that hit goo; without a move, all that the goo has yet to answer.
    void SetDontFlow(bool enable, std::optional<int> relatedMove);
    /// The goo's turn, at once, for the moves that it has not answered yet.
    void AnswerNewMoves();
    /// One spread for each unmarked move after `lastMadeMoves`.
    void TryToMakeTurn(int lastMadeMoves, int currentMadeMoves);

private:
    struct TargetOfGoo
    {
        Ref<GooController> goo;
        Ref<CellController> targetCell;
    };

    static constexpr int framesBeforeUpdate = 2;

    bool CanUpdateGooScene() const;
    void MakeGooTurn();
    std::vector<TargetOfGoo> GetListOfPossibleTargets() const;
    void NullifyFlowFlag();
    void LaunchPlopOnTime();
    void UpdateGoal() const;
    /// Bottles alone don't spread.
    bool HasGooThatFlows() const;
    /// The player waits from the start of a move until the goo has answered it.
    void SetBlockPlayerMovesWhileNotStaticIfNeed(bool enabled);

    float timeBetweenPloping = 5.0f;
    float counterForPloping = 0.0f;
    int lastMadeMoves = 0;
    std::vector<Ref<GooController>> listOfPureGoo;
    std::vector<Ref<GemController>> listOfGoo;
    std::set<int> dontFlowGooFlags;
    bool globalDontFlowGoo = false;
    bool blockPlayerMovesWhileNotStatic = false;
};
}
