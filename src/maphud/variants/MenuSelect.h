#pragma once

#include "core/Game.h"
#include "maphud/variants/InterfaceTouchReporter.h"
#include "ui/system/UIEntityBehavour.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game
{
class ChangingGroupController;
class ChangingObjectScriptController;
class ChangingVariant;
class ChangingVariants;
class LuaController;
class MouseCameraController;
class WindowSelectToggle;
enum class GameEvent;

/// One icon of the variant row.
class WindowSelectVariantItem final : public Component
{
public:
    static void Describe(Description<WindowSelectVariantItem>& d);
    void OnWake() override;
    void OnDestroy() override;

    /// The longest side of an icon in the row.
    static constexpr float iconSide = 150.0f;

    void SetValueChangedHandler(int index, std::function<void(int)> handler);
    void SetBackgroundActivate();
    void SetBackgroundDeactivate();
    void SetIcon(const AssetRef<Sprite>& sprite);
    /// A look that is still for sale wears its price; one that is the player's wears none.
    void SetPrice(std::optional<int> cost);

    Ref<Image> background;
    Ref<Image> foreground;
    AssetRef<Sprite> activateImagePref;
    AssetRef<Sprite> deactivateImagePref;
    Ref<WindowSelectToggle> foregroundToggle;
    Ref<SceneObject> priceTag;
    Ref<Text> priceText;

private:
    std::function<void(int)> onValueChangedHandler;
    int toggleIndex = 0;
};

/// The menu in which the player previews and picks a look of a changing object, with the objects linked to it. Renovation
/// shows the variants of a ruined spot; redecoration, of a renovated one, with names, and the looks still for sale with
/// their prices: choosing one of those hands the spot to the purchase window. A close by the system cancels the preview
/// first.
class MenuSelect : public InterfaceTouchReporter, public UIEntityBehavour
{
public:
    static void Describe(Description<MenuSelect>& d);

    static constexpr float baseTime = 0.2f;
    static constexpr float cameraSeconds = 0.85f;
    static constexpr int cameraZoomPercent = 85;
    /// How long a layered spot's change is given before the menu comes back.
    static constexpr float layerChangeSeconds = 3.0f;

    void OnWake() override;
    void OnUpdate() override;
    void OnDestroy() override;
    std::string prefabName() const override;
    std::vector<RoutineHandle> ActiveCoroutines() const override { return {currentAnimation}; }
    void Launch() override;
    void Hide() override {}
    void CloseBySystem() override;
    void CloseByUser() override {}
    virtual void AddToQueue(bool account);
    virtual void RemoveFromQueue(bool account);

    /// "" names the object by its scene name.
    void Launch(const Ref<ChangingObjectScriptController>& changingObject, const std::string& parentName, bool isActivated,
                const std::string& name, bool previewLink);
    /// Switches an open redecoration menu to another object; the chosen index and the previous look start over.
    void ChangePrefObject(const Ref<ChangingObjectScriptController>& changingObject, bool isActivated, const std::string& name);
    void OnChanged(int index);
    /// A spot of one layer a look, whose layers follow it through the menu.
    static bool IsLayered(const Ref<ChangingObjectScriptController>& changingObject);
    void Select();
    void Cancel();
    Routine CloseCoroutine();
    /// Appears once no other interface entity is open or on its way.
    Routine AwaitToAppear();
    /// Appears once the object's change has played: its group's animation, its own clip, its layer's or mask's change.
    Routine WaitAndAppearWindow();
    /// The appear animation has ended.
    bool appeared() const { return isAppear; }

    /// The variants that the row offers: those active for the object and, on a renovated one, those for sale.
    int ActualCount() const;
    /// The chosen variant's number in the full list.
    int FactNumber() const;
    /// "" when the object, its variants or the number is missing.
    static std::string GetCurrentVariant(const Ref<ChangingObjectScriptController>& link, int index);
    static std::string GetSelectedVariant(const Ref<ChangingObjectScriptController>& master,
                                          const Ref<ChangingObjectScriptController>& link);
    static std::string GetFirstVariant(const Ref<ChangingObjectScriptController>& link) { return GetCurrentVariant(link, 0); }
    Ref<WindowSelectVariantItem> GetPrevImage(int index) const;
    Ref<SceneObject> GetMainButton() const;
    void ActivateMainButton(bool active);
    static AssetRef<TextAsset> GetTextAsset(const std::string& mapName, const std::string& texturesFolder);

    const Ref<ChangingObjectScriptController>& changingObject() const { return master; }
    int currentNumber = 0;
    /// A tutorial waits for it to change.
    int countClicks = 0;
    /// Redecoration.
    bool showValueAndDescription = false;
    bool previewLink = false;

    // Set in the template.
    Ref<SceneObject> parent;
    AssetRef<Template> variantItemPref;
    Ref<RectTransform> variantItemsContainer;
    Ref<Component> variantItemsLayoutGroup;
    Ref<Component> variantItemsContentSizeFitter;
    Ref<RectTransform> mainWindow;
    Ref<RectTransform> descriptionTable;
    Ref<SceneObject> descriptionTableObject;
    Ref<CanvasGroup> magicFogBackgroundGroup;
    Ref<RectTransform> closeButtonRect;
    Ref<RectTransform> mainButtonRect;
    Ref<Text> descriptionText;
    /// The halo behind the chosen item, which follows it along the row.
    Ref<RectTransform> clipTransform;

private:
    std::string MapName() const;
    /// The name of the chosen variant among the offered ones.
    std::string ChosenVariant() const;
    /// In the row: the player's own, or for sale with a price while the spot is renovated.
    bool IsOffered(const ChangingVariant& variant) const;
    /// The chosen look when it is for sale and not yet the player's; none otherwise.
    const ChangingVariant* ChosenForSale() const;
    /// The menu steps aside for the purchase window, which previews the look and, once it is paid in coins, puts it on.
    void OfferChosenLook(const ChangingVariant& variant);
    Routine CloseForPurchase();
    /// A link's look for the chosen variant: the variant's own number in the link's list.
    std::string LinkVariant(const std::string& link) const;
    void BuildRow(int count);
    void LoadTextFiles(bool changeMasterObjectPref);
    void InitChangeObject(const AssetRef<ChangingVariants>& variants, bool changeMasterObjectPref);
    void InitEmptyChangeObject();
    void FocusCameraToObject(const Ref<ChangingObjectScriptController>& object);
    void SetDescriptionTable();
    void Lighting(bool on);
    /// The object and its links go back to their own looks.
    void CancelPreview(bool showAnimation);
    Routine AppearWindow();
    Routine DisappearForNextWindow(bool isDestroy, bool isNotBackNormalInterface);
    Routine DisappearCoroutine(bool isDestroy);

    Ref<CanvasGroup> panelGroup;
    Ref<ChangingObjectScriptController> master;
    Ref<ChangingGroupController> changingGroup;
    AssetRef<ChangingVariants> changingVariants;
    Ref<LuaController> lua;
    Ref<MouseCameraController> mainCamera;
    std::vector<std::string> links;
    std::vector<std::string> spritePaths;
    std::vector<Ref<WindowSelectVariantItem>> createdVariantItems;
    std::string invokeName;
    std::optional<std::string> previousVariantName;
    /// The character that casts the change; empty for none.
    std::string parentName;
    /// A select or cancel was accepted.
    bool useButton = false;
    bool isAppear = false;
    bool isDeletedFromQueue = true;
    float time = baseTime;
    RoutineHandle currentAnimation;
    RoutineHandle cameraMoveCoroutine;
    Vec3 baseScales[3]{Vec3(1.0f), Vec3(1.0f), Vec3(1.0f)};
    Vec2 closeButtonStartPosition{0.0f};
    Vec2 mainButtonStartPosition{0.0f};
};

/// The preview of an event's variants over the map: the camera flies to them and they show each variant in turn. A close by
/// the system cancels the preview first.
class MenuVariantsPreview : public InterfaceTouchReporter, public UIEntityBehavour
{
public:
    static void Describe(Description<MenuVariantsPreview>& d);
    void OnWake() override;
    /// The back key closes it.
    void OnUpdate() override;
    void OnDestroy() override;

    std::string prefabName() const override;
    std::vector<RoutineHandle> ActiveCoroutines() const override { return {currentAnimation}; }
    void Launch() override {}
    void Hide() override {}
    void CloseBySystem() override;
    void CloseByUser() override {}
    virtual void AddToQueue(bool /*account*/) { isDeletedFromQueue = false; }
    virtual void RemoveFromQueue(bool /*account*/) { isDeletedFromQueue = true; }

    void Launch(std::vector<AssetRef<ChangingVariants>> allVariants, GameEvent gameEvent);
    void Cancel();
    void CancelPreview();
    void PreviewVariant(const AssetRef<ChangingVariants>& variants,
                        const std::vector<Ref<ChangingObjectScriptController>>& objects);
    Routine CloseCoroutine();

    const std::vector<Ref<ChangingObjectScriptController>>& currentPreviewObjects() const { return previewObjects; }

    // Set in the template.
    Vec2 cameraPositionForPreview{0.0f};
    /// Percent of the camera's largest zoom.
    int cameraZoomForPreview = 0;
    Ref<SceneObject> parent;
    Ref<RectTransform> closeButtonRect;

private:
    Routine AppearWindow();

    Ref<CanvasGroup> panelGroup;
    GameEvent gameEvent{};
    std::vector<Ref<ChangingObjectScriptController>> previewObjects;
    Ref<LuaController> lua;
    Ref<MouseCameraController> mainCamera;
    bool useButton = false;
    bool isDeletedFromQueue = true;
    float time = MenuSelect::baseTime;
    Vec2 closeButtonStartPosition{0.0f};
    RoutineHandle currentAnimation;
    RoutineHandle cameraMoveCoroutine;
};

}
