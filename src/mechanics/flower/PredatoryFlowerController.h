#pragma once

#include "board/components/ComponentsGemController.h"
#include "effects/pooled/IFlyingGemTarget.h"

namespace game
{
class AnimatorGemComponent;
class PredatoryFlowerOnLevelController;

/// A flower of one colour that eats the gems of that colour destroyed beside it. Each burst of feeding costs it a life.
class PredatoryFlowerController final : public ComponentsGemController
{
public:
    static constexpr const char* templatesKind = "PredatoryFlower";

    static void Describe(Description<PredatoryFlowerController>& d);

    std::string kind() const override;
    std::string namebaseName() const override;
    std::string spriteBundle() const override;
};

/// The flower's behaviour: nothing but its own feeding and the mortar takes its lives.
class PredatoryFlowerGemComponent final : public GemComponent, public IFlyingGemTarget
{
public:
    static void Describe(Description<PredatoryFlowerGemComponent>& d);

    OverrideStatus BeforeOnDestroyActions() override;
    void Init() override;
    OverrideStatus DamageActions(DestroyType type) override;
    Answer<bool> ConditionToCrush(DestroyType type, KindBomb bombType) override;
    Routine VibrateCoroutine(bool ignoreDestroyed, StatusHolder status) override;
    Routine DestroyingCoroutine(DestroyType type, StatusHolder status) override;

    void IncreaseCounter() override;
    void DecreaseCounter() override;
    Vec3 GetPositionToCollect() const override;
    Vec3 GetPosition() const override;
    bool IsNotNull() const override;

    /// The colour name of the gems it eats, as a gem names its own.
    const std::string& color() const { return flowerColor; }
    int collecting() const { return collectingGems; }

private:
    void SetEating(bool eating);

    std::string flowerColor;
    Ref<SceneObject> gemsTarget;
    Ref<AnimatorGemComponent> animatorGemComponent;
    Ref<PredatoryFlowerOnLevelController> predatoryFlowerOnLevelController;
    int collectingGems = 0;
    bool crushCounted = false;
};
}
