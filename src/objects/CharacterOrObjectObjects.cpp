// The saved records of the map's objects, written from the live objects kind by kind.

#include "characters/appearance/BaseAppearance.h"
#include "engine/render/SpriteRenderer.h"
#include "map/LocationMapController.h"
#include "objects/CharacterOrObject.h"
#include "objects/changing/ChangingObjectMaskScriptController.h"
#include "objects/prefab/PrefabObjectController.h"

namespace game
{

// Writes into the record in place: keys not named here keep the values they had before.
void CharacterOrObject::InitTo(const SceneObjectScriptController& object)
{
    const SceneObject& owner = object.Owner();
    name = owner.Name();
    Set(loadSprite, object.loadSprite);
    id = object.id;
    // An object without a map name is filed under the default part of the map, so the record
    // always names one.
    mapName = object.currentMapName.empty() ? LocationMapController::defaultPartMapName : object.currentMapName;
    Set(folderName, object.folderName.value_or(""));
    Set(flipX, object.flipX);
    Set(flipY, object.flipY);
    Set(idle, object.idle);
    Set(textureName, object.textureName.value_or(""));
    const auto renderer = owner.GetComponent<SpriteRenderer>();
    Set(sortingLayerName, renderer ? renderer->sortingLayer.name() : std::string());
    const Vec3 position = owner.Position();
    // The depth of the object is what gets stored as its sorting order, hence a float key.
    Set(sortingOrder, position.z);
    Set(parentName, owner.Parent() ? owner.Parent()->Name() : std::string());
    Set(xPos, position.x);
    Set(yPos, position.y);
    Set(type, "Object");
    // An object with the component but no current look writes empty text over an earlier one;
    // without the component the key is left alone.
    if (const auto appearances = owner.GetComponent<BaseAppearancesController>())
        Set(characterAppearanceName, appearances->currentAppearanceName().value_or(""));
}

void CharacterOrObject::InitTo(const ChangingObjectScriptController& object)
{
    // The cast picks the overload for the base type; without it this function would call itself
    // without end.
    InitTo(static_cast<const SceneObjectScriptController&>(object));
    // Must follow the base call, which has just written "Object" under the same key.
    Set(type, "ChangingObject");
    Set(isActivated, object.isActivated);
    Set(isDisactivated, object.isDisactivated);
    Set(texturesFolder, object.texturesFolder.value_or(""));
    Set(texturesType, object.texturesType.value_or(""));
    // Stored as a bare number, so renumbering the enum would change what existing records mean.
    Set(changeAnimationType, static_cast<int>(object.changeAnimationType));
    Set(links, object.links);
    Set(animationName, object.animationName.value_or(""));
}

void CharacterOrObject::InitTo(const PrefabObjectController& object)
{
    InitTo(static_cast<const SceneObjectScriptController&>(object));
    Set(type, "PrefabObject");
}

// The type is written three times along the chain, "Object", "ChangingObject", then
// "ChangingObjectMask", and the last one stays.
void CharacterOrObject::InitTo(const ChangingObjectMaskScriptController& object)
{
    InitTo(static_cast<const ChangingObjectScriptController&>(object));
    Set(parentID, object.parentID);
    Set(type, "ChangingObjectMask");
}

}
