#pragma once

#include "board/turn/KindBomb.h"
#include "core/Game.h"

namespace game
{
/// Dresses a dragonfly, to show which special it carries and whether it spreads fog. Any renderer may be missing.
class DragonflySpritesController final : public Component
{
public:
    static void Describe(Description<DragonflySpritesController>& d);

    void SetSprite(KindBomb kind, bool isFogCarrier);
    void SetColor(Color color);
    /// A part ("body", "wing_2") of a pack ("01"), from the bombs bundle.
    static AssetRef<Sprite> LoadSprite(const std::string& pack, const std::string& part);

    /// The whole dragonfly as one picture.
    Ref<SpriteRenderer> fullSprite;
    Ref<SpriteRenderer> bodySprite;
    /// Numbered from 1: the two fore wings, then the two hind wings.
    std::vector<Ref<SpriteRenderer>> wings;
};

/// The likeness that rises from the cell while the dragonfly itself is hidden.
class DragonflyRiseController final : public Component
{
public:
    static void Describe(Description<DragonflyRiseController>& d);

    void SetSprite(KindBomb kindBomb, bool isFogCarrier) { sprites->SetSprite(kindBomb, isFogCarrier); }

private:
    Ref<DragonflySpritesController> sprites;
};
}
