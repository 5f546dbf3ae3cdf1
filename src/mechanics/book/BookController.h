#pragma once

#include "board/gems/GemController.h"

namespace game
{
/// Falls like a gem and cannot be broken. At rest on a collecting cell, it leaves for the goal bar.
class BookController final : public GemController
{
public:
    using GemController::IncludeOnBoard;

    static void Describe(Description<BookController>& d);

    std::string namebaseName() const override;
    std::string spriteBundle() const override;
    std::string spriteName() const override { return "book"; }
    std::string iconName() const override { return "book_icon"; }

    void IncludeOnBoard(const Ref<SceneObject>& container, bool ignoreConnect) override;
    void AddToBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect) override;
    bool OnDestroyActions() override;
    void SendDestroyEvent(DestroyType) override {}
    Routine ClickEffect() override;

    bool GoDown() override;
    void GoToDiretction(Direction step) override;
    void EndMoving() override;
    void FlagIsChangeOnChanged(Flag& flag) override;
    void FlagIsFrozenOnChanged(Flag& flag) override;

    Routine CrushCoroutine(DestroyType, std::optional<int>) override { return Routine::Done(); }
    Routine CrushAndCreateBombCoroutine(KindBomb, DestroyType) override { return Routine::Done(); }
    Routine CrushToPositionCoroutine(Vec3, DestroyType) override { return Routine::Done(); }

    bool CanBeCollected() const;
    void TryCollect();
    Ref<CollectToBarController> CreateCollectObject() override;
    Ref<CollectToBarController> GetCollectPrefab() override;
    /// Two little hops, unless it has something else to do.
    TrackedCoroutine Jump();

private:
    void JoinLevel();
    /// The two cells diagonally below take their next side fall from this book.
    void SetGetTriggersOnMe();
    Routine Finish();
    Routine CollectItem();
    Routine Jumping();
    /// Takes the sprite to this pose. Unless it `isComeback`, a fall cuts it short.
    Routine HopStep(Vec3 position, Vec3 scale, bool isComeback = false);
};
}
