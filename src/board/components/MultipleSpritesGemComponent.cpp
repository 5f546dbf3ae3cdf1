#include "board/components/MultipleSpritesGemComponent.h"

#include "engine/describe/Description.h"
#include "engine/render/SpriteRenderer.h"

namespace game
{
std::vector<Ref<SpriteRenderer>> MultipleSpritesGemComponent::ShownSprites() const
{
    // Its own switch doesn't count: an object that a cover hides fades with its board like any other.
    return Owner().GetComponentsInChildren<SpriteRenderer>();
}

GemComponent::OverrideStatus MultipleSpritesGemComponent::SetColor(Color color, bool /*withPartner*/)
{
    for (const auto& sprite : ShownSprites())
        sprite->color = color;
    return OneCall;
}

GemComponent::OverrideStatus MultipleSpritesGemComponent::SetAlpha(float alpha, bool /*withPartner*/)
{
    for (const auto& sprite : ShownSprites())
        sprite->color.a = alpha;
    return OneCall;
}

GemComponent::Answer<Color> MultipleSpritesGemComponent::GetColor() const
{
    const auto sprites = ShownSprites();
    return {sprites.empty() ? Color(0.0f, 0.0f, 0.0f, 0.0f) : sprites.front()->color, OneCall};
}
}

template class engine::Registered<game::MultipleSpritesGemComponent>;
