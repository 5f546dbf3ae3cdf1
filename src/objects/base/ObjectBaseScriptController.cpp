/*
 * Gives map objects their identity tests, their place in an area and their creation by kind.
 * Events arrive as loosely typed argument lists; IsTarget takes the first argument as text and
 * tries it against the name, the id and the name joined with the id, as the caller's bit mask
 * asks. A value of another type simply fails to match. The creator at the end turns a saved kind
 * into a scene object that carries the fitting controller.
 */
#include "objects/base/ObjectBaseScriptController.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"
#include "objects/changing/ChangingObjectMaskScriptController.h"
#include "objects/prefab/PrefabObjectController.h"

namespace game
{
namespace
{
/// The text that a sender gave, or nothing for an empty value or one of another type.
std::optional<std::string> TextOf(const std::any& value)
{
    // The pointer form of any_cast gives null on another type instead of throwing, so each type
    // can be tried in turn.
    if (const auto* text = std::any_cast<std::string>(&value))
        return *text;
    if (const auto* text = std::any_cast<const char*>(&value); text && *text)
        return std::string(*text);
    return std::nullopt;
}
}

void ObjectBaseScriptController::SetParent(const std::string& mapName, const std::string& parentName)
{
    // An area that is not registered leaves the object under the parent it has.
    const auto area = LocationMapController::partMaps.find(mapName);
    if (area == LocationMapController::partMaps.end() || !area->second)
        return;
    // Only a part of the area itself: a saved path never reaches out of it.
    const Ref<SceneObject> parent = area->second->Owner().Find(parentName);
    if (parent && parent->IsWithin(area->second->Owner()))
        Owner().SetParent(parent, SceneObject::Keep::World);
}

bool ObjectBaseScriptController::CompareId(const std::string& idToCompare) const
{
    return idToCompare == "0" || idToCompare == std::to_string(id);
}

bool ObjectBaseScriptController::CompareId(const std::any& idToCompare) const
{
    const auto text = TextOf(idToCompare);
    return text && CompareId(*text);
}

std::string ObjectBaseScriptController::GetNameId() const
{
    // An object "Bench" with id 3 answers to "Bench_3" here, and to "Bench_0" through
    // GetNameZeroId whatever its id is.
    return Owner().Name() + "_" + std::to_string(id);
}

std::string ObjectBaseScriptController::GetNameZeroId() const
{
    return Owner().Name() + "_0";
}

bool ObjectBaseScriptController::CompareNameId(const std::string& idToCompare) const
{
    return idToCompare == GetNameZeroId() || idToCompare == GetNameId();
}

bool ObjectBaseScriptController::CompareNameId(const std::any& idToCompare) const
{
    const auto text = TextOf(idToCompare);
    return text && CompareNameId(*text);
}

bool ObjectBaseScriptController::IsTarget(const std::vector<std::any>& objects, int tests) const
{
    if (objects.empty())
        return false;
    const auto target = TextOf(objects.front());
    if (!target)
        return false;
    // Each bit switches one test on and a single pass is enough: with ByName | ById, "Bench_3"
    // fails for Bench 3, while "Bench", "3" and "0" pass.
    return ((tests & ByName) && *target == Owner().Name()) || ((tests & ById) && CompareId(*target)) ||
           ((tests & ByNameId) && CompareNameId(*target));
}

Ref<ObjectBaseScriptController> ObjectScriptControllerCreator::CreateObject(const std::string& stype,
                                                                            const std::string& prefabName,
                                                                            const std::string& floderName)
{
    if (stype == "PrefabObject")
    {
        // When the template is not found, control drops out of the whole chain to the last return,
        // which an unknown kind reaches too.
        if (const auto found = AssetBundlesManager::instance()->LoadResource<PrefabObjectController>(floderName, prefabName))
            return Instantiate(found->OwnerRef())->GetComponent<PrefabObjectController>();
    }
    else if (stype == "ChangingObject")
        return SceneObject::Create("")->AddComponent<ChangingObjectScriptController>();
    else if (stype == "ChangingObjectMask")
        return SceneObject::Create("")->AddComponent<ChangingObjectMaskScriptController>();
    return SceneObject::Create("")->AddComponent<SceneObjectScriptController>();
}

}
