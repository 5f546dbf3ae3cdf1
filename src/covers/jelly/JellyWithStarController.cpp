/*
 * Takes the hits on a jelly that hides a star. While more than one life is left, a hit goes to
 * Damage; on the last life the star is launched as a separate pooled object, the jelly breaks open
 * and then destructs. Clicks switch the star's sprites off and on again around their animation.
 */
#include "covers/jelly/JellyWithStarController.h"

#include "covers/jelly/JellyLevelIndicator.h"
#include "covers/jelly/JellyStarCollectController.h"
#include "debug/bot/BotDebug.h"
#include "effects/pooled/EffectPool.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteRenderer.h"

namespace game
{
namespace
{
/// On the last life the star comes out in front of the ring.
constexpr float depthOfBaredStar = -0.00015f;
constexpr Vec3 offsetOfLeavingStar{0.0f, 0.0f, 0.5f};
}

void JellyWithStarController::Describe(Description<JellyWithStarController>& d)
{
    d.Inherit<JellyController>();
    d.Field("star", &JellyWithStarController::star);
}

void JellyWithStarController::SetLives(int value)
{
    // The base call comes first because the depth below is chosen from `lives`, not from `value`.
    JellyController::SetLives(value);
    if (star)
        star->SetLocalPosition({0.0f, 0.0f, lives <= 1 ? depthOfBaredStar : 0.0f});
}

Ref<GemController> JellyWithStarController::GetAbsorbingGemOrCreate(const Ref<GemController>& gem)
{
    if (gem)
        gem->DestructWithoutScore();
    return nullptr;
}

void JellyWithStarController::EnableStarSprites(bool enable)
{
    // At one life the parts are hidden before a click, where the indicator names an effect for it;
    // afterwards they are shown whatever the lives. A part that isn't found is skipped.
    for (const char* name : {"Star", "LevelIndicator"})
        if (const auto part = spriteTransform->Find(name))
            part->GetComponent<SpriteRenderer>()->SetEnabled(enable);
}

Routine JellyWithStarController::CrushCoroutine(DestroyType type, std::optional<int> /*relatedMove*/)
{
    if (lives > 1)
    {
        Damage(type);
        co_return;
    }
    // The star is set free before the wait, so it doesn't hang on the length of the breaking
    // animation.
    LaunchElement();
    if (const auto animation = BreakOpen(type))
        co_await animation;
    AfterCrushActions();
    Destruct();
}

void JellyWithStarController::LaunchElement()
{
    const auto object = EffectPool::Make(JellyLevelIndicator::effects, "Star", Owner().Position() + offsetOfLeavingStar);
    const auto freed = object ? object->GetComponent<JellyStarCollectController>() : nullptr;
    if (!freed)
        return;
    if (BotDebug::isFast)
        freed->Destruct();
    else
        freed->Activate();
}
}

template class engine::Registered<game::JellyWithStarController>;
template class engine::Registered<game::JellyStarCollectController>;
