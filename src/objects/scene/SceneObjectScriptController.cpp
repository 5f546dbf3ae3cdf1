/*
 * Runs a single-picture map object from its saved record to its removal. Init or Fill sets its
 * names, flags and area; Load then fetches the picture asynchronously and gives it a collider, and
 * Unload drops the picture and returns the atlas uses counted in atlasUses. InitEventsSystem ties
 * the object to events, and handlers such as ChangeSprite check that the event is meant for this
 * object before they act. PlayAnimation starts a timed look or plays a clip by name. The area name
 * is part of several event keys, so it has to be set before the listeners are added.
 */
#include "objects/scene/SceneObjectScriptController.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "boot/resources/AtlasManager.h"
#include "core/log/Logger.h"
#include "core/services/EventManager.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/describe/Description.h"
#include "engine/describe/Template.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"
#include "map/areas/TileMapData.h"
#include "objects/base/EventArguments.h"
#include "objects/base/FillObject.h"
#include "objects/effects/EffectController.h"
#include "sound/AudioObjectController.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"
#include "state/records/LocationsSetSaveData.h"
#include "state/records/SaveData.h"

#include <fmt/format.h>

namespace game
{
namespace
{

// The search goes on after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, as an empty one is found at every
// place.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

/// The text after the last slash of either kind.
std::string FileNameOf(const std::string& path)
{
    // "sounds/steps/wood" gives "wood", a path without a slash is returned whole, and one that
    // ends in a slash gives an empty name.
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}

void SceneObjectScriptController::Describe(Description<SceneObjectScriptController>& d)
{
    using Self = SceneObjectScriptController;
    d.Field("id", &Self::id);
    d.Field("currentMapName", &Self::currentMapName);
    d.Field("idle", &Self::idle);
    d.Field("textureName", &Self::textureName);
    d.Field("folderName", &Self::folderName);
    d.Field("loadSprite", &Self::loadSprite);
    d.Field("loadFrom", &Self::loadFrom);
    d.Field("createColider", &Self::createColider);
    d.Field("sprite", &Self::sprite);
    d.Field("disappearTime", &Self::disappearTime);
    d.Field("onClickPointsInEditor", &Self::onClickPointsInEditor);
    d.Field("onClickBehaviours", &Self::onClickBehaviours);
    d.Field("onClickAnimationType", &Self::onClickAnimationType);
    d.Field("onClickAnimation", &Self::onClickAnimation);
    d.Field("onClickCurvesAnimation", &Self::onClickCurvesAnimation);
    d.Field("flipX", &Self::flipX);
    d.Field("flipY", &Self::flipY);
    d.Field("onClickAnimationTargets", &Self::onClickAnimationTargets);
    d.Field("clickEffectController", &Self::clickEffectController);
    // The map reaches the objects of an area by these names.
    d.Operation("Load", &Self::Load);
    d.Operation("Unload", &Self::Unload);
    d.Operation("InitEventsSystem", &Self::InitEventsSystem);
    d.Operation("InitClickPoints", &Self::InitClickPoints);
    d.Operation("PlaySound", &Self::PlaySound);
    d.Operation("PlayLoopSound", &Self::PlayLoopSound);
    d.Operation("StopLoopSound", &Self::StopLoopSound);
    d.Operation("PlaySoundByOwnSource", &Self::PlaySoundByOwnSource);
    d.Operation("StopSoundByOwnSource", &Self::StopSoundByOwnSource);
}

void SceneObjectScriptController::Init(const CharacterOrObject& record, float /*engineTileWidth*/, float /*engineTileHeight*/,
                                       bool isHideMap, bool refreshMap)
{
    // An id of 0 in the record means none was given, and the object keeps its own.
    if (record.id != 0)
        id = record.id;
    Owner().SetName(record.name.value_or(""));
    loadSprite = record.Get(CharacterOrObject::loadSprite);
    currentMapName = record.mapName.value_or("");
    const std::string savedTexture = record.Get(CharacterOrObject::textureName);
    const std::string savedFolder = record.Get(CharacterOrObject::folderName);
    // A first Init takes both names from the record. A refresh keeps the folder and replaces the
    // texture name only when the record has one.
    if (!refreshMap)
    {
        folderName = savedFolder;
        textureName = savedTexture;
    }
    else if (!savedTexture.empty())
        textureName = savedTexture;
    // The saved folder still counts on a refresh in one way: if it has "New" in it, the kept
    // folder switches too. With "ParkOld" kept and "ParkNew" saved, folderName becomes "ParkNew".
    if (savedFolder.find("New") != std::string::npos)
        ChangeFolderToNew();
    flipX = record.Get(CharacterOrObject::flipX);
    flipY = record.Get(CharacterOrObject::flipY);
    // A refresh uses the renderer that is there, which may be none, hence the tests below; a first
    // Init adds a missing one and sets its layer.
    if (refreshMap)
        sprite = GetComponent<SpriteRenderer>();
    else
    {
        sprite = Owner().GetOrAddComponent<SpriteRenderer>();
        sprite->sortingLayer = SortingLayer(record.Get(CharacterOrObject::sortingLayerName));
    }
    if (sprite && isHideMap)
        sprite->color = TileMapLoader::hideColor;
    // The idle is stored before it is played, because OnEnable plays the stored one again each
    // time the object is enabled.
    idle = record.Get(CharacterOrObject::idle);
    PlayAnimation(idle, false, 1);
    if (sprite)
        sprite->flipX = flipX;
    Owner().SetTag("SceneObject");
}

void SceneObjectScriptController::Init(const std::string& sortingLayerName, float /*engineTileWidth*/, float /*engineTileHeight*/,
                                       bool isHideMap)
{
    sprite = Owner().GetOrAddComponent<SpriteRenderer>();
    // There is no record to read the flag from here, so the picture is marked for loading
    // outright, whatever Fill stored before.
    loadSprite = true;
    sprite->sortingLayer = SortingLayer(sortingLayerName);
    if (isHideMap)
        sprite->color = TileMapLoader::hideColor;
    // The flip is taken from the field as it stands; a Fill that comes after this call does not
    // reach the renderer.
    sprite->flipX = flipX;
    Owner().SetTag("SceneObject");
}

// Stores the values only. Nothing is shown or loaded until an Init and Load follow.
void SceneObjectScriptController::Fill(const FillObject& fillObject)
{
    flipX = fillObject.flipX;
    textureName = fillObject.resourceName;
    folderName = fillObject.folderName;
    loadSprite = fillObject.loadSprite;
    currentMapName = fillObject.currentMapName;
}

// Works backwards from the picture shown to the names that would load it, so an object without a
// picture keeps its folder and texture name.
void SceneObjectScriptController::RefreshInEditor(const std::vector<AssetRef<SpriteAtlas>>& atlasses)
{
    if (sprite && sprite->sprite)
    {
        std::string shown = sprite->sprite->name;
        ReplaceAll(shown, "(Clone)", "");
        // The search does not stop at the first hit: when several atlases have the sprite, the
        // last one in the list gives the folder.
        for (const auto& atlas : atlasses)
            if (atlas && atlas->GetSprite(shown))
            {
                folderName = atlas->name;
                textureName = shown;
            }
    }
    const auto& parent = Owner().Parent();
    // The area is looked for two levels up and recognised by its PartMapController; without it the
    // stored area name stays.
    if (parent && parent->Parent() && parent->Parent()->GetComponent<PartMapController>())
        currentMapName = parent->Parent()->Name();
}

// The event handlers below test myTransform and ignore events while it is empty.
void SceneObjectScriptController::OnWake()
{
    myTransform = OwnerRef();
    mySceneObject = OwnerRef();
}

void SceneObjectScriptController::OnEnable()
{
    // Fills the references if the object is enabled while they are still empty, then plays the
    // idle again. An empty idle matches none of the built-in looks and is skipped by the component
    // calls, so it does nothing.
    if (!myTransform)
        myTransform = OwnerRef();
    if (!mySceneObject)
        mySceneObject = OwnerRef();
    PlayAnimation(idle, false, 1);
}

void SceneObjectScriptController::Load()
{
    // An object that already shows a picture is left alone, so repeated calls do not load it
    // again.
    if (sprite && !sprite->sprite)
        StartCoroutine(LoadSprite());
}

void SceneObjectScriptController::LoadForce()
{
    if (sprite && !sprite->sprite)
        FindSpriteInEditor(folderName.value_or(""), textureName.value_or(""));
}

void SceneObjectScriptController::FindSpriteInEditor(const std::string& /*path*/, const std::string& /*_name*/)
{
    // The editing tools' synchronous load; the game has none.
}

void SceneObjectScriptController::Unload()
{
    // The picture is let go before the uses of its atlas are given back.
    if (sprite && sprite->sprite)
        sprite->sprite = nullptr;
    // Only the uses that this object took: an object that never loaded holds none.
    for (; atlasUses > 0; --atlasUses)
        AtlasManager::instance().DeleteFromList(atlasUsed);
}

Routine SceneObjectScriptController::LoadSprite()
{
    if (loadSprite)
    {
        // Raised before the wait and lowered after it, so the map's count includes this object for
        // as long as its load runs. An early return between the two lines would leave the count
        // too high.
        LocationMapController::SetCountAsyncLoads(LocationMapController::countAsyncLoads() + 1);
        co_await FindSpriteInDirectoryAsync(folderName.value_or(""), textureName.value_or(""));
        LocationMapController::SetCountAsyncLoads(LocationMapController::countAsyncLoads() - 1);
    }
    // Runs even when loadSprite is off, since the object may have a picture from elsewhere;
    // without one CreateCollider adds nothing.
    CreateCollider();
}

// Both names are copies because the routine outlives the caller's arguments. It ends at once if a
// load is already running or there is no folder to look in.
Routine SceneObjectScriptController::FindSpriteInDirectoryAsync(std::string path, std::string _name)
{
    if (loading || path.empty())
        co_return;
    loading = true;
    const Ref<SceneObjectScriptController> self = this;
    // The picture may arrive after the object or its renderer is gone, so both are tested. A
    // failed lookup leaves the present picture in place.
    const auto show = [self](const AssetRef<Sprite>& found) {
        if (self && self->sprite && found)
            self->sprite->sprite = found;
    };
    if (loadFrom == FolderType::Atlas)
    {
        // Has to be read before the wait: an atlas that was there at the start counts as used even
        // if it is no longer found afterwards.
        const bool held = static_cast<bool>(AtlasManager::instance().GetAtlas(path));
        co_await AtlasManager::GetSpriteAsync(path, _name, show);
        // The lookup takes a use of the atlas whenever the atlas is there once it ends.
        if (held || AtlasManager::instance().GetAtlas(path))
            TakeAtlasUse(path);
    }
    else
        co_await AssetBundlesManager::instance()->LoadResourceAsync<Sprite>(path, _name, show);
    loading = false;
}

// Uses are counted for one atlas at a time. When another one is taken, those of the former go back
// first: with 2 uses of "park", taking "city" calls DeleteFromList("park") twice and leaves
// atlasUsed at "city" with a count of 1. Unload relies on this, as it returns the whole count
// under a single name.
void SceneObjectScriptController::TakeAtlasUse(const std::string& atlasName)
{
    if (atlasUses > 0 && atlasName != atlasUsed)
    {
        for (; atlasUses > 0; --atlasUses)
            AtlasManager::instance().DeleteFromList(atlasUsed);
    }
    atlasUsed = atlasName;
    ++atlasUses;
}

void SceneObjectScriptController::ChangeFolderToNew()
{
    // Each "Old" in the name is swapped, with case respected: "OldMill" becomes "NewMill". A
    // folder that is not set stays unset.
    if (folderName)
        ReplaceAll(*folderName, "Old", "New");
}

void SceneObjectScriptController::ChangeFolderToOld()
{
    if (folderName)
        ReplaceAll(*folderName, "New", "Old");
}

Routine SceneObjectScriptController::PlayAnimationCoroutine(std::string idleName)
{
    // The frame's wait lets the rest of the current frame finish before the animation starts.
    co_await NextFrame();
    PlayAnimation(idleName, false, 1);
}

void SceneObjectScriptController::ClearSprite()
{
    if (sprite)
        sprite->sprite = nullptr;
    // The name goes along with the picture, so ShowSavedSpriteIfEmpty cannot bring the old one
    // back at the next fade.
    textureName = "";
}

void SceneObjectScriptController::CreateCollider()
{
    if (!sprite)
    {
        Logger::LogError(fmt::format("{}: Не подключен SpriteRenderer", Owner().Name()));
        return;
    }
    // Without a picture there is no outline to take. LoadSprite calls this after its wait for that
    // reason.
    if (!sprite->sprite)
        return;
    // An existing collider is used again, so repeated loads do not pile up components.
    auto collider = GetComponent<PolygonCollider2D>();
    if (!collider)
        collider = Owner().AddComponent<PolygonCollider2D>();
    // The outline of the picture, so a tap on a transparent corner passes through.
    collider->sprite = sprite->sprite;
    // Also turns on a collider that DisableCollider had switched off.
    collider->SetEnabled(true);
}

void SceneObjectScriptController::DestroyCollider()
{
    if (const auto collider = GetComponent<PolygonCollider2D>())
        engine::Destroy(collider);
}

void SceneObjectScriptController::DisableCollider()
{
    // The component stays on the object, unlike in DestroyCollider, and CreateCollider can enable
    // it again.
    if (const auto collider = GetComponent<PolygonCollider2D>())
        collider->SetEnabled(false);
}

void SceneObjectScriptController::SetColor(Color color)
{
    for (const auto& renderer : Owner().GetComponentsInChildren<SpriteRenderer>())
        if (renderer->Enabled())
            renderer->color = color;
    // The object's own renderer is coloured even when it is disabled and the loop passed over it.
    // Its colour alone is remembered in currentColor.
    if (sprite)
    {
        sprite->color = color;
        currentColor = color;
    }
}

// Marks the area's saved records as changed. It does nothing without an area name, before the save
// is loaded, or when the area is not in partMaps or its entry is empty.
void SceneObjectScriptController::TrySaveSceneObjectLocation()
{
    if (currentMapName.empty() || !GameState::saveIsLoaded)
        return;
    const auto area = LocationMapController::partMaps.find(currentMapName);
    if (area == LocationMapController::partMaps.end() || !area->second)
        return;
    // An area that is switched off is switched on first, before its records are marked.
    if (!area->second->Owner().ActiveSelf())
        area->second->Owner().SetActive(true);
    if (auto* location = GameState::saveData().locationsSetSaveData().Find(currentMapName))
        location->SetChanged();
}

// Tries the built-in looks first and hands other names to the clip and state players, so a clip
// that shares a built-in name is not reached from here. The looks run as coroutines and the call
// returns at once. Both loop and delay are ignored.
void SceneObjectScriptController::PlayAnimation(const std::string& _name, bool /*loop*/, float /*delay*/)
{
    if (_name == "Appear")
        StartCoroutine(Appear(namedAnimationSeconds));
    else if (_name == "UpAppear")
        StartCoroutine(UpAppear(0.2f));
    else if (_name == "Disappear")
        StartCoroutine(Disappear(namedAnimationSeconds, false));
    else if (_name == "HalfDisappear")
        StartCoroutine(HalfDisappear(namedAnimationSeconds, false));
    else if (_name == "ToBlueColor")
        StartCoroutine(ToBlueColor(namedAnimationSeconds, false));
    else if (_name == "FromBlueColor")
        StartCoroutine(FromBlueColor(namedAnimationSeconds, false));
    else if (_name == "Hide")
        StartCoroutine(Hide());
    else if (_name == "ClearSprite")
        ClearSprite();
    else
        PlayAnimationInternal(_name);
}

// Starts the looks with a duration of 0 to get their end state without the motion. "Hide" takes no
// duration and runs its half second as usual. PrefabObjectController overrides this to send a
// clip's events instead.
void SceneObjectScriptController::RewindAnimation(const std::string& _name, bool /*loop*/, float /*delay*/)
{
    if (_name == "Hide")
        StartCoroutine(Hide());
    else if (_name == "Disappear")
        StartCoroutine(Disappear(0, false));
    else if (_name == "Appear")
        StartCoroutine(Appear(0));
    else if (_name == "UpAppear")
        StartCoroutine(UpAppear(0));
    else if (_name == "HalfDisappear")
        StartCoroutine(HalfDisappear(0, false));
}

void SceneObjectScriptController::PlayAnimationInternal(const std::string& animationName)
{
    // The name goes to both components; an object that has only one of them ignores the other
    // call.
    PlayAnimationComponent(animationName);
    PlayAnimatorComponent(animationName);
}

void SceneObjectScriptController::PlayAnimationComponent(const std::string& animationName)
{
    // The component is looked up at the first use and kept. While none is found, each call looks
    // again, so one added later is still picked up.
    if (!animation)
        animation = GetComponent<Animation>();
    if (animation && !animationName.empty())
        animation->Play(animationName);
}

void SceneObjectScriptController::PlayAnimatorComponent(const std::string& animationName)
{
    if (!animator)
        animator = GetComponent<Animator>();
    // An animator without a controller has no states to play and is skipped.
    if (animator && !animationName.empty() && animator->Controller())
        animator->Play(animationName);
}

void SceneObjectScriptController::SetIdle(const std::string& idleName)
{
    // The comparison has to come before the assignment. Setting the same idle again plays it once
    // more but does not mark the save as changed.
    if (idleName != idle)
        TrySaveSceneObjectLocation();
    idle = idleName;
    PlayAnimation(idleName, false, 1);
}

void SceneObjectScriptController::SetIdleAnimation(const EventArguments& objects)
{
    const auto target = EventArgs::TextAt(objects, 0);
    const auto idleName = EventArgs::TextAt(objects, 1);
    // The event goes out under the area's name, so other objects of the area may hear it too; the
    // first argument picks the one it is for. PrefabObjectController adds this listener,
    // InitEventsSystem below does not.
    if (!target || !idleName || *target != Owner().Name())
        return;
    SetIdle(*idleName);
}

// The return value tells whether a comparison was possible, and result tells whether the name
// matched. A false return sets result to false as well, so a caller that needs to tell "other
// state" from "no animator" must look at both.
bool SceneObjectScriptController::TryCompareCurrentClipName(const std::string& clipName, bool& result)
{
    result = false;
    if (!animator)
        animator = GetComponent<Animator>();
    if (!animator || !animator->Controller())
        return false;
    const auto state = animator->CurrentState();
    result = state.IsName(clipName);
    return true;
}

bool SceneObjectScriptController::TryCompareCurrentStateName(const std::string& stateName, bool& result)
{
    result = false;
    if (!animator)
        animator = GetComponent<Animator>();
    // Unlike the method above, an empty name counts as a comparison that cannot be made.
    if (!animator || !animator->Controller() || stateName.empty())
        return false;
    result = animator->CurrentState().IsName(stateName);
    return true;
}

// The first three events are shared by all areas, while the others carry the area's name, "Park"
// giving "ParkChangeSprite". currentMapName must therefore be set before this call and stay the
// same until OnDestroy, which builds the keys again to remove the listeners. The casts choose the
// overload that takes event arguments.
void SceneObjectScriptController::InitEventsSystem()
{
    EventManager::AddListenerArgs("SetTarget", this, &SceneObjectScriptController::SetTarget);
    EventManager::AddListenerArgs("AddEffect", this, &SceneObjectScriptController::AddEffect);
    EventManager::AddListenerArgs("DeleteEffect", this, &SceneObjectScriptController::DeleteEffect);
    EventManager::AddListenerArgs(currentMapName + "DestoyObject", this, &SceneObjectScriptController::DestoyObject);
    EventManager::AddListenerArgs(
        currentMapName + "ChangeSprite", this,
        static_cast<void (SceneObjectScriptController::*)(const EventArguments&)>(&SceneObjectScriptController::ChangeSprite));
    EventManager::AddListenerArgs(
        currentMapName + "ObjectPlayAnimation", this,
        static_cast<void (SceneObjectScriptController::*)(const EventArguments&)>(&SceneObjectScriptController::PlayAnimation));
    EventManager::AddListenerArgs(
        currentMapName + "ObjectRewindAnimation", this,
        static_cast<void (SceneObjectScriptController::*)(const EventArguments&)>(&SceneObjectScriptController::RewindAnimation));
}

void SceneObjectScriptController::OnDestroy()
{
    // The same listeners as were added, under the area's name as it is now.
    EventManager::RemoveListenerArgs("SetTarget", this, &SceneObjectScriptController::SetTarget);
    EventManager::RemoveListenerArgs("AddEffect", this, &SceneObjectScriptController::AddEffect);
    EventManager::RemoveListenerArgs("DeleteEffect", this, &SceneObjectScriptController::DeleteEffect);
    EventManager::RemoveListenerArgs(currentMapName + "DestoyObject", this, &SceneObjectScriptController::DestoyObject);
    EventManager::RemoveListenerArgs(
        currentMapName + "ChangeSprite", this,
        static_cast<void (SceneObjectScriptController::*)(const EventArguments&)>(&SceneObjectScriptController::ChangeSprite));
    EventManager::RemoveListenerArgs(
        currentMapName + "ObjectPlayAnimation", this,
        static_cast<void (SceneObjectScriptController::*)(const EventArguments&)>(&SceneObjectScriptController::PlayAnimation));
    EventManager::RemoveListenerArgs(
        currentMapName + "ObjectRewindAnimation", this,
        static_cast<void (SceneObjectScriptController::*)(const EventArguments&)>(&SceneObjectScriptController::RewindAnimation));
}

// Arguments are the target, the sprite name and, optionally, whether to bounce.
void SceneObjectScriptController::ChangeSprite(const EventArguments& objects)
{
    if (!myTransform || !IsTarget(objects, ByAny))
        return;
    const std::string spriteName = EventArgs::TextAt(objects, 1).value_or("");
    const bool animated = objects.size() >= 3 && EventArgs::BoolAt(objects, 2).value_or(false);
    const std::string folder = folderName.value_or("");
    // The sprite may be in the present folder or in its "New" counterpart, so both are searched.
    std::string newFolder = folder;
    ReplaceAll(newFolder, "Old", "New");
    const AssetRef<Sprite> found = AtlasManager::instance().GetSprite(std::vector{folder, newFolder}, spriteName);
    // If the present folder lacks the sprite, the object moves to the "New" one, so that later
    // loads look where it is. With a sprite that is only in "ParkNew", folderName goes from
    // "ParkOld" to "ParkNew".
    if (!AtlasManager::instance().IsSpriteInAtlas(folder, spriteName))
        ChangeFolderToNew();
    if (animated)
        StartCoroutine(ChangeSpriteCoroutine(found));
    else if (sprite)
        sprite->sprite = found;
    // Stored at once, though an animated change shows the picture only 0.1 s later. A reload after
    // Unload then fetches the new picture, not the former one.
    textureName = spriteName;
    loadSprite = true;
}

void SceneObjectScriptController::PlayAnimation(const EventArguments& objects)
{
    if (!myTransform || !IsTarget(objects, ByName | ByNameId))
        return;
    if (const auto name = EventArgs::TextAt(objects, 1))
        PlayAnimation(*name, false, 1);
}

void SceneObjectScriptController::RewindAnimation(const EventArguments& objects)
{
    if (!myTransform || !IsTarget(objects, ByName | ByNameId))
        return;
    // An event without a name as its second argument is ignored.
    if (const auto name = EventArgs::TextAt(objects, 1))
        RewindAnimation(*name, false, 1);
}

void SceneObjectScriptController::DestoyObject(const EventArguments& objects)
{
    if (!myTransform || !IsTarget(objects, ByAny))
        return;
    // With two or three arguments the object is also deleted from the game state, before the fade
    // starts; with one it just fades and goes.
    if (objects.size() == 2 || objects.size() == 3)
        GameState::DeleteObject(id, currentMapName, Owner().Name());
    if (objects.size() == 3 && EventArgs::BoolAt(objects, 2).value_or(false))
    {
        // The object is gone after this line, so the method has to return without touching its
        // members.
        DestroyImmediate(OwnerRef());
        return;
    }
    const float given = EventArgs::FloatAt(objects, 1).value_or(0.0f);
    // A given time counts only above 0.1 s: 0.5 fades for 0.5 s, while 0.05 or a missing value
    // falls back to disappearTime.
    StartCoroutine(Disappear(given > 0.1f ? given : disappearTime, true));
}

void SceneObjectScriptController::AddEffect(const EventArguments& objects)
{
    if (!myTransform || !IsTarget(objects, ByName | ByNameId))
        return;
    const auto effectName = EventArgs::TextAt(objects, 1);
    if (!effectName)
        return;
    const std::string folder = EventArgs::TextAt(objects, 2).value_or("");
    // The folder "Park" gives "Park_prefabs". No folder, or "other" in any case of letters, means
    // the shared bundle.
    const std::string bundle =
        folder.empty() || ToLower(folder) == "other" ? Bundles::Data::Other::prefabs() : folder + "_prefabs";
    const auto effect = AssetBundlesManager::instance()->LoadResource<EffectController>(bundle, *effectName);
    if (!effect)
        return;
    // What was loaded is a template, so a copy of its whole object is placed below this one and
    // the template stays untouched.
    const auto copy = Instantiate(effect->OwnerRef(), OwnerRef())->GetComponent<EffectController>();
    // Only a copy that answers taps is remembered, and a later one takes the place of the former.
    if (copy && copy->isClick)
        clickEffectController = copy;
}

void SceneObjectScriptController::DeleteEffect(const EventArguments& objects)
{
    if (!myTransform || !IsTarget(objects, ByName))
        return;
    const auto effectName = EventArgs::TextAt(objects, 1);
    if (!effectName)
        return;
    // The loop walks its own list from the end, as DestroyImmediate takes children away while it
    // runs. It does not stop at a match, so several copies of the effect are removed in one call.
    const auto children = Owner().Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
    {
        // Copies made at run time carry "(Clone)" after the template's name, so both spellings
        // match.
        if ((*child)->Name() != *effectName && (*child)->Name() != *effectName + "(Clone)")
            continue;
        // An effect with a controller lets its particles die out first; a child without one goes
        // at once.
        if (const auto effect = (*child)->GetComponent<EffectController>())
            effect->WaitAndDestroy();
        else
            DestroyImmediate(*child);
    }
}

void SceneObjectScriptController::PlaySound(const std::string& path)
{
    // Without this test the call would go to a manager that has not been set up. The sound is
    // passed by its full path and by its bare file name.
    if (SoundManager::instantiated())
        SoundManager::instance()->PlaySound(path, SoundManager::bundle, FileNameOf(path));
}

void SceneObjectScriptController::PlayLoopSound(const std::string& path)
{
    if (SoundManager::instantiated())
        SoundManager::instance()->PlayLoopSound(path, SoundManager::bundle, FileNameOf(path));
}

void SceneObjectScriptController::StopLoopSound(const std::string& path)
{
    if (SoundManager::instantiated())
        SoundManager::instance()->StopLoopSound(FileNameOf(path), false);
}

// The text is handed on unread to the audio component of the same object. If there is none, the
// call logs an error with the object's name and plays nothing.
void SceneObjectScriptController::PlaySoundByOwnSource(const std::string& num_loop)
{
    if (const auto audio = GetComponent<AudioObjectController>())
        audio->PlaySoundByOwnSource(num_loop);
    else
        Logger::LogError("Can't find AudioObjectController on " + Owner().Name() + "!");
}

void SceneObjectScriptController::StopSoundByOwnSource()
{
    if (const auto audio = GetComponent<AudioObjectController>())
        audio->StopSoundByOwnSource();
    else
        Logger::LogError("Can't find AudioObjectController on " + Owner().Name() + "!");
}

}

template class engine::Registered<game::SceneObjectScriptController>;
