/*
 * Colours an uncoloured object by generating a donor of the chosen kind and taking over its name,
 * colour and visible parts. The subclass picks the colour and kind, and its AdditionalProcess hook
 * runs while the donor is still there. The donor is destroyed last, since each step before that
 * reads from it.
 */
#include "board/components/RandomColorToSpecificGemComponent.h"

#include "board/cells/CellController.h"
#include "board/components/SingleSpriteGemComponent.h"
#include "board/gems/GemController.h"
#include "board/generation/GenerationController.h"
#include "effects/gems/GemEffectsComponent.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"

namespace game
{
void RandomColorToSpecificGemComponent::Describe(Description<RandomColorToSpecificGemComponent>& d)
{
    d.Inherit<GemComponent>();
    d.Field("objectsToMove", &RandomColorToSpecificGemComponent::objectsToMove);
    d.Field("copyFromGemEffects", &RandomColorToSpecificGemComponent::copyFromGemEffects);
    d.Field("copyFromSingleSprite", &RandomColorToSpecificGemComponent::copyFromSingleSprite);
}

// An empty gemColor marks the object as uncoloured. Init and GetOrder both rely on this, so an
// object that already has a colour isn't given another by Init.
bool RandomColorToSpecificGemComponent::IsRandom() const
{
    return GetComponent<GemController>()->gemColor.empty();
}

void RandomColorToSpecificGemComponent::Init()
{
    // An object starts also where there is no board to choose by, and may start before it is included on one.
    if (IsRandom() && gemController()->myCell() && SceneController::Generation())
        SetColorToThisKey();
}

void RandomColorToSpecificGemComponent::SetColorToThisKey()
{
    const auto& gem = gemController();
    const GemColor color = GetRandomKeyColorConsiderChancesAndNeighbours(gem->board, gem->column, gem->row);
    const auto donor =
        SceneController::Generation()->GenerateSpecificGem(gem->column, gem->row, GetKindName(color), gem->board, false);
    // Without a donor the object keeps its name, parts and empty colour.
    if (!donor)
        return;

    gem->SetGemColor(donor->gemColor);
    Owner().SetName(donor->Owner().Name());
    TakePartsFrom(donor);
    AdditionalProcess(gem, donor);

    donor->Owner().SetName("Deleted");
    donor->Owner().SetActive(false);
    Destroy(donor->OwnerRef());
}

// Effects and sprite are taken only if their flag is set and both objects have the component.
void RandomColorToSpecificGemComponent::TakePartsFrom(const Ref<GemController>& donor)
{
    const auto effects = GetComponent<GemEffectsComponent>();
    if (const auto theirs = donor->GetComponent<GemEffectsComponent>(); copyFromGemEffects && effects && theirs)
        effects->transformForEffects = theirs->transformForEffects;

    const auto sprite = GetComponent<SingleSpriteGemComponent>();
    const auto theirSprite = donor->GetComponent<SingleSpriteGemComponent>();
    if (copyFromSingleSprite && sprite && theirSprite)
    {
        // Only the reference is taken here; the loop below is what changes parents.
        sprite->spriteTransform = theirSprite->spriteTransform ? theirSprite->spriteTransform : donor->Owner().Find("Sprite");
        // The host would go on colouring and masking the sprite that is about to go.
        gemController()->mySpriteRenderer = nullptr;
        gemController()->mask = nullptr;
        // Has to follow the reset above, because Init looks up a renderer only while the
        // controller has none.
        sprite->Init();
    }

    const auto parts = donor->GetComponent<RandomColorToSpecificGemComponent>();
    // Stops at the shorter list: with three parts here and two on the donor, the third stays. A
    // donor without this component ends the loop at once.
    for (std::size_t i = 0; parts && i < std::min(objectsToMove.size(), parts->objectsToMove.size()); ++i)
    {
        const auto part = parts->objectsToMove[i];
        if (!part || !objectsToMove[i])
            continue;
        // The old part's parent is read before that part is destroyed, and the new one keeps its
        // local placement under it.
        part->SetParent(objectsToMove[i]->Parent(), SceneObject::Keep::Local);
        // The exchange puts the new part in the list first, so the list doesn't keep the destroyed
        // one.
        DestroyImmediate(std::exchange(objectsToMove[i], part));
    }
}
}
