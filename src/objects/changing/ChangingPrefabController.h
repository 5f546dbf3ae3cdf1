#pragma once

#include "boot/resources/AssetHolder.h"
#include "core/tween/AnimatorStateNotificator.h"
#include "objects/changing/ChangingObjectScriptController.h"

namespace engine
{
class AnimatorController;
}

namespace game
{
class BaseAppearancesController;

/// The states of an animator-driven spot that its animator reports.
enum class ChangingPrefabState
{
    PREVIEW,
    CHANGING,
    CHANGED
};

using IChangingPrefabAnimatorStateEventReceiver = IAnimatorStateEventReceiver<ChangingPrefabState>;

/// Tells an animator-driven spot which state its animator enters and leaves.
class ChangingPrefabAnimatorStateNotificator final
    : public AnimatorStateNotificator<IChangingPrefabAnimatorStateEventReceiver, ChangingPrefabState>
{
};

/// One look's sprites, one for each variant.
struct SpriteVariant
{
    static void Describe(Description<SpriteVariant>& d);

    Ref<SpriteRenderer> spriteRenderer;
    std::vector<AssetRef<Sprite>> variants;
};

/// One look's objects, one for each variant.
struct ObjectVariant
{
    static void Describe(Description<ObjectVariant>& d);

    std::vector<Ref<SceneObject>> variants;
};

/// A spot whose change is played by its animator, with its sprites, its objects or a complete look for each variant.
class ChangingPrefabController final : public ChangingObjectScriptController, public IChangingPrefabAnimatorStateEventReceiver
{
public:
    using State = ChangingPrefabState;

    static void Describe(Description<ChangingPrefabController>& d);

    void Init(const CharacterOrObject& record, float engineTileWidth, float engineTileHeight, bool isHideMap,
              bool refreshMap) override;
    using ChangingObjectScriptController::Init;
    void Load() override;
    void InitEventsSystem() override;
    void OnDestroy() override;
    void OnLongClick() override;
    void Set(const EventArguments& objects) override;
    void Select(const std::string& spriteName, bool firstRun) override;
    void Select(const EventArguments& objects) override;
    void Preview(const std::string& spriteName, bool firstRun, std::optional<bool> onlyPreview) override;
    void Preview(const EventArguments& objects) override;
    using ChangingObjectScriptController::Preview;
    void Lighting(const EventArguments& objects) override;
    using ChangingObjectScriptController::Lighting;
    void Cancel(bool showAnimation, bool deactivate) override;
    using ChangingObjectScriptController::Cancel;
    void OnAnimatorStateEnter(State state) override;
    void OnAnimatorStateExit(State state) override;
    /// The highlight pulses by the game's clock, after the frame's other updates.
    void OnLateUpdate() override;

    void SelectWithComplete(const std::string& variantName, bool animated, bool forceComplete);
    void ChangeSprites(const std::string& variantName, bool forceComplete);
    void ChangeSprites(int variantIndex, bool forceComplete);
    /// Keeps the object's place, and plays the idle again when the new one is the default.
    void SetAnimatorController(const AssetRef<AnimatorController>& animatorController);
    void FixTextureNameIfNeed();
    void CheckActiveCollider();
    /// The catalogue's first variant has a complete look.
    bool IsNewSystem();
    void ClearOldSprites();
    void ShowSelectWindow();

    AssetRef<AnimatorController> defaultAnimatorController;
    AssetRef<AnimatorController> changeAnimatorController;
    AssetRef<Template> changeEffectPrefab;
    Ref<EffectController> changeEffectController;
    Ref<BaseAppearancesController> appearancesController;
    bool isSprites = true;
    std::vector<SpriteVariant> spriteVariants;
    std::vector<ObjectVariant> objectVariants;

private:
    /// What the sprite and object looks showed before the first preview, for a cancel on a spot with no chosen look.
    struct LookBeforePreview
    {
        std::vector<AssetRef<Sprite>> sprites;
        std::vector<bool> active;
    };

    void ClearTextureNameIfNeed();
    void BuildCompleteLook(int variantIndex, bool forceComplete);
    Routine RebindNextFrame();
    /// The finished look, or the one shown during cutscenes and while deactivated.
    std::optional<SceneObjectHolder> GetHolder(int variantIndex, bool forceComplete) const;
    void TakeLookBeforePreview();
    void RestoreLookBeforePreview();
    void AddChangeEffect();
    void RemoveChangeEffect();
    void Trigger(const std::string& name);
    Routine TriggerNextFrame(std::string name);
    void SetLights(float value);

    std::optional<LookBeforePreview> lookBeforePreview;
};

}
