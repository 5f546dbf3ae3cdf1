#pragma once

#include "board/components/ComponentsCoverController.h"
#include "core/util/ItemSelector.h"
#include "covers/base/Immovable.h"

namespace game
{
class SurpriseBoxGemComponent;
struct SurpriseBoxTileMap;

/// A present that hides an object of the level designer's choice until hits have unwrapped it.
class SurpriseBoxController final : public Immovable<ComponentsCoverController>
{
public:
    static constexpr const char* effectsKind = "SurpriseBoxEffects";

    std::string kind() const override { return "SurpriseBox"; }
    std::string namebaseName() const override { return "SurpriseBox"; }
    std::string spriteBundle() const override;
    std::string iconName() const override { return "surprise_box_icon"; }

    /// At semicolons and spaces, without quotes; empty entries stay.
    static std::vector<std::string> SplitParameters(const std::string& text);
    void InputParameters(const SurpriseBoxTileMap& record);

    bool Init(bool anyway = false, bool useLaunchAnimation = true) override;
    void SetMask() override;
    void Hint(bool /*isIncrease*/) override {}
    Routine CrushCoroutine(DestroyType type, std::optional<int> relatedMove) override;

    /// What it may hide when its cell is empty.
    std::vector<ChancedItem<std::string>> items;

private:
    static std::vector<int> InputChances(const SurpriseBoxTileMap& record);

    Ref<SurpriseBoxGemComponent> logicComponent;
};
}
