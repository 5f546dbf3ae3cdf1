#pragma once

#include "board/cells/CellPartner.h"
#include "board/gems/BoardConnecter.h"
#include "board/gems/InfoOwner.h"
#include "core/frame/CustomSceneBehaviour.h"
#include "effects/pooled/IFlyingGemTarget.h"
#include "mechanics/potion/PotionTask.h"

namespace engine
{
class Animation;
}

namespace game
{
class BoardController;
class GemInPotionController;
class LukeController;
struct PotionTileMap;

/// Stands on four cells, which it keeps empty, and asks for gems of one colour after another. With its last task it leaves.
class PotionController final : public CustomSceneBehaviour,
                               public BoardConnecter,
                               public InfoOwner,
                               public IFlyingGemTarget,
                               public CellPartner
{
public:
    static void Describe(Description<PotionController>& d);

    std::string kind() const override;
    std::string namebaseName() const override;
    std::string spriteBundle() const override;
    std::string spriteName() const override { return "potion"; }
    std::string iconName() const override { return "potion_icon"; }

    void OnEnable() override;
    void OnUpdate() override;

    // Set-up

    void InputParametres(const PotionTileMap& record);
    void SetTasks(const PotionRecipe& newRecipe) { recipe = newRecipe; }
    /// Takes over the other's tasks and progress.
    void CopyParametres(const PotionController& other);
    /// For a potion that a hatch releases, onto the hatch's own cells.
    void Init(const Ref<LukeController>& generator);
    void IncludeOnBoard(const Ref<SceneObject>& container, bool ignoreConnect) override;
    void AddToBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect) override;
    /// Its position tells its cells.
    void IncludeOnBoard(int, int, const Ref<SceneObject>&, bool) override {}
    void LoadOnBoard(int, int, const Ref<SceneObject>&, Vec3, bool) override {}

    // Tasks

    /// Its bottom left cell.
    Vec2i coordinates() const { return corner; }
    const std::vector<PotionTask>& GetTasks() const { return tasks; }
    int restTasks() const { return static_cast<int>(tasks.size()) - currentInd; }
    /// -1 and empty once all tasks are done.
    int taskCount() const { return restTasks() > 0 ? tasks[currentInd].count : -1; }
    std::string taskName() const { return restTasks() > 0 ? tasks[currentInd].task : ""; }
    bool destroyed() const { return isDestroyed || !IsAlive() || !Owner().ActiveInHierarchy(); }
    /// It takes gems now.
    bool available() const { return !isBusy && !destroyed(); }
    void SetBusy(bool enabled) { isBusy = enabled; }

    /// A gem counts as it sets off, and the task moves on when the last one in the air has landed.
    void IncreaseCounter() override;
    void DecreaseCounter() override;
    Vec3 GetPositionToCollect() const override;
    Vec3 GetPosition() const override { return Owner().Position(); }
    bool IsNotNull() const override { return IsAlive(); }

    // Display

    void SetAlpha(float alpha) override;
    TrackedCoroutine Fading(float time, float targetAlpha, bool withPartner, bool smooth) override;
    /// Rises from its hatch; the second form is there at once.
    Routine AppearFromGenerator();
    void AppearFromGeneratorBot();

    Ref<BoardController> board;

private:
    void Init();
    void TakeCell(Vec2i newCorner);
    void FreeCells();
    Routine StartActions();
    void DicreaseCurrentCount();
    void EndAbsorbingIngridient();
    void ChangeTask();
    Routine Crush();
    Routine CollectOrFade();
    void RemoveFromBoard();

    void InitTasksOnTable();
    /// The slot of the table that shows this task; none when the table has no room for it.
    Ref<SceneObject> SlotOf(int task) const;
    void SetCurrentTask(int index);
    /// The background, and each slot's icon and mark.
    std::vector<Ref<SpriteRenderer>> TableSprites() const;
    /// Replaces a showing or hiding of the gem that is still under way.
    TrackedCoroutine SwitchGem(Routine routine);
    Routine AppearTask(float delay);
    Routine DisappearTask();
    Routine ShowTableTasks(bool isShown);
    Routine CompleteTableTask(int task);
    Routine DisappearInfoElements();
    Routine FadingCoroutine(float time, float startAlpha, float targetAlpha, bool smooth);
    Routine FadingTasks(float time, float startAlpha, float targetAlpha);
    Routine ClickEffect();
    Routine AnimationIDLE();
    /// Takes an effect from the pool, so much nearer than the object.
    static Ref<SceneObject> InitAnimationObject(const std::string& name, const SceneObject& at, float nearer);

    Ref<SceneObject> spriteTransform;
    Ref<Animation> animation;
    Ref<SpriteRenderer> potionSprite;
    Ref<SpriteRenderer> upLayer;
    Ref<GemInPotionController> gemInPotion;
    Ref<SpriteRenderer> tableSprite;
    /// Left, middle and right.
    std::array<Ref<SceneObject>, 3> taskTransforms;

    PotionRecipe recipe;
    std::vector<PotionTask> tasks;
    int currentInd = 0;
    Vec2i corner{-1};
    /// The hatch that released it, if one did.
    Ref<LukeController> myGenerator;

    /// Gems in the air.
    int counter = 0;
    /// Its task is full and waits for its flights, or it is being released.
    bool isBusy = false;
    bool isInitialize = false;
    bool isReady = false;
    bool isAnimated = false;
    bool isDestroyed = false;
    /// The gem inside is shown.
    bool isConsiderGem = false;
    bool holdStaticAreaWhenTaskChange = false;
    bool holdStaticAreaWhenCrushing = false;
    TrackedCoroutine gemCoroutine;
    TrackedCoroutine fadingCoroutine;
};
}
