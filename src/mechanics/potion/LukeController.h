#pragma once

#include "covers/base/CoverCellController.h"
#include "mechanics/potion/PotionTask.h"

namespace engine
{
class Animation;
}

namespace game
{
class PotionController;
struct LukeTileMap;

/// A hatch in the floor, over four cells, that releases potions one after another and breaks after the last.
/// Its `column` and `row` are those of its bottom left cell.
class LukeController final : public CoverCellController
{
public:
    using CoverCellController::IncludeOnBoard;

    static void Describe(Description<LukeController>& d);

    std::string kind() const override;
    std::string namebaseName() const override;
    std::string spriteBundle() const override;
    std::string spriteName() const override { return "luke_1"; }
    std::string iconName() const override { return "luke_icon"; }

    void InputParametres(const LukeTileMap& record);
    void OnEnable() override;
    void Init() override;
    void IncludeOnBoard(const Ref<SceneObject>& container, bool ignoreConnect) override;
    void AddToBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect) override;
    void UpdatePosition() override;
    void SetAlpha(float alpha, bool withPartner) override;
    Routine FadingCoroutine(float time, float startAlpha, float targetAlpha, bool withPartner, bool smooth) override;
    Routine Crush() override;

    /// Releases the next potion, or breaks when there is none. Ignored while one is being released.
    void PotionComplete();
    bool hasTasks() const { return !tasks.empty(); }

    /// After its listed potions it releases random ones for ever.
    bool isInfinite = false;

private:
    using CoverCellController::TakeCell;
    void TakeCell(int column, int row) override;
    Routine StartActions();
    Routine ChangePotion();
    void CreatePotion();
    PotionRecipe PopTasks();
    Routine MoveCover(bool opens);
    void Deactivate();

    Ref<SpriteRenderer> cover;
    /// While the lid slides, it shows only inside this.
    Ref<SpriteMask> mask;
    Ref<Animation> animation;

    /// The potions still to come.
    std::vector<PotionRecipe> tasks;
    Ref<PotionController> myPotion;
    bool isChanging = false;
    /// The first potion has been asked for.
    bool isReady = false;
};
}
