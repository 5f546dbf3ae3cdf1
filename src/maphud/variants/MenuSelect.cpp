/*
 * Runs the menu that offers the looks of one changing object on the map, from opening to choice,
 * cancel or purchase. It reaches the objects through events named after the map, such as Preview,
 * Light, Select and Cancel, sent for the object and its links. showValueAndDescription splits two
 * uses: set, the player may cancel and sees priced looks; unset, the story asks for one of the
 * active looks. The row, spritePaths and currentNumber share one numbering, of offered looks,
 * which FactNumber turns into the full list's. An accepted button sets useButton, which shuts out
 * the others.
 */
#include "maphud/variants/MenuSelect.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "boot/loading/Controllers.h"
#include "core/services/EventManager.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/describe/Description.h"
#include "engine/describe/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "locale/LocaleController.h"
#include "map/LocationMapController.h"
#include "map/MouseCameraController.h"
#include "maphud/variants/WindowSelectToggle.h"
#include "objects/changing/ChangingObjectScriptController.h"
#include "objects/doors/DoorsController.h"
#include "objects/variants/ChangingVariants.h"
#include "services/UniversalAnalyticsController.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "story/LuaController.h"
#include "story/missions/MissionNode.h"
#include "ui/system/WindowManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game
{
namespace
{
// Cuts the comma-separated names, trims spaces and tabs and drops empty pieces: "a, b ,,c" gives
// a, b and c, and a blank text gives no links.
std::vector<std::string> SplitLinks(const std::string& text)
{
    std::vector<std::string> names;
    std::size_t start = 0;
    while (true)
    {
        const auto comma = text.find(',', start);
        std::string name = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const auto first = name.find_first_not_of(" \t");
        if (first != std::string::npos)
            names.push_back(name.substr(first, name.find_last_not_of(" \t") - first + 1));
        if (comma == std::string::npos)
            return names;
        start = comma + 1;
    }
}

/// The changing object of a link, found by its name.
Ref<ChangingObjectScriptController> LinkObject(const std::string& name)
{
    const auto object = FindObject(name);
    return object ? object->GetComponent<ChangingObjectScriptController>() : nullptr;
}

// OnlySelects lets the player pick among the looks but not close the menu: OnChanged asks with
// true, Select and Cancel with false. States not named here refuse both.
bool MenuAccepts(bool allowOnlySelects)
{
    switch (LocationMapController::blockInterface)
    {
    case BlockInterface::Free:
    case BlockInterface::OnlySelectMenu:
    case BlockInterface::OnlyApplySelect:
    case BlockInterface::OnlyChangeObjects:
        return true;
    case BlockInterface::OnlySelects:
        return allowOnlySelects;
    default:
        return false;
    }
}

void PlaySelectSound()
{
    if (SoundManager::instantiated())
        SoundManager::instance()->PlayWindowSelectSelect();
}

// The first quarter of a sine, quick at the start and slow at the end: half the length gives about
// 0.71. The callers' loops run while t is below the length, so the length is above zero here.
float Ease(float t, float length)
{
    return std::clamp(std::sin(t / length * 3.14159265f / 2.0f), 0.0f, 1.0f);
}

Vec2 Lerp(Vec2 from, Vec2 to, float e)
{
    return from + (to - from) * e;
}
}

void WindowSelectVariantItem::Describe(Description<WindowSelectVariantItem>& d)
{
    d.Field("background", &WindowSelectVariantItem::background);
    d.Field("foreground", &WindowSelectVariantItem::foreground);
    d.Field("activateImagePref", &WindowSelectVariantItem::activateImagePref);
    d.Field("deactivateImagePref", &WindowSelectVariantItem::deactivateImagePref);
    d.Field("foregroundToggle", &WindowSelectVariantItem::foregroundToggle);
    d.Field("priceTag", &WindowSelectVariantItem::priceTag);
    d.Field("priceText", &WindowSelectVariantItem::priceText);
}

void WindowSelectVariantItem::OnWake()
{
    if (foregroundToggle)
        foregroundToggle->onValueChanged.Add(Ref<Object>(this), [this](bool) {
            // The handler is given after the item is created, by BuildRow, so it may not be there
            // yet. It is called for a toggle going off as well as on, with the index alone.
            if (onValueChangedHandler)
                onValueChangedHandler(toggleIndex);
        });
}

void WindowSelectVariantItem::OnDestroy()
{
    if (foregroundToggle)
        foregroundToggle->onValueChanged.Remove(Ref<Object>(this));
}

// The index is the item's place in the row, handed back at a change; BuildRow does not renumber
// the items it keeps.
void WindowSelectVariantItem::SetValueChangedHandler(int index, std::function<void(int)> handler)
{
    toggleIndex = index;
    onValueChangedHandler = std::move(handler);
}

void WindowSelectVariantItem::SetBackgroundActivate()
{
    if (!background)
        return;
    background->sprite = activateImagePref;
    background->SetNativeSize();
}

void WindowSelectVariantItem::SetBackgroundDeactivate()
{
    if (!background)
        return;
    background->sprite = deactivateImagePref;
    background->SetNativeSize();
}

void WindowSelectVariantItem::SetIcon(const AssetRef<Sprite>& sprite)
{
    if (!foreground)
        return;
    foreground->sprite = sprite;
    // Back to the picture's own size first, or the scaling below would start from what the
    // previous icon was cut to.
    foreground->SetNativeSize();
    // A drawing bigger than the item is shown within it.
    if (const auto rect = foreground->GetComponent<RectTransform>())
    {
        const Vec2 size = rect->size();
        const float longest = std::max(size.x, size.y);
        // Both sides shrink by one factor, which keeps the proportions: with an iconSide of 100, a
        // picture of 200 by 150 becomes 100 by 75. Smaller pictures are not enlarged.
        if (longest > iconSide)
            rect->SetSize(size * (iconSide / longest));
    }
}

void WindowSelectVariantItem::SetPrice(std::optional<int> cost)
{
    if (priceTag)
        priceTag->SetActive(cost.has_value());
    if (priceText && cost)
        priceText->text = std::to_string(*cost);
}

void MenuSelect::Describe(Description<MenuSelect>& d)
{
    using Self = MenuSelect;
    d.Field("parent", &Self::parent);
    d.Field("variantItemPref", &Self::variantItemPref);
    d.Field("variantItemsContainer", &Self::variantItemsContainer);
    d.Field("mainWindow", &Self::mainWindow);
    d.Field("descriptionTable", &Self::descriptionTable);
    d.Field("descriptionTableObject", &Self::descriptionTableObject);
    d.Field("magicFogBackgroundGroup", &Self::magicFogBackgroundGroup);
    d.Field("closeButtonRect", &Self::closeButtonRect);
    d.Field("mainButtonRect", &Self::mainButtonRect);
    d.Field("descriptionText", &Self::descriptionText);
    d.Field("clipTransform", &Self::clipTransform);
    d.Operation("Select", &Self::Select);
    d.Operation("Cancel", &Self::Cancel);
}

// The parent's name is preferred when there is one. The mark of a copy and the spaces are taken
// out: "Window Select(Clone)" gives "WindowSelect".
std::string MenuSelect::prefabName() const
{
    std::string name = parent ? parent->Name() : Owner().Name();
    if (const auto clone = name.find("(Clone)"); clone != std::string::npos)
        name.erase(clone, 7);
    std::erase(name, ' ');
    return name;
}

void MenuSelect::OnWake()
{
    panelGroup = GetComponent<CanvasGroup>();
    // The resting places and scales are taken before anything moves; both animations are built
    // from them, and AppearWindow ends by restoring them.
    if (closeButtonRect)
        closeButtonStartPosition = closeButtonRect->anchoredPosition();
    if (mainButtonRect)
        mainButtonStartPosition = mainButtonRect->anchoredPosition();
    if (panelGroup)
        panelGroup->alpha = 0;
    const Ref<MenuSelect> self = this;
    if (const auto close = Owner().Find("Close"))
        if (const auto button = close->GetComponentInChildren<Button>())
            button->onClick.Add(self, [self] { self->Cancel(); });
    if (const auto select = Owner().Find("Button"))
        if (const auto button = select->GetComponentInChildren<Button>())
            button->onClick.Add(self, [self] { self->Select(); });
    if (mainWindow)
        baseScales[0] = mainWindow->Owner().LocalScale();
    if (mainButtonRect)
        baseScales[1] = mainButtonRect->Owner().LocalScale();
    if (closeButtonRect)
        baseScales[2] = closeButtonRect->Owner().LocalScale();
    lua = Controllers::lua;
    mainCamera = Controllers::cameraController;
}

void MenuSelect::OnUpdate()
{
    // Escape cancels in the player's mode alone; a look that the story asks for stays on offer.
    if (showValueAndDescription && Input::GetKeyUp(KeyCode::Escape))
        Cancel();
}

void MenuSelect::OnDestroy()
{
    // Covers a menu destroyed without RemoveFromQueue, whose slot would otherwise stay taken. The
    // flag keeps the slot from being given up twice.
    if (!isDeletedFromQueue)
        if (const auto windows = WindowManager::instance())
            windows->RemoveSelectMenu();
}

void MenuSelect::AddToQueue(bool /*account*/)
{
    isDeletedFromQueue = false;
    if (const auto windows = WindowManager::instance())
        windows->AddSelectMenu(Ref<UIEntityBehavour>(this));
}

void MenuSelect::RemoveFromQueue(bool /*account*/)
{
    isDeletedFromQueue = true;
    if (const auto windows = WindowManager::instance())
        windows->RemoveSelectMenu();
}

std::string MenuSelect::MapName() const
{
    return master ? master->currentMapName : "";
}

std::string MenuSelect::ChosenVariant() const
{
    // An empty name stands for no look, when the number is outside the row.
    return currentNumber >= 0 && currentNumber < static_cast<int>(spritePaths.size()) ? spritePaths[currentNumber] : "";
}

// An inactive look priced at 50 is thus offered to the player but not in the story's mode; one
// priced at 0 is offered in neither until it is active.
bool MenuSelect::IsOffered(const ChangingVariant& variant) const
{
    // A ruined spot is renovated by the story with what it holds already; a look is sold only for a spot once renovated.
    return master && (variant.IsActive(*master) || (showValueAndDescription && variant.Cost > 0));
}

// Null means that Select may put the look on at once. The pointer leads into changingVariants, so
// it holds only as long as that list does.
const ChangingVariant* MenuSelect::ChosenForSale() const
{
    if (!showValueAndDescription || !master || !changingVariants)
        return nullptr;
    const int fact = FactNumber();
    if (fact < 0 || fact >= static_cast<int>(changingVariants->Variants.size()))
        return nullptr;
    const ChangingVariant& variant = changingVariants->Variants[fact];
    return variant.IsActive(*master) ? nullptr : &variant;
}

void MenuSelect::Launch(const Ref<ChangingObjectScriptController>& changingObject, const std::string& parentName,
                        bool isActivated, const std::string& name, bool previewLink)
{
    // The layers of a layered spot are one spot to the player: each holds one look, so all of them see what the menu
    // shows, and all of them take the choice.
    this->previewLink = previewLink || IsLayered(changingObject);
    master = changingObject;
    showValueAndDescription = isActivated;
    this->parentName = parentName;
    invokeName = name.empty() && changingObject ? changingObject->Owner().Name() : name;
    Launch();
}

void MenuSelect::Launch()
{
    if (!master)
    {
        currentAnimation = StartCoroutine(CloseCoroutine());
        return;
    }
    AddToQueue(true);
    if (const auto windows = WindowManager::instance())
        windows->RemoveFromHidedEntities(Ref<UIEntityBehavour>(this));
    LocaleController::instance().InitAllLabels(OwnerRef());
    // The group is taken in the story's mode only; CloseCoroutine plays it once the menu is gone.
    if (!showValueAndDescription)
        changingGroup = master->changingGroup;
    changingVariants = master->ChangingVariants;
    // The row needs the list and the mode, both set by now, and LoadTextFiles needs the row to put
    // icons and prices on.
    BuildRow(ActualCount());
    LoadTextFiles(false);
    if (descriptionTableObject)
        descriptionTableObject->SetActive(showValueAndDescription);
    if (closeButtonRect)
        closeButtonRect->Owner().SetActive(showValueAndDescription);
    // In the player's mode InitChangeObject has just moved the number to the look the object
    // wears, if that one is offered.
    if (!showValueAndDescription)
        currentNumber = 0;
    if (showValueAndDescription)
        FocusCameraToObject(master);
    links.clear();
    // Links stay empty in the story's mode unless they are previewed, and the loops over them then
    // do nothing.
    if (showValueAndDescription || previewLink)
        links = SplitLinks(master->links);
    const std::string mapName = MapName();
    EventManager::Invoke(mapName + "Preview", std::vector<std::any>{invokeName, ChosenVariant(), !showValueAndDescription});
    if (showValueAndDescription || previewLink)
        for (const std::string& link : links)
            EventManager::Invoke(mapName + "Preview",
                                 std::vector<std::any>{link, GetCurrentVariant(LinkObject(link), currentNumber),
                                                       !showValueAndDescription, previewLink});
    currentAnimation = StartCoroutine(AppearWindow());
}

// Brings the row to the wanted length and keeps what fits: from 5 items to 3 it drops places 4 and
// 3 from the back, so the items left keep the indices given to their handlers.
void MenuSelect::BuildRow(int count)
{
    for (int index = static_cast<int>(createdVariantItems.size()); index < count; ++index)
    {
        if (!variantItemPref || !variantItemsContainer)
            break;
        const auto copy = Instantiate(variantItemPref->Get<SceneObject>(), variantItemsContainer->OwnerRef());
        const auto item = copy->GetComponent<WindowSelectVariantItem>();
        if (!item)
            break;
        const Ref<MenuSelect> self = this;
        item->SetValueChangedHandler(index, [self](int changed) {
            if (self)
                self->OnChanged(changed);
        });
        createdVariantItems.push_back(item);
    }
    while (static_cast<int>(createdVariantItems.size()) > count)
    {
        if (createdVariantItems.back())
            DestroyImmediate(createdVariantItems.back()->OwnerRef());
        createdVariantItems.pop_back();
    }
}

// True comes from ChangePrefObject, when an open menu turns to another object: the new look is
// highlighted here. At launch AppearWindow does that.
void MenuSelect::LoadTextFiles(bool changeMasterObjectPref)
{
    if (changingVariants)
        InitChangeObject(changingVariants, changeMasterObjectPref);
    else
        InitEmptyChangeObject();
    if (changeMasterObjectPref)
    {
        if (const auto item = GetPrevImage(currentNumber))
            item->SetBackgroundActivate();
        links.clear();
    }
}

// Fills in names, icons and prices for the offered looks. i counts those alone, so with A, B, C
// and B not offered, C gets place 1 both in spritePaths and in the row.
void MenuSelect::InitChangeObject(const AssetRef<ChangingVariants>& variants, bool changeMasterObjectPref)
{
    changingVariants = variants;
    spritePaths.clear();
    int i = 0;
    for (const ChangingVariant& variant : variants->Variants)
    {
        if (!IsOffered(variant))
            continue;
        spritePaths.push_back(variant.VariantName);
        if (const auto item = GetPrevImage(i))
        {
            item->SetIcon(variant.GetIcon());
            item->SetPrice(variant.IsActive(*master) ? std::nullopt : std::optional<int>(variant.Cost));
            if (changeMasterObjectPref)
                item->SetBackgroundDeactivate();
        }
        // The menu opens on the look the object wears; if that one is not offered, currentNumber
        // keeps its value.
        if (showValueAndDescription && master->textureName == variant.VariantName)
        {
            currentNumber = i;
            previousVariantName = master->textureName;
        }
        ++i;
    }
}

// An object without a list of looks gets three fixed names, and the items show the sprite it has
// now. The three blank variants make changingVariants non-null, so later calls find a list of
// matching length.
void MenuSelect::InitEmptyChangeObject()
{
    spritePaths = {"white", "red", "blue"};
    auto empty = std::make_shared<ChangingVariants>();
    empty->Variants.resize(3);
    changingVariants = empty;
    BuildRow(3);
    const AssetRef<Sprite> shown = master && master->sprite ? master->sprite->sprite : nullptr;
    for (const auto& item : createdVariantItems)
        if (item)
            item->SetIcon(shown);
    currentNumber = 0;
}

int MenuSelect::ActualCount() const
{
    // No list gives 3, the length InitEmptyChangeObject builds; a list without an object gives 0,
    // as IsOffered needs the object.
    if (!changingVariants || !master)
        return changingVariants ? 0 : 3;
    return static_cast<int>(
        std::ranges::count_if(changingVariants->Variants, [this](const ChangingVariant& variant) { return IsOffered(variant); }));
}

// Turns the row's number into the full list's by counting offered looks: with A, B, C and B not
// offered, number 1 gives 2. If no look matches, the number comes back unchanged, so callers check
// the range.
int MenuSelect::FactNumber() const
{
    if (!changingVariants || !master)
        return currentNumber;
    int active = -1;
    for (int i = 0; i < static_cast<int>(changingVariants->Variants.size()); ++i)
        if (IsOffered(changingVariants->Variants[i]) && ++active == currentNumber)
            return i;
    return currentNumber;
}

std::string MenuSelect::GetCurrentVariant(const Ref<ChangingObjectScriptController>& link, int index)
{
    // The number is the variant's own in the link's full list, checked: a shorter list gives no look.
    if (!link || !link->ChangingVariants)
        return "";
    const auto& variants = link->ChangingVariants->Variants;
    return index >= 0 && index < static_cast<int>(variants.size()) ? variants[index].VariantName : "";
}

// Goes from the look a link wears to the master's look at the same place in its list: a link in
// its third look gives the name of the master's third. A look missing from the link's list gives
// no name.
std::string MenuSelect::GetSelectedVariant(const Ref<ChangingObjectScriptController>& master,
                                           const Ref<ChangingObjectScriptController>& link)
{
    if (!master || !link || !master->ChangingVariants || !link->ChangingVariants)
        return "";
    int index = 0;
    if (!link->ChangingVariants->TryGetVariantIndex(link->textureName.value_or(""), index))
        return "";
    return GetCurrentVariant(master, index);
}

// The full number is used, not the row's: the lists of object and link are matched place by place,
// while the row may skip looks.
std::string MenuSelect::LinkVariant(const std::string& link) const
{
    return GetCurrentVariant(LinkObject(link), FactNumber());
}

Ref<WindowSelectVariantItem> MenuSelect::GetPrevImage(int index) const
{
    return index >= 0 && index < static_cast<int>(createdVariantItems.size()) ? createdVariantItems[index] : nullptr;
}

Ref<SceneObject> MenuSelect::GetMainButton() const
{
    return Owner().Find("Button");
}

void MenuSelect::ActivateMainButton(bool active)
{
    if (const auto button = GetMainButton())
        if (const auto control = button->GetComponentInChildren<Button>())
            control->interactable = active;
}

AssetRef<TextAsset> MenuSelect::GetTextAsset(const std::string& mapName, const std::string& texturesFolder)
{
    return AssetBundlesManager::instance()->LoadResource<TextAsset>(Bundles::Data::Other::GetLocaleBundle(),
                                                                    mapName + "_" + texturesFolder);
}

void MenuSelect::FocusCameraToObject(const Ref<ChangingObjectScriptController>& object)
{
    if (!object || !mainCamera)
        return;
    // Two moves at once would pull the camera both ways, so the earlier one is stopped.
    if (cameraMoveCoroutine)
        cameraMoveCoroutine.Stop();
    const Vec3 point = object->cameraTarget ? object->cameraTarget->Position() : object->Owner().Position();
    cameraMoveCoroutine = mainCamera->StartCoroutine(mainCamera->MoveAndZoomToPoint(cameraSeconds, cameraZoomPercent, point));
}

void MenuSelect::SetDescriptionTable()
{
    const auto item = GetPrevImage(currentNumber);
    if (clipTransform && item)
    {
        const auto itemRect = item->GetComponent<RectTransform>();
        const Vec3 at = itemRect ? itemRect->Owner().Position() : item->Owner().Position();
        // Behind the row: the glow rings the chosen look's round and leaves its picture clear.
        clipTransform->Owner().SetAsFirstSibling();
        clipTransform->Owner().SetPosition(Vec3(at.x, clipTransform->Owner().Position().y, clipTransform->Owner().Position().z));
    }
    if (!showValueAndDescription)
        return;
    if (descriptionText && changingVariants)
    {
        const int fact = FactNumber();
        if (fact >= 0 && fact < static_cast<int>(changingVariants->Variants.size()))
            descriptionText->text = LocaleController::instance().GetVariantName(changingVariants->Variants[fact].Tag);
    }
    if (descriptionTable && item)
    {
        const Vec3 at = item->Owner().Position();
        descriptionTable->Owner().SetPosition(
            Vec3(at.x, descriptionTable->Owner().Position().y, descriptionTable->Owner().Position().z));
        // Over the last look the name would run under the cross at the row's corner: it stops short of the cross.
        if (closeButtonRect && closeButtonRect->Owner().Parent() == descriptionTable->Owner().Parent())
        {
            // The name may come no nearer to the cross than half their widths together: a cross at
            // 400 and 60 wide and a name 200 wide give 400 - 130 = 270, and a name at 300 is moved
            // back to 270. The cross's resting place is used, because AppearWindow may still be
            // moving it. The two anchored positions are compared directly, hence the test for a
            // common parent.
            const float furthest = closeButtonStartPosition.x - (closeButtonRect->size().x + descriptionTable->size().x) / 2;
            const Vec2 place = descriptionTable->anchoredPosition();
            if (place.x > furthest)
                descriptionTable->SetAnchoredPosition(Vec2(furthest, place.y));
        }
        descriptionTable->Owner().SetAsLastSibling();
    }
}

// Switches the light of the object and, where they are shown, of its links. It speaks for the
// current number, object and links, so callers turn it off before they change any of these and on
// again after.
void MenuSelect::Lighting(bool on)
{
    if (!master)
        return;
    const std::string mapName = MapName();
    if (showValueAndDescription || previewLink)
    {
        std::vector<std::string> variants;
        for (const std::string& link : links)
            variants.push_back(LinkVariant(link));
        for (std::size_t i = 0; i < links.size(); ++i)
            EventManager::Invoke(mapName + "Light", std::vector<std::any>{links[i], variants[i], on});
    }
    EventManager::Invoke(mapName + "Light", std::vector<std::any>{invokeName, ChosenVariant(), on});
}

void MenuSelect::OnChanged(int index)
{
    if (!MenuAccepts(true))
        return;
    ++countClicks;
    PlaySelectSound();
    // A tap on the look already chosen is counted and heard, but sends nothing to the map.
    if (index == currentNumber)
        return;
    // The old look's light goes out while currentNumber still names it.
    Lighting(false);
    currentNumber = index;
    for (const auto& item : createdVariantItems)
        if (item)
            item->SetBackgroundDeactivate();
    if (const auto item = GetPrevImage(currentNumber))
        item->SetBackgroundActivate();
    SetDescriptionTable();
    if (!master)
        return;
    const std::string mapName = MapName();
    EventManager::Invoke(mapName + "Preview", std::vector<std::any>{invokeName, ChosenVariant(), !showValueAndDescription});
    // In the player's mode a link shows its own look of the same full number; links previewed for
    // the story get the object's look by its name.
    if (showValueAndDescription)
    {
        FocusCameraToObject(master);
        for (const std::string& link : links)
            EventManager::Invoke(mapName + "Preview", std::vector<std::any>{link, LinkVariant(link), false});
    }
    else if (previewLink)
        for (const std::string& link : links)
            EventManager::Invoke(mapName + "Preview", std::vector<std::any>{link, ChosenVariant(), true, previewLink});
    Lighting(true);
}

// Turns an open menu to another object without closing it: the old preview is cancelled, the
// fields are replaced, and the new object is previewed.
void MenuSelect::ChangePrefObject(const Ref<ChangingObjectScriptController>& changingObject, bool isActivated,
                                  const std::string& name)
{
    if (!changingObject)
        return;
    const std::string tapped = changingObject->Owner().Name();
    // The object itself, one of the same name or a linked one belongs to the spot already shown,
    // so the preview stays as it is and the camera goes to the tapped part.
    if (changingObject == master || (master && tapped == master->Owner().Name()) || std::ranges::count(links, tapped) > 0)
    {
        master = changingObject;
        FocusCameraToObject(changingObject);
        return;
    }
    // Read while master is still the old object: its events must go to its own map.
    const std::string oldMap = MapName();
    Lighting(false);
    EventManager::Invoke(oldMap + "Cancel", std::vector<std::any>{invokeName, false});
    for (const std::string& link : links)
        EventManager::Invoke(oldMap + "Cancel", std::vector<std::any>{link, false});
    showValueAndDescription = isActivated;
    master = changingObject;
    // The new object's own chosen look, found again; nothing of the old one's carries over.
    currentNumber = 0;
    previousVariantName.reset();
    changingVariants = master->ChangingVariants;
    BuildRow(ActualCount());
    LoadTextFiles(true);
    invokeName = name.empty() ? tapped : name;
    SetDescriptionTable();
    FocusCameraToObject(master);
    // Read again, since LoadTextFiles emptied the list; the story's mode leaves it empty.
    if (showValueAndDescription)
        links = SplitLinks(master->links);
    const std::string mapName = MapName();
    EventManager::Invoke(mapName + "Preview", std::vector<std::any>{invokeName, ChosenVariant(), !showValueAndDescription});
    if (showValueAndDescription)
        for (const std::string& link : links)
            EventManager::Invoke(mapName + "Preview",
                                 std::vector<std::any>{link, LinkVariant(link), !showValueAndDescription, previewLink});
    Lighting(true);
}

bool MenuSelect::IsLayered(const Ref<ChangingObjectScriptController>& changingObject)
{
    return changingObject && changingObject->changeAnimationType == ChangeAnimationType::Layer;
}

void MenuSelect::Select()
{
    // One outcome for a menu: once a button is accepted, later presses do nothing while it closes.
    if (useButton || !MenuAccepts(false))
        return;
    // A look not yet bought is handed to the purchase window, and nothing is put on here.
    if (const ChangingVariant* forSale = ChosenForSale())
    {
        OfferChosenLook(*forSale);
        return;
    }
    useButton = true;
    const std::string mapName = MapName();
    if (showValueAndDescription)
    {
        if (const std::string previous = master ? master->textureName.value_or("") : ""; previous != ChosenVariant())
            UniversalAnalyticsController::instance().LocationChangeObjectSelect(invokeName, previous, ChosenVariant());
        EventManager::Invoke(mapName + "Select", std::vector<std::any>{invokeName, ChosenVariant(), false});
        for (const std::string& link : links)
            EventManager::Invoke(mapName + "Select", std::vector<std::any>{link, LinkVariant(link), false});
        // The choice is sent to the objects first, then the location is marked as changed and
        // saved. The story's branch below asks for no save itself.
        GameState::ChangeLocation(mapName);
        GameState::SaveLocation(mapName);
        GameState::SaveAsync();
    }
    else
    {
        // A look chosen in the middle of a task is reported with the task, by its place in the menu.
        if (const auto& mission = PlayingData::instance().playingMission)
            UniversalAnalyticsController::instance().SelectItemInMission(mission->nameForAnalytics(), currentNumber + 1);
        if (!parentName.empty())
            EventManager::Invoke("PlayAnimation", std::vector<std::any>{9, parentName, std::string("FinishCast")});
        GameState::ChangeLocation(mapName);
        EventManager::Invoke(mapName + "Select", std::vector<std::any>{invokeName, ChosenVariant(), true});
        // The choice is also recorded as a global variable, look first: red on an object named
        // Bench gives red_Bench.
        if (master)
            GameState::SetGlobalVariable(ChosenVariant() + "_" + master->Owner().Name(), true);
        // Layers take the chosen look by its name, as they are one spot; links that were only
        // previewed are sent a cancel instead.
        if (IsLayered(master))
            for (const std::string& link : links)
                EventManager::Invoke(mapName + "Select", std::vector<std::any>{link, ChosenVariant(), true});
        else if (previewLink)
            for (const std::string& link : links)
                EventManager::Invoke(mapName + "Cancel", std::vector<std::any>{link, false, true});
    }
    PlaySelectSound();
    currentAnimation = StartCoroutine(CloseCoroutine());
}

// Closes the menu without cancelling the preview and opens the purchase window. The spot, the
// names and the looks are copied first, since putOn may run when the menu is already destroyed.
void MenuSelect::OfferChosenLook(const ChangingVariant& variant)
{
    useButton = true;
    PlaySelectSound();
    const Ref<ChangingObjectScriptController> spot = master;
    const std::string mapName = MapName();
    const std::string name = invokeName;
    const std::string look = variant.VariantName;
    std::vector<std::pair<std::string, std::string>> linkLooks;
    for (const std::string& link : links)
        linkLooks.emplace_back(link, LinkVariant(link));
    // The window takes the preview over: the spot keeps showing the look, and its cancel gives the spot back its own.
    const bool canBuy = PlayingData::instance().coins() >= variant.Cost;
    // Pays, then puts the look on the spot and its links in the order Select uses: events first,
    // then the location.
    const auto putOn = [mapName, name, look, linkLooks](int paid) {
        // Spent in the same save that records the purchase, which the window writes once this returns.
        PlayingData::instance().SpendCoins(paid, true);
        EventManager::Invoke(mapName + "Select", std::vector<std::any>{name, look, false});
        for (const auto& [link, linkLook] : linkLooks)
            EventManager::Invoke(mapName + "Select", std::vector<std::any>{link, linkLook, false});
        GameState::ChangeLocation(mapName);
        GameState::SaveLocation(mapName);
    };
    currentAnimation = StartCoroutine(CloseForPurchase());
    // canBuy holds from the exact price on: 50 coins are enough for a look that costs 50.
    if (const auto windows = WindowManager::instance())
        windows->LaunchBuyDecorAsync(spot, variant, canBuy, putOn, {});
}

// Unlike CloseCoroutine it plays no group and keeps the map's buttons away, as another window
// follows.
Routine MenuSelect::CloseForPurchase()
{
    Lighting(false);
    if (const auto windows = WindowManager::instance())
        windows->SetIsTouchInsideUI(false, Ref<Component>(this));
    co_await DisappearForNextWindow(true, true);
}

void MenuSelect::Cancel()
{
    if (useButton || !MenuAccepts(false))
        return;
    useButton = true;
    UniversalAnalyticsController::instance().LocationChangeObjectCancel(invokeName,
                                                                        master ? master->textureName.value_or("") : "");
    CancelPreview(true);
    if (SoundManager::instantiated())
        SoundManager::instance()->PlayButtonClick();
    currentAnimation = StartCoroutine(CloseCoroutine());
}

// Ends the preview of the object and of its links under the names they were previewed with, so it
// has to run before invokeName or links change.
void MenuSelect::CancelPreview(bool showAnimation)
{
    const std::string mapName = MapName();
    EventManager::Invoke(mapName + "Cancel", std::vector<std::any>{invokeName, showAnimation});
    for (const std::string& link : links)
        EventManager::Invoke(mapName + "Cancel", std::vector<std::any>{link, showAnimation});
}

void MenuSelect::CloseBySystem()
{
    // A close that no choice made takes the previewed, perhaps unbought, look off the map first.
    if (!useButton)
    {
        // Set here, it stops a button pressed during the close from sending a second outcome. If a
        // button came first, its choice stands and no cancel is sent.
        useButton = true;
        CancelPreview(true);
    }
    currentAnimation = StartCoroutine(CloseCoroutine());
}

Routine MenuSelect::AppearWindow()
{
    Lighting(true);
    if (panelGroup)
        panelGroup->alpha = 0;
    const auto& map = Controllers::locationMap();
    // The map's buttons are taken away when the script has ended; DisappearForNextWindow brings
    // them back under the same test, unless a purchase follows.
    if (map && lua && lua->isEnded())
        map->StartCoroutine(map->DisappearButtonInterface(true, true));
    if (!showValueAndDescription && mainCamera)
        mainCamera->Block();
    // MenuAccepts takes this state, so the menu's own buttons work; it goes back to Free when the
    // menu is destroyed.
    LocationMapController::blockInterface = BlockInterface::OnlySelectMenu;
    if (SoundManager::instantiated())
        SoundManager::instance()->PlayWindowSelectOpen();
    // Five scales make four steps: 0 to 1.1, back to 0.99, to 1.005 and to 1, a swing that dies
    // away. With the times below, the steps add up to 2.25 times time.
    const std::vector<float> scales{0.0f, 1.1f, 0.99f, 1.005f, 1.0f};
    const std::vector<Vec2> closePoints{Vec2(0, -300), closeButtonStartPosition - Vec2(0, 25), closeButtonStartPosition};
    const std::vector<Vec2> mainPoints{Vec2(0, -300), mainButtonStartPosition + Vec2(0, 25), mainButtonStartPosition};
    const std::vector<float> times{time, time / 2, time / 2, time / 4};
    co_await NextFrame();
    // Runs a frame late because it reads the items' positions, which a newly built row may not
    // have before it is laid out.
    SetDescriptionTable();
    if (const auto item = GetPrevImage(currentNumber))
        item->SetBackgroundActivate();
    for (std::size_t i = 0; i < times.size(); ++i)
    {
        for (float t = 0; t < times[i]; t += Time::Delta())
        {
            const float e = Ease(t, times[i]);
            if (mainWindow)
                mainWindow->Owner().SetLocalScale(baseScales[0] * (scales[i] + (scales[i + 1] - scales[i]) * e));
            // The buttons have three points, so they move in the first two steps; a third would
            // read past the list.
            if (i < 2)
            {
                if (closeButtonRect)
                    closeButtonRect->SetAnchoredPosition(Lerp(closePoints[i], closePoints[i + 1], e));
                if (mainButtonRect)
                    mainButtonRect->SetAnchoredPosition(Lerp(mainPoints[i], mainPoints[i + 1], e));
            }
            if (i == 0)
            {
                if (magicFogBackgroundGroup)
                    magicFogBackgroundGroup->alpha = t / times[0];
                if (panelGroup)
                    panelGroup->alpha = 0.5f + 0.5f * e;
            }
            co_await NextFrame();
        }
        if (i == 0)
        {
            if (magicFogBackgroundGroup)
                magicFogBackgroundGroup->alpha = 1;
            if (panelGroup)
                panelGroup->alpha = 1;
        }
    }
    // A loop ends before t reaches the full time, so the resting values are set outright.
    if (mainWindow)
        mainWindow->Owner().SetLocalScale(baseScales[0]);
    if (mainButtonRect)
    {
        mainButtonRect->Owner().SetLocalScale(baseScales[1]);
        mainButtonRect->SetAnchoredPosition(mainButtonStartPosition);
    }
    if (closeButtonRect)
    {
        closeButtonRect->Owner().SetLocalScale(baseScales[2]);
        closeButtonRect->SetAnchoredPosition(closeButtonStartPosition);
    }
    if (panelGroup)
        panelGroup->alpha = 1;
    isAppear = true;
}

Routine MenuSelect::AwaitToAppear()
{
    co_await NextFrame();
    // The menu's own slot does not count: it waits for the others.
    const Ref<MenuSelect> self = this;
    co_await Until([self] {
        const auto windows = WindowManager::instance();
        if (!windows)
            return true;
        if (windows->isLoadingUiEntity)
            return false;
        // The select slot is passed over when it holds this very menu; held by another menu, it
        // counts as an open window.
        for (const auto& [kind, opened] : windows->GetOpenedTypes())
            if (opened && !(kind == UIEntityKind::SelectMenu && windows->selectWindow == Ref<UIEntityBehavour>(self.Get())))
                return false;
        return true;
    });
    currentAnimation = StartCoroutine(AppearWindow());
}

Routine MenuSelect::WaitAndAppearWindow()
{
    if (const Ref<ChangingGroupController> group = changingGroup)
    {
        // The group's animation plays whole, even when another member's change started it already.
        const float started = Time::Now();
        const RoutineHandle play = group->StartCoroutine(group->Play());
        co_await play;
        const auto clip = group && group->animation() ? group->animation()->GetClip(group->animationName) : nullptr;
        // Play may return early when another member had started the clip: with a clip of 2 seconds
        // and a return after 0.5, another 1.5 are waited.
        if (const float left = clip ? clip->length - (Time::Now() - started) : 0.0f; left > 0.0f)
            co_await Seconds(left);
    }
    // Held in a local, so that the waits below keep to one object even if master is replaced
    // meanwhile.
    const Ref<ChangingObjectScriptController> object = master;
    if (object && object->changeAnimationType == ChangeAnimationType::Layer)
        co_await Seconds(layerChangeSeconds);
    if (object && object->animation && object->animation->clip)
        co_await Seconds(object->animation->clip->length);
    // For these two kinds the wait ends when the object's type turns to None or
    // NoneWithLoadEffect; an object that is gone ends it as well.
    if (object &&
        (object->changeAnimationType == ChangeAnimationType::Mask || object->changeAnimationType == ChangeAnimationType::Load))
        co_await Until([object] {
            return !object || object->changeAnimationType == ChangeAnimationType::None ||
                   object->changeAnimationType == ChangeAnimationType::NoneWithLoadEffect;
        });
    co_await Until([object] { return !object || !object->isRun; });
    currentAnimation = StartCoroutine(AppearWindow());
}

Routine MenuSelect::DisappearForNextWindow(bool isDestroy, bool isNotBackNormalInterface)
{
    // Nearly the appearance in reverse: a swell to 1.1 in half the time, then down to 0, with the
    // buttons shifted by 25 before they go to the point below.
    const std::vector<float> times{time / 2, time};
    const std::vector<float> scales{1.0f, 1.1f, 0.0f};
    const std::vector<Vec2> closePoints{closeButtonStartPosition, closeButtonStartPosition - Vec2(0, 25), Vec2(0, -300)};
    const std::vector<Vec2> mainPoints{mainButtonStartPosition, mainButtonStartPosition + Vec2(0, 25), Vec2(0, -300)};
    if (SoundManager::instantiated())
        SoundManager::instance()->PlayWindowOpenClose();
    for (std::size_t i = 0; i < times.size(); ++i)
        for (float t = 0; t < times[i]; t += Time::Delta())
        {
            const float e = Ease(t, times[i]);
            if (mainWindow)
                mainWindow->Owner().SetLocalScale(baseScales[0] * (scales[i] + (scales[i + 1] - scales[i]) * e));
            if (closeButtonRect)
                closeButtonRect->SetAnchoredPosition(Lerp(closePoints[i], closePoints[i + 1], e));
            if (mainButtonRect)
                mainButtonRect->SetAnchoredPosition(Lerp(mainPoints[i], mainPoints[i + 1], e));
            if (i == 1 && panelGroup)
                panelGroup->alpha = 1 - e;
            if (i == 0 && magicFogBackgroundGroup)
                magicFogBackgroundGroup->alpha = 1 - t / times[0];
            co_await NextFrame();
        }
    if (panelGroup)
        panelGroup->alpha = 0;
    if (magicFogBackgroundGroup)
        magicFogBackgroundGroup->alpha = 0;
    if (!showValueAndDescription && mainCamera)
        mainCamera->Unblock();
    const auto& map = Controllers::locationMap();
    // A purchase passes true here: its window comes next, and the buttons would show in between.
    if (map && lua && lua->isEnded() && !isNotBackNormalInterface)
        map->StartCoroutine(map->AppearButtonInterface(true, true));
    // The interface is freed and the slot given up before the object is destroyed; the flag set by
    // RemoveFromQueue then keeps OnDestroy from giving it up again.
    if (isDestroy)
    {
        LocationMapController::blockInterface = BlockInterface::Free;
        RemoveFromQueue(true);
        engine::Destroy(parent ? parent : OwnerRef());
    }
}

Routine MenuSelect::DisappearCoroutine(bool isDestroy)
{
    // The menu goes away under the finger, so a release or an exit may not come to report the
    // touch as outside.
    if (const auto windows = WindowManager::instance())
        windows->SetIsTouchInsideUI(false, Ref<Component>(this));
    co_await DisappearForNextWindow(isDestroy, false);
}

Routine MenuSelect::CloseCoroutine()
{
    Lighting(false);
    co_await DisappearCoroutine(true);
    // The group plays last, once the menu is out of the way, and on its own component rather than
    // on the menu just destroyed.
    if (const Ref<ChangingGroupController> group = changingGroup)
        group->StartCoroutine(group->Play());
}

void WindowManager::LaunchSelectAsync(const Ref<ChangingObjectScriptController>& changingObject, const std::string& parentName,
                                      bool isActivated, const std::string& name, bool previewLink)
{
    // The arguments are captured by value, so the launch does not depend on the caller's
    // references if the menu opens later.
    Open<MenuSelect>("WindowSelect",
                     [=](MenuSelect& menu) { menu.Launch(changingObject, parentName, isActivated, name, previewLink); });
}

}

template class engine::Registered<game::WindowSelectVariantItem>;
template class engine::Registered<game::MenuSelect>;
