/*
 * Drives a map object made of several renderers, each filled from its own atlas or bundle.
 * FillSpriteArray records renderer, atlas name and sprite name in three lists that run in step,
 * OnWake empties the pictures, and LoadSpritesFromDirectoryAsync fetches them again entry by
 * entry. Load reaches that routine through LoadSprite when loadSprite is set, while playing a
 * named animation sets a missing flag and starts the loading itself. Atlas uses taken on the way
 * are counted in entryUses until Unload returns them.
 */
#include "objects/prefab/PrefabObjectController.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/resources/AtlasManager.h"
#include "core/services/EventManager.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"
#include "map/areas/TileMapData.h"
#include "objects/base/FillObject.h"

namespace game
{

void PrefabObjectController::Describe(Description<PrefabObjectController>& d)
{
    d.Inherit<SceneObjectScriptController>();
    // The three lists are parallel: entry i of each describes the same renderer, so a change to
    // one needs the same change to the others.
    d.Field("sprites", &PrefabObjectController::sprites);
    d.Field("paths", &PrefabObjectController::paths);
    d.Field("spritePaths", &PrefabObjectController::spritePaths);
}

void PrefabObjectController::OnWake()
{
    SceneObjectScriptController::OnWake();
    // The template's own copies of the pictures go; Load brings them back from their atlases.
    for (const auto& renderer : sprites)
        if (renderer)
            renderer->sprite = nullptr;
}

void PrefabObjectController::Init(const CharacterOrObject& record, float engineTileWidth, float engineTileHeight, bool isHideMap,
                                  bool refreshMap)
{
    // An id of 0 in the record means none was given, and the object keeps the id it has.
    if (record.id != 0)
        id = record.id;
    Owner().SetName(record.name.value_or(""));
    loadSprite = record.Get(CharacterOrObject::loadSprite);
    currentMapName = record.mapName.value_or("");
    textureName = record.Get(CharacterOrObject::textureName);
    // A refresh keeps the folder the object already uses, but the texture name above is replaced
    // either way.
    if (!refreshMap)
        folderName = record.Get(CharacterOrObject::folderName);
    idle = record.Get(CharacterOrObject::idle);
    // The sorting layer is passed empty because the overload below ignores it; the renderers keep
    // the layers of the template.
    Init("", engineTileWidth, engineTileHeight, isHideMap);
}

void PrefabObjectController::Init(const std::string& /*sortingLayerName*/, float /*engineTileWidth*/, float /*engineTileHeight*/,
                                  bool isHideMap)
{
    PlayAnimation(idle, false, 1);
    if (isHideMap)
    {
        // Without filled lists the renderers are gathered here just to be coloured. The two path
        // lists stay empty, so countElements remains 0 and a later load does nothing for them.
        if (sprites.empty())
            sprites = FindSprites(OwnerRef());
        for (const auto& renderer : sprites)
            if (renderer)
                renderer->color = TileMapLoader::hideColor;
    }
    Owner().SetTag("SceneObject");
}

void PrefabObjectController::Fill(const FillObject& fillObject)
{
    // The texture name is the object's own name, not the resource name that the base class takes
    // from fillObject.
    textureName = Owner().Name();
    currentMapName = fillObject.currentMapName;
    folderName = fillObject.folderName;
}

// The list comes in by value and is returned with the found renderers appended; a null parent
// gives it back unchanged.
std::vector<Ref<SpriteRenderer>> PrefabObjectController::FindSprites(const Ref<SceneObject>& parentTransform,
                                                                     std::vector<Ref<SpriteRenderer>> sprites)
{
    if (parentTransform)
        parentTransform->AppendComponentsInChildren(sprites, true);
    return sprites;
}

// Rebuilds the three lists from the pictures shown now, so it has to run while the renderers still
// have them, before OnWake or Unload clears them. Renderers without a picture, or with one that
// none of the atlases has, get no entry. A picture found in two atlases gets two entries.
void PrefabObjectController::FillSpriteArray(const std::vector<AssetRef<SpriteAtlas>>& spriteAtlases)
{
    ClearList(sprites);
    ClearList(paths);
    ClearList(spritePaths);
    for (const auto& renderer : FindSprites(OwnerRef()))
    {
        if (!renderer->sprite)
            continue;
        std::string shown = renderer->sprite->name;
        // 7 is the length of "(Clone)": "tree(Clone)" is looked up as "tree".
        if (const auto clone = shown.find("(Clone)"); clone != std::string::npos)
            shown.erase(clone, 7);
        for (const auto& atlas : spriteAtlases)
            if (atlas && atlas->GetSprite(shown))
            {
                // All three lists grow together here, which keeps their indices aligned.
                sprites.push_back(renderer);
                spritePaths.push_back(shown);
                paths.push_back(atlas->name);
            }
    }
}

void PrefabObjectController::RefreshInEditor(const std::vector<AssetRef<SpriteAtlas>>& atlasses)
{
    FillSpriteArray(atlasses);
    const auto& parent = Owner().Parent();
    // The area is the grandparent: the object hangs below a group, and the group below the object
    // that carries PartMapController.
    if (parent && parent->Parent() && parent->Parent()->GetComponent<PartMapController>())
        currentMapName = parent->Parent()->Name();
}

void PrefabObjectController::Load()
{
    if (!sprites.empty())
        StartCoroutine(LoadSprite());
}

void PrefabObjectController::LoadForce()
{
    if (!sprites.empty())
        FindSpriteInEditor(folderName.value_or(""), textureName.value_or(""));
}

void PrefabObjectController::FindSpriteInEditor(const std::string& /*path*/, const std::string& /*_name*/)
{
    // The editing tools' synchronous load; the game has none.
}

Routine PrefabObjectController::LoadSprite()
{
    if (!loadSprite)
        co_return;
    // The map's count of running loads is raised before the wait and lowered after it, so it
    // covers the whole load. Each path between the two lines must reach the second one.
    LocationMapController::SetCountAsyncLoads(LocationMapController::countAsyncLoads() + 1);
    co_await LoadSpritesFromDirectoryAsync();
    LocationMapController::SetCountAsyncLoads(LocationMapController::countAsyncLoads() - 1);
}

Routine PrefabObjectController::LoadSpritesFromDirectoryAsync()
{
    // A second call during a load ends at once; running both would take the atlas uses twice.
    if (loading)
        co_return;
    loading = true;
    // The shortest list sets the limit: 5 renderers with 3 paths and 3 sprite names load 3
    // pictures.
    for (int i = 0; i < countElements(); ++i)
    {
        const Ref<SpriteRenderer> renderer = sprites[i];
        // The callback holds its own reference and tests it, as the renderer may be gone when the
        // picture arrives. A picture that was not found leaves the renderer as it is.
        const auto show = [renderer](const AssetRef<Sprite>& found) {
            if (renderer && found)
                renderer->sprite = found;
        };
        const std::string atlas = paths[i];
        if (loadFrom == FolderType::Atlas)
        {
            co_await AtlasManager::GetSpriteAsync(atlas, spritePaths[i], show);
            // A use is counted per entry, not per atlas: three sprites of one atlas make three
            // uses, which Unload returns with three calls.
            if (AtlasManager::instance().GetAtlas(atlas))
                entryUses[atlas] += 1;
        }
        else
            co_await AssetBundlesManager::instance()->LoadResourceAsync<Sprite>(atlas, spritePaths[i], show);
    }
    loading = false;
}

void PrefabObjectController::Unload()
{
    // The pictures are let go before the uses of their atlases are given back.
    for (int i = 0; i < countElements(); ++i)
        if (sprites[i])
            sprites[i]->sprite = nullptr;
    // Only the uses that the loads took.
    for (auto& [atlas, uses] : entryUses)
        for (; uses > 0; --uses)
            AtlasManager::instance().DeleteFromList(atlas);
    entryUses.clear();
}

void PrefabObjectController::InitEventsSystem()
{
    SceneObjectScriptController::InitEventsSystem();
    // The key carries the area's name, "Park" giving "ParkSetIdle". OnDestroy builds the same key
    // again, so the name must not change in between.
    EventManager::AddListenerArgs(currentMapName + "SetIdle", this, &PrefabObjectController::SetIdleAnimation);
}

void PrefabObjectController::OnDestroy()
{
    SceneObjectScriptController::OnDestroy();
    EventManager::RemoveListenerArgs(currentMapName + "SetIdle", this, &PrefabObjectController::SetIdleAnimation);
}

void PrefabObjectController::OnClick()
{
    SceneObjectScriptController::OnClick();
}

// Replaces the base class's choice of built-in looks: a name such as "Appear" is taken as a clip
// or state name here. Both loop and delay are ignored.
void PrefabObjectController::PlayAnimation(const std::string& _name, bool /*loop*/, float delay)
{
    StartCoroutine(PlayAnimationCorutine(_name, false, delay));
}

// The name is taken by value because the routine outlives the caller's string.
Routine PrefabObjectController::PlayAnimationCorutine(std::string _name, bool /*loop*/, float /*delay*/)
{
    co_await NextFrame();
    PlayAnimationInternal(_name);
    // The idle with no name that every enable plays is no animation of the story, and shows nothing saved unshown.
    if (!loadSprite && !_name.empty())
    {
        // The flag is set before the wait, so another animation played during the load does not
        // enter this branch again. This load bypasses LoadSprite and leaves the map's count of
        // running loads alone.
        loadSprite = true;
        co_await LoadSpritesFromDirectoryAsync();
    }
}

// Does not play the clip but sends its events to the object one after another in the same call, so
// their effects take place without the motion or the timing. A missing component or clip does
// nothing.
void PrefabObjectController::RewindAnimation(const std::string& _name, bool /*loop*/, float /*delay*/)
{
    if (!animation)
        animation = GetComponent<Animation>();
    if (!animation)
        return;
    const auto clip = animation->GetClip(_name);
    if (!clip)
        return;
    for (const ClipEvent& event : clip->events)
        Owner().SendMessage(event.name, event.argument);
}

}

template class engine::Registered<game::PrefabObjectController>;
