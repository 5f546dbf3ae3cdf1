/*
 * Moves a renovated spot between its ruined look and its chosen variants. Events of the area reach
 * the Preview, Select, Set, Cancel and Lighting handlers, which test the target and then change
 * the shared state: isActivated, textureName, folder and change kind. Looks are loaded through
 * LoadVariantSprite, which folds overlapping requests into one running coroutine, and a first
 * choice also starts the animation of its kind. Preview leaves textureName alone, so Cancel can
 * return to it. The listeners depend on currentMapName, which must be the same when they are added
 * and removed.
 */
#include "objects/changing/ChangingObjectScriptController.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "boot/loading/Controllers.h"
#include "boot/resources/LoadManager.h"
#include "boot/resources/ResourceFolders.h"
#include "core/log/Logger.h"
#include "core/services/EventManager.h"
#include "engine/describe/Description.h"
#include "engine/describe/Template.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tilemap/TiledMap.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapRenderer.h"
#include "map/LocationMapCanvasController.h"
#include "map/LocationMapController.h"
#include "map/areas/TileMapData.h"
#include "maphud/variants/MenuSelect.h"
#include "objects/base/EventArguments.h"
#include "objects/doors/DoorsController.h"
#include "objects/effects/EffectController.h"
#include "objects/variants/ChangingVariants.h"
#include "sound/SoundManager.h"
#include "ui/system/WindowManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace game
{
namespace
{
constexpr const char* dontChangeLabelName = "DontChangeLabel";

std::string Lower(std::string text)
{
    // The character goes through unsigned char because tolower is undefined for negative values.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    // For " a b " first is 1 and the last position 3, so three characters remain, "a b"; blanks
    // inside the text stay.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// The spots that a preview is being passed along, so that links that lead round in a circle end.
std::vector<const ChangingObjectScriptController*>& PreviewChain()
{
    // One list serves all spots, which is how a spot reached through a link can tell that the
    // preview started with it.
    static std::vector<const ChangingObjectScriptController*> chain;
    return chain;
}
}

void ChangingObjectScriptController::Describe(Description<ChangingObjectScriptController>& d)
{
    using Self = ChangingObjectScriptController;
    d.Inherit<SceneObjectScriptController>();
    d.Field("texturesFolder", &Self::texturesFolder);
    d.Field("texturesType", &Self::texturesType);
    d.Field("links", &Self::links);
    d.Field("isActivated", &Self::isActivated);
    d.Field("isDisactivated", &Self::isDisactivated);
    d.Field("changeAnimationType", &Self::changeAnimationType);
    d.Field("animationName", &Self::animationName);
    d.Field("lightValue", &Self::lightValue);
    d.Field("lightValueModifer", &Self::lightValueModifer);
    d.Field("speed", &Self::speed);
    d.Field("timeBetweenAnimations", &Self::timeBetweenAnimations);
    d.Field("cameraTarget", &Self::cameraTarget);
    d.Field("ChangingVariants", &Self::ChangingVariants);
    d.Operation("DontChange", &Self::DontChange);
    d.Operation("LoadStartEffect", &Self::LoadStartEffect);
}

std::vector<std::string> ChangingObjectScriptController::LinkNames() const
{
    std::vector<std::string> names;
    std::size_t start = 0;
    // The test allows start to equal the size, which happens after a closing comma: substr then
    // gives an empty text, which is dropped. "Bench, ,Lamp" gives "Bench" and "Lamp".
    while (start <= links.size())
    {
        const auto comma = links.find(',', start);
        const std::string name = Trim(links.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (!name.empty())
            names.push_back(name);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return names;
}

std::string ChangingObjectScriptController::GetSpriteName(const std::string& spriteName) const
{
    // Folder "Bench", variant "2" and type "Wood" give "Bench_2_Wood"; without a type it is
    // "Bench_2".
    std::string name = texturesFolder.value_or("") + "_" + spriteName;
    if (texturesType && !texturesType->empty())
        name += "_" + *texturesType;
    return name;
}

bool ChangingObjectScriptController::LayerTest(const std::string& variantName) const
{
    const auto& parent = Owner().Parent();
    // A layer's variant is read from its parent's name, whatever the case: under "bench_2" with
    // the folder "Bench", only the variant "2" passes. The textures type is not part of the
    // comparison.
    return parent && Lower(parent->Name()) == Lower(texturesFolder.value_or("") + "_" + variantName);
}

void ChangingObjectScriptController::Init(const CharacterOrObject& record, float /*engineTileWidth*/, float /*engineTileHeight*/,
                                          bool isHideMap, bool refreshMap)
{
    // A record without an id leaves the spot the id it already has.
    if (record.id != 0)
        id = record.id;
    Owner().SetName(record.name.value_or(""));
    texturesFolder = record.Get(CharacterOrObject::texturesFolder);
    textureName = record.Get(CharacterOrObject::textureName);
    isActivated = record.Get(CharacterOrObject::isActivated);
    isDisactivated = record.Get(CharacterOrObject::isDisactivated);
    loadSprite = record.Get(CharacterOrObject::loadSprite);
    texturesType = record.Get(CharacterOrObject::texturesType);
    const auto savedKind = static_cast<ChangeAnimationType>(record.Get(CharacterOrObject::changeAnimationType));
    // On a refresh the content's own template and folder stay. The saved kind is taken only for an
    // activated spot, where it may say that the first change has already run; a ruined one keeps
    // the kind the content gave it.
    if (!refreshMap)
    {
        animationName = record.Get(CharacterOrObject::animationName);
        changeAnimationType = savedKind;
        folderName = record.Get(CharacterOrObject::folderName);
    }
    else if (isActivated)
        changeAnimationType = savedKind;
    // The saved folder is not copied on a refresh, so its "New" mark is what moves the spot to the
    // renovated folder there.
    if (record.Get(CharacterOrObject::folderName).find("New") != std::string::npos)
        ChangeFolderToNew();
    links = record.Get(CharacterOrObject::links);
    currentMapName = record.mapName.value_or("");
    sprite = refreshMap ? GetComponent<SpriteRenderer>() : Owner().GetOrAddComponent<SpriteRenderer>();
    if (!sprite)
        sprite = Owner().AddComponent<SpriteRenderer>();
    // A spot of the area's content shows its ruined look from the start; the save's look replaces it at the load below.
    const std::string wanted = isActivated ? GetSpriteName(textureName.value_or("")) : textureName.value_or("");
    if (refreshMap && sprite->sprite && sprite->sprite->name != wanted)
        sprite->sprite = nullptr;
    flipX = record.Get(CharacterOrObject::flipX);
    sprite->sortingLayer = SortingLayer(record.Get(CharacterOrObject::sortingLayerName));
    if (isHideMap)
        sprite->color = TileMapLoader::hideColor;
    createColider = true;
    sprite->flipX = flipX;
    idle = record.Get(CharacterOrObject::idle);
    // Started before the picture is loaded; Load comes at the very end, once folder, names and
    // flags are in place for it.
    StartCoroutine(PlayAnimationCoroutine(idle));
    Owner().SetTag(changingObjectTag);
    // Only the direct parent is asked, so a group further up is not found.
    if (Owner().Parent())
        changingGroup = Owner().Parent()->GetComponent<ChangingGroupController>();
    Load();
}

void ChangingObjectScriptController::Init(const std::string& sortingLayerName, float /*engineTileWidth*/,
                                          float /*engineTileHeight*/, bool isHideMap)
{
    // This form reads no record and starts no load: names, folder and flip must have been given
    // before, by Fill for one.
    sprite = Owner().GetOrAddComponent<SpriteRenderer>();
    sprite->sortingLayer = SortingLayer(sortingLayerName);
    if (isHideMap)
        sprite->color = TileMapLoader::hideColor;
    else
        createColider = true;
    sprite->flipX = flipX;
    Owner().SetTag(changingObjectTag);
    if (Owner().Parent())
        changingGroup = Owner().Parent()->GetComponent<ChangingGroupController>();
}

void ChangingObjectScriptController::Fill(const FillObject& fillObject)
{
    SceneObjectScriptController::Fill(fillObject);
    texturesFolder = fillObject.texturesFolder;
    animationName = fillObject.animationName;
    texturesType = fillObject.type;
    changeAnimationType = fillObject.changeAnimationType;
    links = fillObject.links;
    // A newly placed spot begins ruined, so its first choice needs the force flag and plays its
    // change.
    isActivated = false;
}

void ChangingObjectScriptController::OnWake()
{
    SceneObjectScriptController::OnWake();
    isLighting = false;
    // Kept apart because textureName is overwritten by the chosen variant, while the search in the
    // area's map needs the name of the ruined drawing.
    ruinedDrawing = textureName;
}

void ChangingObjectScriptController::OnStart()
{
    TakeOverAreaDrawing();
}

void ChangingObjectScriptController::TakeOverAreaDrawing()
{
    // The area's map draws what stands on each of its cells; a spot placed in the area's content stands on its cell
    // in its ruined drawing, which the spot now draws itself, so that a renovated look leaves nothing behind it.
    const std::string drawing = ruinedDrawing.value_or("");
    Ref<SceneObject> area = Owner().Parent();
    // Climbs to the nearest ancestor that has a tile map anywhere below it and takes that one as
    // the area.
    while (area && !area->GetComponentInChildren<Tilemap>())
        area = area->Parent();
    if (!area || drawing.empty())
        return;
    const Vec2 at(Owner().Position());
    for (const auto& layer : area->GetComponentsInChildren<Tilemap>(true))
    {
        const auto renderer = layer->GetComponent<TilemapRenderer>();
        if (!renderer)
            continue;
        std::optional<Vec2i> nearest;
        // Starting from the limit rules out tiles at that distance or beyond, so a like drawing
        // elsewhere on the map is not taken for this spot's own.
        float best = maxDrawingDistance;
        for (const auto& [cell, placed] : layer->tiles())
        {
            if (!placed.tile || placed.tile->name != drawing)
                continue;
            // Sums the distances along both axes: a tile 0.25 off in x and 0.5 in y counts as
            // 0.75. Only a strictly smaller sum replaces the best so far.
            const float distance = std::abs(layer->CellToWorld(cell).x - at.x) + std::abs(layer->CellToWorld(cell).y - at.y);
            if (distance < best)
            {
                best = distance;
                nearest = cell;
            }
        }
        if (!nearest)
            continue;
        if (!renderer->sortsEachTile)
        {
            // A flat layer (ground, paths) lies under everything and keeps its tile under the new look. The spot lies
            // with it, just over it: a carpet or a pond sorted by its own cell would hide whoever stands on its far
            // end.
            Vec3 position = Owner().Position();
            // Only the depth changes; x and y stay, so the spot still covers the tile it was
            // matched with.
            position.z = renderer->SortingDepth() - flatSpotAboveItsLayer;
            Owner().SetPosition(position);
        }
        else
            layer->SetTile(*nearest, std::shared_ptr<const Tile>());
        // The first layer that holds the drawing ends the search, so at most one tile is taken
        // over.
        return;
    }
}

void ChangingObjectScriptController::InitEventsSystem()
{
    using Self = ChangingObjectScriptController;
    using Handler = void (Self::*)(const EventArguments&);
    // These three names have no area prefix, so spots of all areas hear them. The others start
    // with currentMapName, which therefore has to be set before this runs.
    EventManager::AddListenerArgs("SetTarget", this, &Self::SetTarget);
    EventManager::AddListenerArgs("AddEffect", this, &Self::AddEffect);
    EventManager::AddListenerArgs("DeleteEffect", this, &Self::DeleteEffect);
    EventManager::AddListenerArgs(currentMapName + "DestoyObject", this, &Self::DestoyObject);
    // The cast picks the overload that takes event arguments; the animation routine ChangeSprite
    // shares the name.
    EventManager::AddListenerArgs(currentMapName + "ChangeSprite", this,
                                  static_cast<Handler>(&SceneObjectScriptController::ChangeSprite));
    EventManager::AddListenerArgs(currentMapName + "Light", this, static_cast<Handler>(&Self::Lighting));
    EventManager::AddListenerArgs(currentMapName + "Preview", this, static_cast<Handler>(&Self::Preview));
    EventManager::AddListenerArgs(currentMapName + "Set", this, static_cast<Handler>(&Self::Set));
    EventManager::AddListenerArgs(currentMapName + "Select", this, static_cast<Handler>(&Self::Select));
    EventManager::AddListenerArgs(currentMapName + "ObjectPlayAnimation", this, static_cast<Handler>(&Self::PlayAnimation));
    EventManager::AddListenerArgs(currentMapName + "Cancel", this, static_cast<Handler>(&Self::Cancel));
}

void ChangingObjectScriptController::OnDestroy()
{
    using Self = ChangingObjectScriptController;
    using Handler = void (Self::*)(const EventArguments&);
    // Mirrors InitEventsSystem entry by entry: a listener added there needs its removal here, or
    // an event could still call a destroyed spot.
    EventManager::RemoveListenerArgs("SetTarget", this, &Self::SetTarget);
    EventManager::RemoveListenerArgs("AddEffect", this, &Self::AddEffect);
    EventManager::RemoveListenerArgs("DeleteEffect", this, &Self::DeleteEffect);
    EventManager::RemoveListenerArgs(currentMapName + "DestoyObject", this, &Self::DestoyObject);
    EventManager::RemoveListenerArgs(currentMapName + "ChangeSprite", this,
                                     static_cast<Handler>(&SceneObjectScriptController::ChangeSprite));
    EventManager::RemoveListenerArgs(currentMapName + "Light", this, static_cast<Handler>(&Self::Lighting));
    EventManager::RemoveListenerArgs(currentMapName + "Preview", this, static_cast<Handler>(&Self::Preview));
    EventManager::RemoveListenerArgs(currentMapName + "Set", this, static_cast<Handler>(&Self::Set));
    EventManager::RemoveListenerArgs(currentMapName + "Select", this, static_cast<Handler>(&Self::Select));
    EventManager::RemoveListenerArgs(currentMapName + "ObjectPlayAnimation", this, static_cast<Handler>(&Self::PlayAnimation));
    EventManager::RemoveListenerArgs(currentMapName + "Cancel", this, static_cast<Handler>(&Self::Cancel));
}

void ChangingObjectScriptController::LoadVariantSprite(const std::string& spriteName, bool createCollider)
{
    // The last request wins: one made while a lookup runs waits for it and then loads.
    pendingSpriteName = spriteName;
    // A collider once asked for stays due, even if a later request that replaces the name does not
    // want one.
    pendingCollider = pendingCollider || createCollider;
    // The running LoadPending picks the new name up on its next pass. If B and then C are asked
    // for while A loads, B is overwritten and C follows A.
    if (loadSpriteCoroutine.IsRunning())
        return;
    loadSpriteCoroutine = StartCoroutine(LoadPending());
}

Routine ChangingObjectScriptController::LoadPending()
{
    while (pendingSpriteName)
    {
        // The request is taken out before the wait, so one that arrives during the load is seen as
        // new and gives the loop another pass.
        const std::string name = *std::exchange(pendingSpriteName, std::nullopt);
        const bool collider = std::exchange(pendingCollider, false);
        co_await LoadSpriteAndCreateCollider(folderName.value_or(""), name, collider);
    }
}

Routine ChangingObjectScriptController::LoadSpriteAndCreateCollider(std::string path, std::string _name, bool createCollider)
{
    // An area load may hold the lookup; this one follows it rather than being lost.
    if (loading)
        co_await Until([self = Ref<ChangingObjectScriptController>(this)] { return !self || !self->loading; });
    // path and _name are values in the coroutine's frame, so they stay valid through the waits
    // whatever the caller does with its texts.
    co_await FindSpriteInDirectoryAsync(path, _name);
    if (createCollider)
    {
        // Made after the lookup, when the new picture is in place.
        CreateCollider();
        createColider = false;
    }
}

Routine ChangingObjectScriptController::LoadSprite()
{
    // A spot without a picture of its own still needs a collider; it leaves the count of loads
    // alone.
    if (!loadSprite)
    {
        CreateCollider();
        co_return;
    }
    // The raise and the later drop form a pair around the wait. A return placed between them would
    // leave the count one too high.
    LocationMapController::SetCountAsyncLoads(LocationMapController::countAsyncLoads() + 1);
    const std::string name = isActivated ? GetSpriteName(textureName.value_or("")) : textureName.value_or("");
    co_await FindSpriteInDirectoryAsync(folderName.value_or(""), name);
    LocationMapController::SetCountAsyncLoads(LocationMapController::countAsyncLoads() - 1);
    CreateCollider();
}

void ChangingObjectScriptController::FinishStartEffect()
{
    if (effectLink)
        effectLink->WaitAndDestroy();
    // Clearing the link lets LoadStartEffect put up a new effect while the earlier one is still
    // ending.
    effectLink = nullptr;
}

void ChangingObjectScriptController::Set(const EventArguments& objects)
{
    if (!IsTarget(objects, ByAny))
        return;
    const std::string variant = EventArgs::TextAt(objects, 1).value_or("");
    const bool force = EventArgs::BoolAt(objects, 2).value_or(false);
    // The preview and the start effect end even if the choice is refused just below.
    onlyPreview = false;
    FinishStartEffect();
    if (!isActivated && !force)
        return;
    const bool wasActivated = isActivated;
    // Comes before the loads, which read the folder when they start.
    ChangeFolderToNew();
    textureName = variant;
    if (sprite)
    {
        // The look before the change, kept for the old part of a template. It has to be taken
        // before a load replaces the sprite.
        tempSprite = sprite->sprite;
        sprite->color = currentColor;
    }
    // Play and Load are started with false and fetch the new look themselves. Mask and the plain
    // kinds get it from LoadVariantSprite, because their routines load no picture.
    if (!wasActivated)
        switch (changeAnimationType)
        {
        case ChangeAnimationType::Play:
            StartCoroutine(StartAnimation(false));
            break;
        case ChangeAnimationType::Load:
            StartCoroutine(LoadAnimation(false));
            break;
        case ChangeAnimationType::Mask:
            LoadVariantSprite(GetSpriteName(variant), true);
            StartCoroutine(ChangeSpriteByMask());
            break;
        case ChangeAnimationType::None:
        case ChangeAnimationType::NoneWithLoadEffect:
            LoadVariantSprite(GetSpriteName(variant), true);
            break;
        case ChangeAnimationType::Layer:
            break;
        }
    else
        // The new look shows at once, as a choice in the menu does.
        LoadVariantSprite(GetSpriteName(variant), true);
    isActivated = true;
    // A picture now exists for this spot, so Cancel and the load of the area may fetch it again.
    loadSprite = true;
}

void ChangingObjectScriptController::Select(const std::string& spriteName, bool firstRun)
{
    // A look that the spot's catalogue lacks is not chosen: the spot keeps its look and its name.
    const ChangingVariant* offered = nullptr;
    // A layer is exempt, since the variant named may belong to a neighbouring layer. A spot
    // without a catalogue is not checked either.
    if (changeAnimationType != ChangeAnimationType::Layer && ChangingVariants &&
        !ChangingVariants->TryGetVariant(spriteName, offered))
    {
        Logger::LogError(fmt::format("Select ({}): there is no variant \"{}\"", Owner().Name(), spriteName));
        return;
    }
    onlyPreview = false;
    FinishStartEffect();
    if (!isActivated && !firstRun)
        return;
    // Read before isActivated is set at the end; it decides whether this is the first choice, the
    // one that is animated.
    const bool wasActivated = isActivated;
    if (changeAnimationType == ChangeAnimationType::Layer)
    {
        if (LayerTest(spriteName))
        {
            LoadVariantSprite(GetSpriteName(spriteName), true);
            textureName = spriteName;
            if (!wasActivated)
                StartCoroutine(StartAnimation(true));
        }
        else
            textureName = "";
    }
    else
    {
        // The copy left by a Load change still shows the earlier choice in place of the sprite, so
        // it goes before the new look arrives.
        if (wasActivated)
            RetireLoadChangeTemplate();
        // Asked for before the change starts, because LoadAnimation(true) waits for exactly this
        // load and then reads the renderer.
        LoadVariantSprite(GetSpriteName(spriteName), true);
        textureName = spriteName;
        if (!wasActivated)
            switch (changeAnimationType)
            {
            case ChangeAnimationType::Mask:
                StartCoroutine(ChangeSpriteByMask());
                break;
            case ChangeAnimationType::Load:
                StartCoroutine(LoadAnimation(true));
                break;
            case ChangeAnimationType::Play:
                StartCoroutine(StartAnimation(true));
                break;
            default:
                break;
            }
    }
    // A layer that was not chosen is marked too: the first change of the place is over, and a
    // later choice of this layer only loads its look.
    isActivated = true;
}

void ChangingObjectScriptController::Select(const EventArguments& objects)
{
    if (!IsTarget(objects, ByAny))
        return;
    // The arguments are target, variant and force; a missing or mistyped flag counts as false.
    Select(EventArgs::TextAt(objects, 1).value_or(""), EventArgs::BoolAt(objects, 2).value_or(false));
}

void ChangingObjectScriptController::Preview(const ChangingVariant& variant, bool firstRun, std::optional<bool> onlyPreview)
{
    Preview(variant.VariantName, firstRun, onlyPreview);
}

void ChangingObjectScriptController::Preview(const std::string& spriteName, bool firstRun, std::optional<bool> onlyPreviewGiven)
{
    auto& chain = PreviewChain();
    // When A links to B and B back to A, the event that B sends finds A in the chain and stops
    // here.
    if (std::ranges::find(chain, this) != chain.end())
        return;
    // Without a value the flag stays as it was, so a caller that does not care cannot end a
    // running preview.
    if (onlyPreviewGiven)
        onlyPreview = *onlyPreviewGiven;
    // One at a time: a second one would remember the look the first has forced.
    if (onlyPreview && !onlyPreviewCoroutine.IsRunning())
        onlyPreviewCoroutine = StartCoroutine(OnlyPreviewCoroutine());
    // The look is set aside before the load below replaces it, and the flag keeps further previews
    // from storing a merely previewed look as the earlier one.
    if (setTempSprite)
    {
        tempSprite = sprite ? sprite->sprite : nullptr;
        setTempSprite = false;
    }
    // A ruined spot previewed without firstRun keeps its look, but the preview still goes on to
    // its links.
    if (isActivated || firstRun)
    {
        if (isActivated)
            RetireLoadChangeTemplate();
        ChangeFolderToNew();
        if (changeAnimationType == ChangeAnimationType::Layer)
        {
            if (LayerTest(spriteName))
            {
                if (sprite)
                    sprite->SetEnabled(true);
                // A first-run preview makes no collider: the spot is not chosen yet and keeps the
                // one it has.
                LoadVariantSprite(GetSpriteName(spriteName), !firstRun);
                loadSprite = true;
            }
            else if (sprite)
                sprite->SetEnabled(false);
        }
        else
        {
            LoadVariantSprite(GetSpriteName(spriteName), !firstRun);
            // Undoes a tint or fade left on the sprite, down to the state that Show and Hide last
            // recorded.
            if (sprite)
                sprite->color = currentColor;
            loadSprite = true;
        }
    }
    const auto names = LinkNames();
    if (names.empty())
        return;
    chain.push_back(this);
    // firstRun is false for the links, so a linked spot changes its look only if it is already
    // activated. The last false says that this is not an only-preview for them.
    for (const std::string& link : names)
        EventManager::Invoke(currentMapName + "Preview", std::vector<std::any>{link, spriteName, false, false});
    std::erase(chain, this);
}

void ChangingObjectScriptController::Preview(const EventArguments& objects)
{
    if (!IsTarget(objects, ByAny))
        return;
    std::optional<bool> only;
    // Tells a missing flag from a false one: with three arguments or fewer the spot keeps its
    // present onlyPreview.
    if (objects.size() >= 4)
        only = EventArgs::BoolAt(objects, 3);
    Preview(EventArgs::TextAt(objects, 1).value_or(""), EventArgs::BoolAt(objects, 2).value_or(false), only);
}

void ChangingObjectScriptController::Lighting(const EventArguments& objects)
{
    if (!IsTarget(objects, ByAny))
        return;
    const std::string variant = EventArgs::TextAt(objects, 1).value_or("");
    if (!EventArgs::BoolAt(objects, 2).value_or(false))
    {
        // The running Lighting routine sees this on its next frame and fades out by itself.
        isLighting = false;
        return;
    }
    if (changeAnimationType == ChangeAnimationType::Layer)
    {
        // Moving the highlight to another variant hides this layer and stops its pulse, so that
        // only the layer named is seen.
        if (!LayerTest(variant))
        {
            if (sprite)
                sprite->SetEnabled(false);
            isLighting = false;
            return;
        }
        if (sprite)
            sprite->SetEnabled(true);
    }
    // One pulse at a time; two would write different values to the same material in each frame.
    if (!isLighting)
        StartCoroutine(Lighting());
}

void ChangingObjectScriptController::Cancel(bool /*showAnimation*/, bool deactivate)
{
    onlyPreview = false;
    if (deactivate)
        isActivated = false;
    // A spot that was only previewed goes back to its ruined folder, so that the save never keeps it in the new one.
    if (!isActivated)
        ChangeFolderToOld();
    FinishStartEffect();
    // With no picture ever loaded there is nothing to go back to. A preview that loaded one has
    // set the flag.
    if (!loadSprite)
        return;
    const std::string chosen = textureName.value_or("");
    if (changeAnimationType == ChangeAnimationType::Layer)
    {
        // The layer of the last choice comes back and the others are hidden, whatever the preview
        // had switched.
        const bool shown = LayerTest(chosen);
        if (sprite)
            sprite->SetEnabled(shown);
        if (shown)
            LoadVariantSprite(GetSpriteName(chosen), true);
        return;
    }
    if (isActivated)
        RetireLoadChangeTemplate();
    // textureName was not touched by the preview. An activated spot with "2" and folder "Bench"
    // loads "Bench_2"; a ruined one loads the stored name as it is, from the folder restored
    // above.
    LoadVariantSprite(isActivated ? GetSpriteName(chosen) : chosen, true);
}

void ChangingObjectScriptController::Cancel(const EventArguments& objectName)
{
    if (!IsTarget(objectName, ByAny))
        return;
    if (objectName.size() < 2)
        Cancel(true, false);
    else
        Cancel(EventArgs::BoolAt(objectName, 1).value_or(true), EventArgs::BoolAt(objectName, 2).value_or(false));
}

void ChangingObjectScriptController::PlayAnimation(const EventArguments& objects)
{
    if (!IsTarget(objects, ByAny))
        return;
    const std::string command = EventArgs::TextAt(objects, 1).value_or("");
    // Only Show and Hide make use of the time; Appear, Disappear and Floor accept it but keep
    // their own pace. An unknown command does nothing.
    const float time = objects.size() >= 3 ? EventArgs::FloatAt(objects, 2).value_or(commandSeconds) : commandSeconds;
    if (command == "Appear")
        StartCoroutine(Appear(time));
    else if (command == "Disappear")
        StartCoroutine(Disappear(time, false));
    else if (command == "Floor")
        StartCoroutine(Floor(time));
    else if (command == "ChangeSprite")
        StartCoroutine(ChangeSprite());
    else if (command == "StartAnimation")
        StartCoroutine(StartAnimation(true));
    else if (command == "ChangeSpriteByMask")
        StartCoroutine(ChangeSpriteByMask());
    else if (command == "Show")
        StartCoroutine(Show(time));
    else if (command == "Hide")
        StartCoroutine(Hide(time));
    else if (command == "ClearSprite")
        ClearSprite();
    else if (command == "Clone")
        Clone();
    else if (command == "Empty")
        Empty();
}

void ChangingObjectScriptController::OnClick()
{
    // A click on a renovated spot only switches an open variant menu over to it; opening the menu
    // takes a long click. A ruined spot answers with sound and movement, if it has a click
    // animation.
    if (isActivated)
    {
        const auto windows = WindowManager::instance();
        if (const auto menu = windows ? windows->selectWindow.As<MenuSelect>() : nullptr; menu && menu->showValueAndDescription)
            menu->ChangePrefObject(Ref<ChangingObjectScriptController>(this), isActivated, "");
    }
    else if (onClickAnimation || onClickCurvesAnimation)
    {
        if (SoundManager::instantiated())
            SoundManager::instance()->PlaySound(SoundManager::locationDirectory + std::string(objectClickSound),
                                                SoundManager::bundle, objectClickSound);
        StartCoroutine(RunOnClickAnimation());
    }
    if (clickEffectController)
        clickEffectController->OnClick();
}

void ChangingObjectScriptController::OnLongClick()
{
    if (isActivated)
        SelectSprite();
    else
        OnClick();
}

Routine ChangingObjectScriptController::OnClickAnimation()
{
    // The flag is shared with the change animation. A click during a change must not run, or
    // clearing the flag at the end would declare that change finished too early.
    if (isRun)
        co_return;
    isRun = true;
    co_await SceneObjectScriptController::OnClickAnimation();
    isRun = false;
}

bool ChangingObjectScriptController::MenuMayOpen()
{
    const auto windows = WindowManager::instance();
    if (windows && windows->selectWindow)
        return false;
    // Looks for the instantiated label by name; while DontChange has it on screen, no menu opens.
    return !FindObject(std::string(dontChangeLabelName) + "(Clone)");
}

void ChangingObjectScriptController::SelectSprite()
{
    if (!MenuMayOpen())
        return;
    // Counted only after the check, so a long click that opens nothing is not recorded.
    if (const auto& map = Controllers::locationMap())
        map->statistic.AddChange();
    if (const auto windows = WindowManager::instance())
        windows->LaunchSelectAsync(Ref<ChangingObjectScriptController>(this), "", isActivated, "", false);
}

void ChangingObjectScriptController::DontChange()
{
    // The same check keeps a second label from being laid over the first.
    if (!MenuMayOpen())
        return;
    OnClick();
    const auto label = LoadManager::instance()->LoadResource<SceneObject>(
        LoadSettings::Everywhere(dontChangeLabelName, Bundles::ui(), ResourceFolders::UI::elements()));
    const auto& map = Controllers::locationMap();
    if (label && map && map->canvasButton)
        Instantiate(label, map->canvasButton->OwnerRef());
}

void ChangingObjectScriptController::LoadStartEffect()
{
    // One start effect per spot, until FinishStartEffect lets go of it.
    if (effectLink)
        return;
    const auto manager = AssetBundlesManager::instance();
    // A spot with the animation "Fountain" looks for "FountainStart" first and takes the common
    // effect if there is none.
    const std::string ownStart = animationName.value_or("") + "Start";
    auto start = manager->LoadResource<EffectController>(Bundles::Data::Other::prefabs(), ownStart, false);
    if (!start)
        start = manager->LoadResource<EffectController>(Bundles::Data::Other::prefabs(), "StandartStart");
    if (!start)
        return;
    const auto copy = Instantiate(start->OwnerRef(), Owner().Position(), Quat(1, 0, 0, 0), OwnerRef());
    // Detached once it is placed, so scaling or hiding the spot does not affect the effect. Its
    // end comes through effectLink.
    copy->SetParent(nullptr);
    effectLink = copy->GetComponent<EffectController>();
}

}

template class engine::Registered<game::ChangingObjectScriptController>;
