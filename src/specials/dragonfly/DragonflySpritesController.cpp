/*
 * Chooses the sprites of a dragonfly from numbered packs and puts them on its renderers. The kind
 * of bomb and the fog flag are first turned into one pack for the full picture, one for the body
 * and one for the wings, and LoadSprite then builds the asset names from these.
 */
#include "specials/dragonfly/DragonflySpritesController.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game
{
namespace
{
struct SpritePacks
{
    const char* full;
    const char* body;
    const char* wings;
};

// Fog does not change the full picture. For a line or wrapped bomb it changes the wings alone, so
// the body still shows the kind; for other kinds it changes both. Wrapped with fog is thus body 03
// with wings 05, and a plain one is 05 for both.
SpritePacks PacksOf(KindBomb kind, bool isFogCarrier)
{
    switch (kind)
    {
    case KindBomb::Horizontal:
    case KindBomb::Vertical:
    case KindBomb::Stripped:
        return {"02", "02", isFogCarrier ? "04" : "02"};
    case KindBomb::Wrapped:
        return {"03", "03", isFogCarrier ? "05" : "03"};
    default:
        return isFogCarrier ? SpritePacks{"01", "05", "05"} : SpritePacks{"01", "01", "01"};
    }
}
}

void DragonflySpritesController::Describe(Description<DragonflySpritesController>& d)
{
    d.Field("fullSprite", &DragonflySpritesController::fullSprite);
    d.Field("bodySprite", &DragonflySpritesController::bodySprite);
    d.Field("wings", &DragonflySpritesController::wings);
}

void DragonflySpritesController::SetSprite(KindBomb kind, bool isFogCarrier)
{
    const SpritePacks packs = PacksOf(kind, isFogCarrier);
    if (fullSprite)
        fullSprite->sprite = LoadSprite(packs.full, "full");
    if (bodySprite)
        bodySprite->sprite = LoadSprite(packs.body, "body");
    // Wings count from 0 here and from 1 in the asset names, so the first gets "wing_1".
    for (std::size_t i = 0; i < wings.size(); ++i)
        if (wings[i])
            wings[i]->sprite = LoadSprite(packs.wings, "wing_" + std::to_string(i + 1));
}

void DragonflySpritesController::SetColor(Color color)
{
    // Works on a copy of the list, so that adding the full picture and the body does not lengthen
    // wings itself. The copied references still lead to the same renderers.
    auto parts = wings;
    parts.insert(parts.end(), {fullSprite, bodySprite});
    for (const auto& part : parts)
        if (part)
            part->color = color;
}

AssetRef<Sprite> DragonflySpritesController::LoadSprite(const std::string& pack, const std::string& part)
{
    // Pack "01" and part "body" give "01_dragonfly_body".
    return AssetBundlesManager::instance()->LoadResource<Sprite>(Bundles::Match3::bombs(), pack + "_dragonfly_" + part);
}

void DragonflyRiseController::Describe(Description<DragonflyRiseController>& d)
{
    d.Field("sprites", &DragonflyRiseController::sprites);
}
}

template class engine::Registered<game::DragonflySpritesController>;
template class engine::Registered<game::DragonflyRiseController>;
