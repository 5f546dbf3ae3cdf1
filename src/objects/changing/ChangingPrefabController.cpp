/*
 * Shows one of several looks on a spot built from child parts: parts built from a bundle, sprites
 * swapped on fixed renderers, or child objects switched on and off. ChangeSprites picks the way,
 * and loading, previewing and selecting go through it. Preview first keeps the present look, then
 * puts on the change animator and effect. Select makes the look the chosen one in textureName,
 * while Cancel goes back to textureName or, when that is empty, to the kept look. After a
 * selection, the animator's CHANGED state ends the change by restoring the default controller and
 * releasing the effect.
 */
#include "objects/changing/ChangingPrefabController.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/loading/ClearWhileLoading.h"
#include "boot/loading/Controllers.h"
#include "characters/appearance/BaseAppearance.h"
#include "core/log/Logger.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/describe/Description.h"
#include "engine/describe/Template.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/base/EventArguments.h"
#include "objects/effects/EffectController.h"
#include "objects/variants/ChangingVariants.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"
#include "story/LuaController.h"

#include <algorithm>
#include <fmt/format.h>

namespace game
{

void ChangingPrefabController::Describe(Description<ChangingPrefabController>& d)
{
    using Self = ChangingPrefabController;
    d.Inherit<ChangingObjectScriptController>();
    d.Field("defaultAnimatorController", &Self::defaultAnimatorController);
    d.Field("changeAnimatorController", &Self::changeAnimatorController);
    d.Field("changeEffectPrefab", &Self::changeEffectPrefab);
    d.Field("isSprites", &Self::isSprites);
    d.Field("spriteVariants", &Self::spriteVariants);
    d.Field("objectVariants", &Self::objectVariants);
}

// Runs the base Init first, then only ever raises isActivated from the save: a spot that is
// already active stays so whatever the purchases say.
void ChangingPrefabController::Init(const CharacterOrObject& record, float engineTileWidth, float engineTileHeight,
                                    bool isHideMap, bool refreshMap)
{
    ChangingObjectScriptController::Init(record, engineTileWidth, engineTileHeight, isHideMap, refreshMap);
    appearancesController = GetComponent<BaseAppearancesController>();
    if (appearancesController)
        appearancesController->ChangeCharacterAppearanceIfNeed(record.Get(CharacterOrObject::characterAppearanceName));
    if (!isActivated && GameState::saveIsLoaded)
    {
        const auto& purchases = GameState::saveData().playerSaveData().purchasedVariants;
        // A purchase with objectId 0 counts for any spot, others only for the spot with the same
        // id. With id 7, records for 0 or 7 activate it and one for 8 does not.
        if (std::ranges::any_of(purchases, [this](const VariantPurchaseInfo& purchase) {
                return purchase.objectId == 0 || purchase.objectId == id;
            }))
            isActivated = true;
    }
}

// The two repairs exclude each other, since one needs an activated spot and the other one that is
// not, so their order does not matter. When the name is still empty afterwards, the parts keep the
// look they have.
void ChangingPrefabController::Load()
{
    if (const auto settings = ExternalSettingsDefinition::instance())
    {
        if (settings->fixEmptyTextureName)
            FixTextureNameIfNeed();
        if (settings->clearTextureNameIfNonActivated)
            ClearTextureNameIfNeed();
    }
    if (textureName && !textureName->empty())
        ChangeSprites(*textureName, false);
}

// Gives an activated spot without a chosen variant the first one in the list. With no variants to
// take from, the name stays empty and Load changes nothing.
void ChangingPrefabController::FixTextureNameIfNeed()
{
    if (!isActivated || (textureName && !textureName->empty()))
        return;
    if (ChangingVariants && !ChangingVariants->Variants.empty())
        textureName = ChangingVariants->Variants.front().VariantName;
    else
        Logger::LogError("Object " + Owner().Name() + " is activated, but can't find the first variant!!!");
}

void ChangingPrefabController::ClearTextureNameIfNeed()
{
    if (!isActivated && textureName && !textureName->empty())
        textureName = "";
}

void ChangingPrefabController::InitEventsSystem()
{
    ChangingObjectScriptController::InitEventsSystem();
}

void ChangingPrefabController::OnDestroy()
{
    ChangingObjectScriptController::OnDestroy();
}

// Pulses the light from the clock while isLighting is set. The value is recomputed each frame, so
// nothing accumulates and Lighting can stop it at any moment.
void ChangingPrefabController::OnLateUpdate()
{
    if (isLighting)
        SetLights(PingPong(Time::Now() * lightValueModifer, 1.0f, 1.25f));
}

// The index starts at 0, so a spot without a variants asset shows entry 0 of its object variants.
void ChangingPrefabController::ChangeSprites(const std::string& variantName, bool forceComplete)
{
    int index = 0;
    if (ChangingVariants)
        ChangingVariants->TryGetVariantIndex(variantName, index);
    ChangeSprites(index, forceComplete);
}

// A variant with a CompleteObj whose localId is not 0 wins over both older ways, so variants of
// one spot can differ in how they are shown. The range check here is also what lets GetHolder
// index the list unchecked.
void ChangingPrefabController::ChangeSprites(int variantIndex, bool forceComplete)
{
    const auto* variants = ChangingVariants ? &ChangingVariants->Variants : nullptr;
    if (variants && variantIndex >= 0 && variantIndex < static_cast<int>(variants->size()) &&
        (*variants)[variantIndex].CompleteObj && (*variants)[variantIndex].CompleteObj->localId != 0)
    {
        BuildCompleteLook(variantIndex, forceComplete);
        return;
    }
    if (isSprites)
    {
        if (!ChangingVariants)
            return;
        for (const SpriteVariant& entry : spriteVariants)
        {
            if (!entry.spriteRenderer)
            {
                Logger::LogError(fmt::format("У объекта {} нулевой spriteRenderer в одном из вариантов", Owner().Name()));
                continue;
            }
            // Entries may hold fewer sprites than there are variants: with two sprites and index
            // 2, this renderer keeps its present sprite while the others change.
            if (variantIndex >= 0 && variantIndex < static_cast<int>(entry.variants.size()))
                entry.spriteRenderer->sprite = entry.variants[variantIndex];
        }
        return;
    }
    // One object per entry stays on, the one at the index. An index past the end of an entry
    // switches all of its objects off.
    for (const ObjectVariant& entry : objectVariants)
        for (std::size_t i = 0; i < entry.variants.size(); ++i)
            if (entry.variants[i])
                entry.variants[i]->SetActive(static_cast<int>(i) == variantIndex);
}

// Replaces the spot's children with those of the variant's prefab. The old parts go at once, not
// at the end of the frame, so old and new never stand together.
void ChangingPrefabController::BuildCompleteLook(int variantIndex, bool forceComplete)
{
    // Moved directly under the spot, because the target may sit inside a part that the loop below
    // destroys with everything under it.
    if (cameraTarget)
        cameraTarget->SetParent(OwnerRef());
    for (const auto& child : Owner().Children())
        if (child != cameraTarget)
            DestroyImmediate(child);
    const std::optional<SceneObjectHolder> holder = GetHolder(variantIndex, forceComplete);
    const auto look = holder ? AssetBundlesManager::instance()->LoadResource<SceneObject>(holder->bundle, holder->name) : nullptr;
    if (look)
    {
        // The copy is only a carrier: it is placed on the spot's origin, its children move up to
        // the spot with their world placement kept, and the emptied copy is destroyed. A camera
        // target of the prefab is dropped, as the spot keeps its own.
        const Ref<SceneObject> copy = Instantiate(look, OwnerRef());
        copy->SetLocalPosition(Vec3(0.0f));
        for (const auto& part : copy->Children())
            if (part->Name().find("Camera_target") != std::string::npos)
                DestroyImmediate(part);
            else
                part->SetParent(OwnerRef(), SceneObject::Keep::World);
        DestroyImmediate(copy);
    }
    // The entries refer to parts of the former look. With the lists empty, a kept preview look has
    // nothing left to be put back on.
    ClearOldSprites();
    ClearWhileLoading::ClearResource();
    if (const auto collider = GetComponent<Collider2D>(); collider && !isDisactivated)
        collider->SetEnabled(true);
    StartCoroutine(RebindNextFrame());
}

// The animator's parts were just replaced, so it has to bind to the new ones before idle plays.
// Waiting a frame lets the whole swap finish first.
Routine ChangingPrefabController::RebindNextFrame()
{
    co_await NextFrame();
    if (!animator)
        animator = GetComponent<Animator>();
    if (animator)
        animator->Rebind();
    PlayAnimation(idle, false, 1);
}

// Chooses between the finished prefab and the collecting one. The finished one is wanted outside
// cutscenes or when forced, but never for a disactivated spot, even when forced. The index must be
// valid and ChangingVariants set.
std::optional<SceneObjectHolder> ChangingPrefabController::GetHolder(int variantIndex, bool forceComplete) const
{
    const ChangingVariant& variant = ChangingVariants->Variants[variantIndex];
    const auto set = [](const std::optional<SceneObjectHolder>& holder) { return holder && holder->localId != 0; };
    const auto loaded = [](const std::optional<SceneObjectHolder>& holder) {
        return holder && AssetBundlesManager::instance()->CheckBundle(holder->bundle);
    };
    const bool noCutscene = !Controllers::lua || !Controllers::lua->currentInstantiatedCutscene();
    bool wantComplete = (noCutscene || forceComplete) && !isDisactivated;
    // Falls back to the finished prefab when the collecting one is unset or its bundle fails the
    // check. Example: in a cutscene without force, a ready CollectObj is returned; if its bundle
    // is missing, CompleteObj is returned, provided its own bundle passes.
    if (!wantComplete && !(set(variant.CollectObj) && loaded(variant.CollectObj)))
        wantComplete = true;
    if (wantComplete && !set(variant.CompleteObj))
        return variant.CollectObj;
    const auto& wanted = wantComplete ? variant.CompleteObj : variant.CollectObj;
    return loaded(wanted) ? wanted : variant.CollectObj;
}

void ChangingPrefabController::ClearOldSprites()
{
    spriteVariants.clear();
    objectVariants.clear();
}

// Judges the whole spot by its first variant, unlike ChangeSprites, which looks at the variant
// asked for.
bool ChangingPrefabController::IsNewSystem()
{
    return ChangingVariants && !ChangingVariants->Variants.empty() && ChangingVariants->Variants.front().CompleteObj &&
           ChangingVariants->Variants.front().CompleteObj->localId != 0;
}

// Sets the collider both ways, whereas building a look only ever switches it on.
void ChangingPrefabController::CheckActiveCollider()
{
    if (const auto collider = GetComponent<Collider2D>())
        collider->SetEnabled(!isDisactivated);
}

// Keeps the look from before the first of several previews: a later preview finds the record
// filled and leaves it, so Cancel does not return to a previewed variant.
void ChangingPrefabController::TakeLookBeforePreview()
{
    if (lookBeforePreview)
        return;
    auto& before = lookBeforePreview.emplace();
    for (const SpriteVariant& entry : spriteVariants)
        before.sprites.push_back(entry.spriteRenderer ? entry.spriteRenderer->sprite : nullptr);
    // Flags are stored flat, one per slot, with false for a null object, so that positions match
    // when they are read back.
    for (const ObjectVariant& entry : objectVariants)
        for (const auto& object : entry.variants)
            before.active.push_back(object && object->ActiveSelf());
}

void ChangingPrefabController::RestoreLookBeforePreview()
{
    if (!lookBeforePreview)
        return;
    for (std::size_t i = 0; i < spriteVariants.size() && i < lookBeforePreview->sprites.size(); ++i)
        if (spriteVariants[i].spriteRenderer)
            spriteVariants[i].spriteRenderer->sprite = lookBeforePreview->sprites[i];
    // Walks the slots in the order they were recorded. With entries of 2 and 3 objects, the last
    // object of the second entry reads flag 4. Null slots advance the counter too, or all later
    // flags would shift.
    std::size_t at = 0;
    for (const ObjectVariant& entry : objectVariants)
        for (const auto& object : entry.variants)
        {
            if (object && at < lookBeforePreview->active.size())
                object->SetActive(lookBeforePreview->active[at]);
            ++at;
        }
}

// Does nothing while an effect is held, so repeated previews share one.
void ChangingPrefabController::AddChangeEffect()
{
    if (!changeEffectPrefab || changeEffectController)
        return;
    const Ref<SceneObject> copy =
        Instantiate(changeEffectPrefab->Get<SceneObject>(), Owner().Position(), Quat(1, 0, 0, 0), OwnerRef());
    // Detached from the spot, because building a look destroys the spot's children and would take
    // the effect with them.
    copy->SetParent(nullptr);
    changeEffectController = copy->GetComponent<EffectController>();
}

// The effect ends itself through WaitAndDestroy. Dropping the reference at once lets the next
// change create a new one.
void ChangingPrefabController::RemoveChangeEffect()
{
    if (changeEffectController)
        changeEffectController->WaitAndDestroy();
    changeEffectController = nullptr;
}

void ChangingPrefabController::Trigger(const std::string& name)
{
    if (!animator)
        animator = GetComponent<Animator>();
    if (animator && animator->Controller())
        animator->SetTrigger(name);
}

void ChangingPrefabController::Preview(const std::string& spriteName, bool /*firstRun*/, std::optional<bool> /*onlyPreview*/)
{
    // The order matters: the look is recorded before ChangeSprites alters it, and the change
    // controller is in place before the trigger, which goes to whichever controller is set.
    TakeLookBeforePreview();
    AddChangeEffect();
    SetAnimatorController(changeAnimatorController);
    ChangeSprites(spriteName, false);
    Trigger("Preview");
}

void ChangingPrefabController::Preview(const EventArguments& objects)
{
    if (IsTarget(objects, ByAny))
        Preview(EventArgs::TextAt(objects, 1).value_or(""), false, std::nullopt);
}

// A scripted change has no preview before it, so it adds the effect itself. Argument 1 is the
// variant and argument 2 asks for the animated change, false when absent.
void ChangingPrefabController::Set(const EventArguments& objects)
{
    if (!IsTarget(objects, ByAny))
        return;
    AddChangeEffect();
    Select(EventArgs::TextAt(objects, 1).value_or(""), EventArgs::BoolAt(objects, 2).value_or(false));
}

void ChangingPrefabController::Select(const std::string& spriteName, bool firstRun)
{
    SelectWithComplete(spriteName, firstRun, false);
}

void ChangingPrefabController::Select(const EventArguments& objects)
{
    if (IsTarget(objects, ByAny))
        Select(EventArgs::TextAt(objects, 1).value_or(""), EventArgs::BoolAt(objects, 2).value_or(false));
}

void ChangingPrefabController::SelectWithComplete(const std::string& variantName, bool animated, bool forceComplete)
{
    ChangeSprites(variantName, forceComplete);
    textureName = variantName;
    // The look is the chosen one now; a later cancel returns to it.
    lookBeforePreview.reset();
    if (!animator)
        animator = GetComponent<Animator>();
    // The plain change is for a spot already activated. A first change plays animated even when
    // animated is false, and activates the spot.
    if ((!animated && isActivated) || !animator)
        StartCoroutine(TriggerNextFrame("Change"));
    else
    {
        StartCoroutine(TriggerNextFrame("ChangeAnimated"));
        isActivated = true;
    }
    if (animator)
    {
        // Clears what an earlier preview may have left pending; the new trigger is set a frame
        // later and so is not affected.
        animator->ResetTrigger("Preview");
        animator->ResetTrigger("Cancel");
    }
}

// Set at once, the trigger would come before the Rebind that a newly built look has waiting for
// the next frame.
Routine ChangingPrefabController::TriggerNextFrame(std::string name)
{
    co_await NextFrame();
    Trigger(name);
}

void ChangingPrefabController::Cancel(bool showAnimation, bool /*deactivate*/)
{
    RemoveChangeEffect();
    if (showAnimation)
        Trigger("Change");
    const auto settings = ExternalSettingsDefinition::instance();
    // Missing settings count as yes, so the default controller returns unless the settings turn
    // that off.
    if (!settings || settings->setDefaultAnimatorAfterCancel)
        SetAnimatorController(defaultAnimatorController);
    // A spot never renovated has no chosen look: the one from before the preview comes back, not the first variant's.
    if (!textureName || textureName->empty())
        RestoreLookBeforePreview();
    else
        ChangeSprites(*textureName, false);
    lookBeforePreview.reset();
}

void ChangingPrefabController::Lighting(const EventArguments& objects)
{
    if (!IsTarget(objects, ByAny))
        return;
    isLighting = EventArgs::BoolAt(objects, 2).value_or(false);
    // OnLateUpdate stops writing once the flag is off, so the last pulse value would stay without
    // this reset to 1.
    if (!isLighting)
        SetLights(1.0f);
}

void ChangingPrefabController::SetLights(float value)
{
    std::vector<Ref<SpriteRenderer>> renderers;
    // Built looks have no fixed renderer list, so their renderers are gathered from the children
    // on each call. Spots that switch objects collect none and stay unlit.
    if (IsNewSystem())
        for (const auto& renderer : Owner().GetComponentsInChildren<SpriteRenderer>())
            renderers.push_back(renderer);
    else if (isSprites)
        for (const SpriteVariant& entry : spriteVariants)
            if (entry.spriteRenderer)
                renderers.push_back(entry.spriteRenderer);
    for (const auto& renderer : renderers)
    {
        Material& material = renderer->OwnMaterial();
        material.SetFloat("_Light", value);
        material.shader = Shader::DoubledTint;
        // Neutral light is a tint of 0.5: value 1 gives 0.5 per channel and the 1.25 peak gives
        // 0.625. Alpha is left as it was.
        material.color = Color{0.5f * value, 0.5f * value, 0.5f * value, material.color.a};
    }
}

// Does nothing when the controller is already set, so a running animation is not restarted.
void ChangingPrefabController::SetAnimatorController(const AssetRef<AnimatorController>& animatorController)
{
    if (!animator)
        animator = GetComponent<Animator>();
    if (!animator || animator->Controller() == animatorController)
        return;
    // Saved and written back because the swap and the idle animation may move the spot.
    const Vec3 place = Owner().LocalPosition();
    animator->SetController(animatorController);
    if (animatorController == defaultAnimatorController)
        PlayAnimation(idle, false, 1);
    Owner().SetLocalPosition(place);
}

// Reaching CHANGED is the end of a change; other states are ignored.
void ChangingPrefabController::OnAnimatorStateEnter(State state)
{
    if (state != State::CHANGED)
        return;
    SetAnimatorController(defaultAnimatorController);
    RemoveChangeEffect();
}

void ChangingPrefabController::OnAnimatorStateExit(State /*state*/) {}

void ChangingPrefabController::OnLongClick()
{
    if (isActivated)
        ShowSelectWindow();
    else
        OnClick();
}

// Raises isActivated just for the SelectSprite call, so the menu treats the spot as renovated. The
// old value is written back afterwards, overriding whatever the call set.
void ChangingPrefabController::ShowSelectWindow()
{
    const bool wasActivated = isActivated;
    isActivated = true;
    SelectSprite();
    isActivated = wasActivated;
}

}

template class engine::Registered<game::ChangingPrefabController>;
