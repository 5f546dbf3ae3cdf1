#pragma once

#include "characters/appearance/BaseAppearance.h"

#include <map>
#include <optional>
#include <utility>

namespace engine
{
class AnimatorController;
}

namespace game
{
class CharacterScriptController;

/// Shows or hides a renderer of a figure, swaps its material, or rescales a part. Taken off, it gives back what it
/// changed, unless something else has changed that since.
class CharacterAppearanceItem final : public BaseAppearanceItem
{
public:
    static void Describe(Description<CharacterAppearanceItem>& d);

    void Apply(BaseAppearancesController& controller) override;
    void Revert(BaseAppearancesController& controller) override;

    bool changeRenderer = false;
    Ref<Renderer> renderer;
    bool shouldBeDisabled = false;
    /// Counts only while shouldBeDisabled is off.
    bool shouldBeEnabled = false;
    /// Counts only with changeRenderer.
    bool changeMaterial = false;
    AssetRef<Material> material;
    bool changeScale = false;
    Ref<SceneObject> transformForScale;
    Vec3 scale{1.0f};
    /// Parts of the figure's drawing shown or hidden while the costume is worn; taken off, they are as they were.
    std::map<std::string, bool> parts;

private:
    std::map<std::string, bool> partsBefore;
    /// What the figure had before the item was first put on; kept while it is worn.
    std::optional<bool> activeBefore;
    std::optional<AssetRef<Material>> materialBefore;
    std::optional<Vec3> scaleBefore;
};

/// A costume of a figure: its changes, an animator of its own, and whether it keeps the figure out of ambient scenes.
class CharacterAppearance final : public BaseAppearance
{
public:
    static void Describe(Description<CharacterAppearance>& d);

    void Apply(BaseAppearancesController& controller) override;
    void Revert(BaseAppearancesController& controller) override;

    bool disableBehaviours = false;
    bool disableOutFromCurrentMap = false;
    AssetRef<AnimatorController> overrideAnimator;
    std::vector<std::shared_ptr<CharacterAppearanceItem>> items;
    /// The animator that the override replaced.
    AssetRef<AnimatorController> savedDefaultAnimatorController;

private:
    /// The figure's two flags before the costume was first put on, given back when it comes off.
    std::optional<std::pair<bool, bool>> flagsBefore;
};

/// The costumes of a model figure.
class CharacterAppearancesController final : public BaseAppearancesController
{
public:
    static void Describe(Description<CharacterAppearancesController>& d);

    void OnCreate() override;
    std::vector<std::shared_ptr<BaseAppearance>> GetAppearances() override;
    /// The figure on the same object, looked up once.
    Ref<CharacterScriptController> GetController();

    std::vector<std::shared_ptr<CharacterAppearance>> appearances;
    Ref<CharacterScriptController> controller;
    /// A text of costumes by name, read when no costume is set here. Each holds the fields of a costume (its items with
    /// paths from the figure's object, its flags, "overrideAnimator") and may hold "parts", the short form of a first item
    /// that shows or hides parts of the drawing: {"Dusk": {"parts": {"Dusk": true}}}.
    std::string appearancesTable;
};

}
