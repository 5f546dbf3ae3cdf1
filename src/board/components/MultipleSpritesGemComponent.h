#pragma once

#include "board/components/GemComponent.h"

namespace game
{
/// Colours all the sprites that its object shows.
class MultipleSpritesGemComponent : public GemComponent
{
public:
    OverrideStatus SetColor(Color color, bool withPartner) override;
    OverrideStatus SetAlpha(float alpha, bool withPartner) override;
    Answer<Color> GetColor() const override;

private:
    std::vector<Ref<SpriteRenderer>> ShownSprites() const;
};
}
