#pragma once

#include "core/Game.h"

namespace game
{
/// A picture of one of the numbered sheets in the boxes' bundle.
AssetRef<Sprite> BoxSheetSprite(const std::string& sheet, int index);

/// Dresses the effect of a breaking box in that box's colour.
class BoxCrushAnimationController final : public Component
{
public:
    static void Describe(Description<BoxCrushAnimationController>& d);
    void SetBoxSprite(const AssetRef<Sprite>& sprite);
    void SetPartsSprite(const std::string& path);

private:
    Ref<SpriteRenderer> box;
    std::vector<Ref<SpriteRenderer>> splits;
    std::vector<Ref<SpriteRenderer>> parts;
};

/// The same for a brick that is knocked off the lid.
class BrickCrackAnimationController final : public Component
{
public:
    static void Describe(Description<BrickCrackAnimationController>& d);
    void SetBrickSprite(const AssetRef<Sprite>& sprite);
    void SetBoxSprite(const AssetRef<Sprite>& sprite);
    void SetPartsSprite(const std::string& path);

private:
    Ref<SpriteRenderer> brick;
    std::vector<Ref<SpriteRenderer>> brickParts;
    Ref<SpriteRenderer> box;
};
}
