/*
 * Dresses an animator-driven spot in a look and undresses it again. A look passes Apply and Revert
 * on to its items; each item finds the spot through the appearances controller, swaps in its own
 * animator controllers and keeps the replaced ones in itself until Revert. Revert therefore has to
 * reach the same item objects that Apply did.
 */
#include "objects/appearance/ObjectAppearance.h"

#include "engine/animation/AnimatorController.h"
#include "engine/describe/Description.h"
#include "objects/changing/ChangingPrefabController.h"

namespace game
{

void ObjectAppearanceItem::Describe(Description<ObjectAppearanceItem>& d)
{
    d.Field("overrideControllers", &ObjectAppearanceItem::overrideControllers);
    d.Field("defaultAnimatorControllerOverride", &ObjectAppearanceItem::defaultAnimatorControllerOverride);
    d.Field("changeAnimatorControllerOverride", &ObjectAppearanceItem::changeAnimatorControllerOverride);
}

// Does nothing when the controller is of another kind or has no spot on its object.
void ObjectAppearanceItem::Apply(BaseAppearancesController& baseController)
{
    if (Ref<ChangingPrefabController> changingPrefab; TryGetSpecificController(baseController, changingPrefab))
        ChangeAnimatorControllersIfNeed(*changingPrefab);
}

void ObjectAppearanceItem::Revert(BaseAppearancesController& baseController)
{
    if (Ref<ChangingPrefabController> changingPrefab; TryGetSpecificController(baseController, changingPrefab))
        RevertAnimatorControllersIfNeed(*changingPrefab);
}

void ObjectAppearanceItem::ChangeAnimatorControllersIfNeed(ChangingPrefabController& changingPrefab)
{
    if (!overrideControllers)
        return;
    if (defaultAnimatorControllerOverride)
    {
        // The current controller has to be saved before the next line overwrites it, or Revert
        // would have nothing to give back.
        savedDefaultAnimatorController = changingPrefab.defaultAnimatorController;
        changingPrefab.defaultAnimatorController = defaultAnimatorControllerOverride;
        // The default override is also set on the animator at once; the change override below only
        // replaces the stored field.
        changingPrefab.SetAnimatorController(defaultAnimatorControllerOverride);
    }
    if (changeAnimatorControllerOverride)
    {
        savedChangeAnimatorController = changingPrefab.changeAnimatorController;
        changingPrefab.changeAnimatorController = changeAnimatorControllerOverride;
    }
}

// Reads the flag again, so the flag must still be set at this point for the originals to come
// back.
void ObjectAppearanceItem::RevertAnimatorControllersIfNeed(ChangingPrefabController& changingPrefab)
{
    if (!overrideControllers)
        return;
    // A saved controller doubles as the sign that there is something to restore: an item that
    // overrode only the change controller has null here and leaves the default alone.
    if (savedDefaultAnimatorController)
    {
        changingPrefab.defaultAnimatorController = savedDefaultAnimatorController;
        changingPrefab.SetAnimatorController(savedDefaultAnimatorController);
    }
    if (savedChangeAnimatorController)
        changingPrefab.changeAnimatorController = savedChangeAnimatorController;
    // Cleared so that a second Revert without an Apply between them changes nothing.
    savedDefaultAnimatorController = nullptr;
    savedChangeAnimatorController = nullptr;
}

// Returns true only with a spot in changingPrefab; on false the reference is null, whatever it
// held before.
bool ObjectAppearanceItem::TryGetSpecificController(BaseAppearancesController& baseController,
                                                    Ref<ChangingPrefabController>& changingPrefab)
{
    changingPrefab = nullptr;
    auto* appearances = dynamic_cast<ObjectAppearancesController*>(&baseController);
    if (!appearances)
        return false;
    changingPrefab = appearances->GetController();
    return static_cast<bool>(changingPrefab);
}

void ObjectAppearance::Describe(Description<ObjectAppearance>& d)
{
    d.Field("name", &ObjectAppearance::name);
    d.Field("items", &ObjectAppearance::items);
}

void ObjectAppearance::Apply(BaseAppearancesController& baseController)
{
    // Items run in list order, and empty slots in the list are skipped.
    for (const auto& item : items)
        if (item)
            item->Apply(baseController);
}

void ObjectAppearance::Revert(BaseAppearancesController& baseController)
{
    for (const auto& item : items)
        if (item)
            item->Revert(baseController);
}

void ObjectAppearancesController::Describe(Description<ObjectAppearancesController>& d)
{
    d.Field("appearances", &ObjectAppearancesController::appearances);
}

void ObjectAppearancesController::OnCreate()
{
    BaseAppearancesController::OnCreate();
    // The result is dropped on purpose: the call fills the cached reference early.
    GetController();
}

std::vector<std::shared_ptr<BaseAppearance>> ObjectAppearancesController::GetAppearances()
{
    // Builds a new vector because a vector of derived pointers does not convert to one of base
    // pointers; the appearances themselves are shared, not copied.
    return {appearances.begin(), appearances.end()};
}

Ref<ChangingPrefabController> ObjectAppearancesController::GetController()
{
    // Only a found spot is remembered: while there is none, each call searches again.
    if (!controller)
        controller = GetComponent<ChangingPrefabController>();
    return controller;
}

}

template class engine::Registered<game::ObjectAppearanceItem>;
template class engine::Registered<game::ObjectAppearance>;
template class engine::Registered<game::ObjectAppearancesController>;
