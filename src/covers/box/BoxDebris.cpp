/*
 * Puts the pictures of a box's colour on the renderers of its breaking effects. The caller hands
 * over the sprite that the box or brick wears and the path of a sheet, and the pieces get numbered
 * pictures of that sheet, loaded from the boxes' bundle by name. A renderer that is not set is
 * skipped.
 */
#include "covers/box/BoxDebris.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game
{
namespace
{
void Dress(const Ref<SpriteRenderer>& renderer, const AssetRef<Sprite>& sprite)
{
    if (renderer)
        renderer->sprite = sprite;
}

void DressFromSheet(const std::vector<Ref<SpriteRenderer>>& renderers, const std::string& sheet, const std::vector<int>& pictures)
{
    // The shorter list sets the end: spare renderers keep the picture they have, and spare numbers
    // are not loaded.
    for (std::size_t i = 0; i < std::min(renderers.size(), pictures.size()); ++i)
        Dress(renderers[i], BoxSheetSprite(sheet, pictures[i]));
}
}

AssetRef<Sprite> BoxSheetSprite(const std::string& sheet, int index)
{
    // Sheet "box_parts" with index 3 asks for "box_parts_3".
    return AssetBundlesManager::instance()->LoadResource<Sprite>(Bundles::Match3::Mechanics::box(),
                                                                 sheet + "_" + std::to_string(index));
}

void BoxCrushAnimationController::Describe(Description<BoxCrushAnimationController>& d)
{
    d.Field("box", &BoxCrushAnimationController::box);
    d.Field("splits", &BoxCrushAnimationController::splits);
    d.Field("parts", &BoxCrushAnimationController::parts);
}

void BoxCrushAnimationController::SetBoxSprite(const AssetRef<Sprite>& sprite)
{
    Dress(box, sprite);
}

void BoxCrushAnimationController::SetPartsSprite(const std::string& path)
{
    DressFromSheet(parts, path, {0, 0});
    // Numbers go to renderers by position, so the first split gets picture 3 and the last two
    // share picture 5. Reordering the described list would swap the pieces.
    DressFromSheet(splits, path, {3, 6, 5, 5});
}

void BrickCrackAnimationController::Describe(Description<BrickCrackAnimationController>& d)
{
    d.Field("brick", &BrickCrackAnimationController::brick);
    d.Field("brickParts", &BrickCrackAnimationController::brickParts);
    d.Field("box", &BrickCrackAnimationController::box);
}

void BrickCrackAnimationController::SetBrickSprite(const AssetRef<Sprite>& sprite)
{
    Dress(brick, sprite);
}

void BrickCrackAnimationController::SetBoxSprite(const AssetRef<Sprite>& sprite)
{
    Dress(box, sprite);
}

void BrickCrackAnimationController::SetPartsSprite(const std::string& path)
{
    DressFromSheet(brickParts, path, {6, 4, 1});
}
}

template class engine::Registered<game::BoxCrushAnimationController>;
template class engine::Registered<game::BrickCrackAnimationController>;
