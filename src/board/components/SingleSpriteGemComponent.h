#pragma once

#include "board/components/GemComponent.h"

namespace game
{
/// Draws its object with one sprite, on which it plays the hint and the flash of a match.
class SingleSpriteGemComponent : public GemComponent
{
public:
    using GemComponent::HintCoroutine;

    static void Describe(Description<SingleSpriteGemComponent>& d);

    void Init() override;
    OverrideStatus SetColor(Color color, bool withPartner) override;
    OverrideStatus SetAlpha(float alpha, bool withPartner) override;
    Answer<Color> GetColor() const override;
    Routine HintMainCoroutine(Vec2i direction, bool isIncrease, StatusHolder status) override;
    Routine DestroyingCoroutine(DestroyType type, StatusHolder status) override;

    /// The hint that leans nowhere. The host's own `HintCoroutine` doesn't lead here.
    virtual Routine HintCoroutine(bool isIncrease);

    /// By default the child "Sprite".
    Ref<SceneObject> spriteTransform;

private:
    bool CanHint() const;
    Routine Pulse(Vec2i direction, bool isIncrease);
};
}
