#pragma once

#include "characters/appearance/BaseAppearance.h"

namespace engine
{
class AnimatorController;
}

namespace game
{
class ChangingPrefabController;

/// Swaps the animators of an animator-driven spot, and gives back the ones it replaced.
class ObjectAppearanceItem final : public BaseAppearanceItem
{
public:
    static void Describe(Description<ObjectAppearanceItem>& d);

    void Apply(BaseAppearancesController& baseController) override;
    void Revert(BaseAppearancesController& baseController) override;
    void ChangeAnimatorControllersIfNeed(ChangingPrefabController& changingPrefab);
    void RevertAnimatorControllersIfNeed(ChangingPrefabController& changingPrefab);
    static bool TryGetSpecificController(BaseAppearancesController& baseController,
                                         Ref<ChangingPrefabController>& changingPrefab);

    /// Nothing happens without it.
    bool overrideControllers = false;
    AssetRef<AnimatorController> defaultAnimatorControllerOverride;
    AssetRef<AnimatorController> changeAnimatorControllerOverride;
    AssetRef<AnimatorController> savedDefaultAnimatorController;
    AssetRef<AnimatorController> savedChangeAnimatorController;
};

/// A look of an animator-driven spot.
class ObjectAppearance final : public BaseAppearance
{
public:
    static void Describe(Description<ObjectAppearance>& d);

    void Apply(BaseAppearancesController& baseController) override;
    void Revert(BaseAppearancesController& baseController) override;

    std::vector<std::shared_ptr<ObjectAppearanceItem>> items;
};

/// The looks of an animator-driven spot.
class ObjectAppearancesController final : public BaseAppearancesController
{
public:
    static void Describe(Description<ObjectAppearancesController>& d);

    void OnCreate() override;
    std::vector<std::shared_ptr<BaseAppearance>> GetAppearances() override;
    /// The spot on the same object, found once.
    Ref<ChangingPrefabController> GetController();

    std::vector<std::shared_ptr<ObjectAppearance>> appearances;
    Ref<ChangingPrefabController> controller;
};

}
