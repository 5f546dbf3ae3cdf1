/*
 * Ties text names to the members of the map's changeable objects and their variants, so that
 * generic code can reach the fields by name. Each Describe only lists its fields, and the
 * instantiations at the end register four of the types with the engine.
 */
#include "engine/describe/Description.h"
#include "engine/describe/Template.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/changing/ChangingPrefabController.h"
#include "objects/doors/DoorsController.h"
#include "objects/variants/ChangingVariants.h"

namespace game
{
void PhotoSelect::Describe(Description<PhotoSelect>& d)
{
    d.Field("sprite", &PhotoSelect::sprite);
    d.Field("isActive", &PhotoSelect::isActive);
    d.Field("canShowThroughEvent", &PhotoSelect::canShowThroughEvent);
}

void CoordCorrector::Describe(Description<CoordCorrector>& d)
{
    d.Field("autoDestroy", &CoordCorrector::autoDestroy);
}

void ChangingGroupController::Describe(Description<ChangingGroupController>& d)
{
    d.Field("animationName", &ChangingGroupController::animationName);
}

// Here and below, the text is a plain string that the compiler does not compare with the member:
// renaming a member leaves the name in the description as it was.
void SpriteVariant::Describe(Description<SpriteVariant>& d)
{
    d.Field("spriteRenderer", &SpriteVariant::spriteRenderer);
    d.Field("variants", &SpriteVariant::variants);
}

void ObjectVariant::Describe(Description<ObjectVariant>& d)
{
    d.Field("variants", &ObjectVariant::variants);
}

// These names start with a capital, as the members do, unlike those of the types above.
void ChangingVariant::Describe(Description<ChangingVariant>& d)
{
    d.Field("VariantName", &ChangingVariant::VariantName);
    d.Field("Icon", &ChangingVariant::Icon);
    d.Field("IconHolder", &ChangingVariant::IconHolder);
    d.Field("Tag", &ChangingVariant::Tag);
    d.Field("ActiveDefault", &ChangingVariant::ActiveDefault);
    d.Field("Cost", &ChangingVariant::Cost);
    d.Field("Cutscene", &ChangingVariant::Cutscene);
    d.Field("CutsceneObj", &ChangingVariant::CutsceneObj);
    d.Field("CompleteObj", &ChangingVariant::CompleteObj);
    d.Field("CollectObj", &ChangingVariant::CollectObj);
}

void ChangingVariants::Describe(Description<ChangingVariants>& d)
{
    d.Field("ObjectId", &ChangingVariants::ObjectId);
    d.Field("Variants", &ChangingVariants::Variants);
}
}

// An explicit instantiation has to stand in a namespace that encloses its template, so these lines
// come after the game namespace is closed. Each makes the compiler emit the members of the
// template here, though nothing else in the file uses them.
template class engine::Registered<game::PhotoSelect>;
template class engine::Registered<game::CoordCorrector>;
template class engine::Registered<game::ChangingGroupController>;
template class engine::Registered<game::ChangingVariants>;
