/*
 * Ties a mask to a parent spot, so that events naming the parent also drive the mask. Each handler
 * asks AnswersFor, which matches the mask itself or its parent, and Set and Cancel then pass the
 * base class a list that names the mask. The mask has no first change of its own: its kind is
 * forced to NoneWithLoadEffect, and its load waits until the parent's change, a settling pause and
 * the parent's clip are over.
 */
#include "objects/changing/ChangingObjectMaskScriptController.h"

#include "boot/resources/AtlasManager.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/base/EventArguments.h"

namespace game
{

void ChangingObjectMaskScriptController::Describe(Description<ChangingObjectMaskScriptController>& d)
{
    d.Inherit<ChangingObjectScriptController>();
    // The parent is stored by id and not by reference; FindAndSetParent turns the id back into an
    // object.
    d.Field("parentID", &ChangingObjectMaskScriptController::parentID);
}

void ChangingObjectMaskScriptController::Init(const std::string& sortingLayerName, float engineTileWidth, float engineTileHeight,
                                              bool isHideMap)
{
    ChangingObjectScriptController::Init(sortingLayerName, engineTileWidth, engineTileHeight, isHideMap);
    if (!parentChangingObject)
        FindAndSetParent();
    // Set after the base has run, which would otherwise leave another kind in force and let the
    // mask start a change animation beside its parent's.
    changeAnimationType = ChangeAnimationType::NoneWithLoadEffect;
}

void ChangingObjectMaskScriptController::Init(const CharacterOrObject& record, float engineTileWidth, float engineTileHeight,
                                              bool isHideMap, bool refreshMap)
{
    ChangingObjectScriptController::Init(record, engineTileWidth, engineTileHeight, isHideMap, refreshMap);
    // Has to be read before the search, which compares ids with this text.
    parentID = record.Get(CharacterOrObject::parentID);
    if (!parentChangingObject)
        FindAndSetParent();
    if (refreshMap && parentChangingObject)
    {
        // On a refresh the mask follows its parent and not its own record: it takes over whatever
        // state the parent holds at this moment.
        isActivated = parentChangingObject->isActivated;
        loadSprite = parentChangingObject->loadSprite;
        textureName = parentChangingObject->textureName;
    }
    changeAnimationType = ChangeAnimationType::NoneWithLoadEffect;
}

void ChangingObjectMaskScriptController::Fill(const FillObject& fillObject)
{
    ChangingObjectScriptController::Fill(fillObject);
    parentID = fillObject.internalMaskId;
    // A newly placed mask shows nothing until a choice is made; LoadSprite then makes the collider
    // alone.
    loadSprite = false;
}

void ChangingObjectMaskScriptController::FindAndSetParent()
{
    const auto& holder = Owner().Parent();
    if (!holder)
        return;
    Ref<ChangingObjectScriptController> found;
    // Looks among the spots below the mask's present holder. The mask itself is passed over, and
    // if two spots share the id the later one wins.
    for (const auto& spot : holder->GetComponentsInChildren<ChangingObjectScriptController>(true))
        if (std::to_string(spot->id) == parentID && spot.Get() != this)
            found = spot;
    if (!found)
        return;
    parentChangingObject = found;
    // Keeping the world placement leaves the mask where it stood, though its local coordinates
    // change.
    Owner().SetParent(found->OwnerRef(), SceneObject::Keep::World);
}

bool ChangingObjectMaskScriptController::AnswersFor(const EventArguments& objects)
{
    // The mask's own name is enough by itself, so a mask without a parent can still be addressed
    // directly.
    if (IsTarget(objects, ByAny))
        return true;
    // A mask that the content placed below its spot was never initialised from a record: it finds its parent now.
    if (!parentChangingObject)
        FindAndSetParent();
    return parentChangingObject && parentChangingObject->IsTarget(objects, ByAny);
}

ChangingObjectScriptController::EventArguments ChangingObjectMaskScriptController::AsOwn(const EventArguments& objects) const
{
    EventArguments own = objects;
    // The base handlers test the target once more, against the mask. A list that names the parent
    // would fail there, so the first entry is replaced; variant and flags pass unchanged.
    if (!own.empty())
        own[0] = std::any(Owner().Name());
    return own;
}

void ChangingObjectMaskScriptController::Preview(const EventArguments& objects)
{
    if (AnswersFor(objects) && sprite)
        sprite->sprite = nullptr;
}

void ChangingObjectMaskScriptController::Set(const EventArguments& objects)
{
    if (AnswersFor(objects))
        ChangingObjectScriptController::Set(AsOwn(objects));
}

void ChangingObjectMaskScriptController::Cancel(const EventArguments& objectName)
{
    if (AnswersFor(objectName))
        ChangingObjectScriptController::Cancel(AsOwn(objectName));
}

void ChangingObjectMaskScriptController::Select(const EventArguments& objects)
{
    if (!AnswersFor(objects))
        return;
    onlyPreview = false;
    FinishStartEffect();
    const bool force = EventArgs::BoolAt(objects, 2).value_or(false);
    // A mask that has not been chosen yet needs the force flag, as its parent does for its first
    // choice.
    if (!isActivated && !force)
        return;
    // Must come before the load is asked for: the loading routine returns at once for a mask that
    // is not activated.
    isActivated = true;
    const std::string variant = EventArgs::TextAt(objects, 1).value_or("");
    // The base Select is not used, so the variant is not checked against a catalogue here and no
    // change animation starts.
    LoadVariantSprite(GetSpriteName(variant), false);
    textureName = variant;
}

Routine ChangingObjectMaskScriptController::LoadSpriteAndCreateCollider(std::string path, std::string _name,
                                                                        bool /*createCollider*/)
{
    // Without its parent a mask cannot tell when the parent's change ends: it shows its look at once.
    if (!isActivated)
        co_return;
    if (const Ref<ChangingObjectScriptController> parent = parentChangingObject)
    {
        // Only while the parent's first change runs: a parent with no change under way is not waited for. The change
        // starts with the parent's own choice, which may come after this one in the same frame.
        co_await NextFrame();
        if (parent && parent->changesRunning > 0)
        {
            // Three waits follow one another: the parent's change, the pause of 2.5 seconds, and
            // the length of the parent's clip if it has one. A parent destroyed meanwhile ends the
            // first and skips the last.
            co_await Until([parent] { return !parent || parent->changesRunning == 0; });
            co_await Seconds(changeSettleSeconds);
            if (parent && parent->animation)
                if (const auto clip = parent->animation->GetClip())
                    co_await Seconds(clip->length);
        }
    }
    const Ref<SpriteRenderer> renderer = sprite;
    // The callback holds its own reference to the renderer, so it does not rely on the mask being
    // alive when the lookup ends. A failed lookup leaves the picture as it is.
    co_await AtlasManager::GetSpriteAsync(path, _name, [renderer](const AssetRef<Sprite>& found) {
        if (renderer && found)
            renderer->sprite = found;
    });
    // A use is taken only for an atlas that is really there after the lookup.
    if (AtlasManager::instance().GetAtlas(path))
        TakeAtlasUse(path);
}

}

template class engine::Registered<game::ChangingObjectMaskScriptController>;
