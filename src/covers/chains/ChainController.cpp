/*
 * Shows one piece of chain and plays its rattle and its crack. Init hangs it under a parent and
 * mirrors it by side. It can rattle many times but crack once: the first PlayCrush sets destroyed,
 * and from then on both plays return an empty handle.
 */
#include "covers/chains/ChainController.h"

#include "core/services/Presentation.h"
#include "covers/base/BlockerEffects.h"
#include "debug/bot/BotDebug.h"
#include "effects/pooled/AnimatedEffectController.h"
#include "effects/pooled/AnimationObjectPlayer.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteRenderer.h"
#include "sound/SoundManager.h"

namespace game
{
namespace
{
constexpr const char* chainEffects = "ChainEffects";
constexpr float depthOfRightPiece = 0.00025f;
constexpr Vec3 offsetOfCrack{0.0f, 0.0f, -0.1f};
}

void ChainController::Describe(Description<ChainController>& d)
{
    d.Field("animationObjectPlayer", &ChainController::animationObjectPlayer);
    d.Field("spriteRenderers", &ChainController::spriteRenderers);
}

void ChainController::Init(const Ref<SceneObject>& parent, ChainType type)
{
    chainType = type;
    const bool isRight = type == ChainType::Right;
    // The parent comes first, because the scale and position set below are local to it.
    Owner().SetParent(parent, SceneObject::Keep::Local);
    Owner().SetLocalScale({isRight ? 1.0f : -1.0f, Owner().LocalScale().y, Owner().LocalScale().z});
    // The right piece sits 0.00025 deeper, so that the left one, at 0, covers it where they cross.
    Owner().SetLocalPosition({0.0f, 0.0f, isRight ? depthOfRightPiece : 0.0f});
    BlockerEffects::Prepare(chainEffects);
}

void ChainController::AlignEffect()
{
    // So that it is mirrored along with the piece.
    if (const auto& effect = animationObjectPlayer->currentAnimation)
    {
        effect->SetScale(1.0f, 1.0f, 1.0f);
        effect->Owner().SetLocalEuler(Vec3(0.0f));
    }
}

TrackedCoroutine ChainController::PlayClick()
{
    if (destroyed || Presentation::silent())
        return {};
    SoundManager::instance()->PlayClickChain();
    const auto rattle = animationObjectPlayer->PlayAnimation(chainEffects, "Click", OwnerRef());
    AlignEffect();
    return rattle;
}

TrackedCoroutine ChainController::PlayCrush()
{
    // Tests and marks in one step, so a second call neither replays the crack nor destroys the
    // piece again.
    if (std::exchange(destroyed, true))
        return {};
    TrackedCoroutine crack;
    if (!Presentation::silent())
    {
        SoundManager::instance()->PlayCrackChain();
        crack = animationObjectPlayer->PlayAnimationAndDestroy(chainEffects, "Crush", OwnerRef(),
                                                               Owner().LocalPosition() + offsetOfCrack);
        AlignEffect();
    }
    // A piece with an animation is taken off its parent, so that it can outlast a chain that is
    // removed before the crack ends. In fast mode, or with nothing playing, it is destroyed at
    // once.
    if (!BotDebug::isFast && animationObjectPlayer->currentAnimation)
        Owner().SetParent(nullptr);
    else
        Destroy(OwnerRef());
    return crack;
}

void ChainController::SetColor(Color color)
{
    for (const auto& renderer : spriteRenderers)
        if (renderer)
            renderer->color = color;
}

Color ChainController::GetColor() const
{
    // SetColor tints the renderers alike, so the first one still there speaks for them all.
    for (const auto& renderer : spriteRenderers)
        if (renderer)
            return renderer->color;
    return Color::White();
}
}

template class engine::Registered<game::ChainController>;
