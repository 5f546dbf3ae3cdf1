/*
 * Shows the pooled effects and short tweens of blockers, and holds the turn's collect counter.
 * Launch and Flash check for silence first and then give null or an empty routine. Attach builds
 * on Launch, and Flash hands over to the Flashing coroutine.
 */
#include "covers/base/BlockerEffects.h"

#include "board/gems/GemController.h"
#include "board/generation/GenerationController.h"
#include "board/turn/TurnController.h"
#include "core/geometry/Functions.h"
#include "core/services/Presentation.h"
#include "core/tween/CommonOperations.h"
#include "effects/pooled/EffectPool.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"

namespace game
{
namespace
{
// Parameters are taken by value because the coroutine goes on after its caller's arguments are
// gone.
Routine Flashing(Ref<GemController> gem, std::vector<Ref<SpriteRenderer>> renderers, Color peak, float stepSeconds)
{
    constexpr Vec3 swollen{1.1f};
    const std::vector times{stepSeconds, stepSeconds};
    // Three values make two steps: from the present scale to 1.1, then to 1. The end is always 1,
    // whatever the start, just as the colours end at normalColor.
    const std::vector scales{gem->spriteTransform->LocalScale(), swollen, Vec3(1.0f)};
    std::vector tweens{gem->StartCoroutine(CommonOperations::Scaling(gem->spriteTransform, scales, times))};
    for (const auto& renderer : renderers)
        if (renderer)
            tweens.push_back(gem->StartCoroutine(
                CommonOperations::ChangeColor(renderer, std::vector{renderer->color, peak, Functions::normalColor}, times)));
    // The tweens were all started before this wait, so they run side by side.
    co_await CommonOperations::WaitCoroutines(std::move(tweens));
}
}

void BlockerEffects::Prepare(const std::string& kind)
{
    if (const auto generation = SceneController::Generation())
        generation->AddDictionary(kind);
}

Ref<SceneObject> BlockerEffects::Launch(const std::string& kind, const std::string& name, const Ref<SceneObject>& at, float depth)
{
    if (Presentation::silent())
        return nullptr;
    const auto effect = EffectPool::Take(kind, name);
    if (effect)
    {
        effect->SetPosition(at->Position() - Vec3(0.0f, 0.0f, depth));
        // A pooled object may still carry the rotation of its last use.
        effect->SetLocalEuler(Vec3(0.0f));
    }
    return effect;
}

void BlockerEffects::Attach(const std::string& kind, const std::string& name, const Ref<SceneObject>& parent)
{
    if (const auto effect = Launch(kind, name, parent, 0.0f))
        effect->SetParent(parent);
}

Routine BlockerEffects::Flash(Ref<GemController> gem, std::vector<Ref<SpriteRenderer>> renderers, Color peak, float stepSeconds)
{
    return Presentation::silent() ? Routine() : Flashing(std::move(gem), std::move(renderers), peak, stepSeconds);
}

Routine BlockerEffects::Squash(const Ref<SceneObject>& object, Vec3 rest)
{
    constexpr float seconds = 0.1f;
    return CommonOperations::EachFrame(seconds, [object, rest](float ratio) {
        constexpr float give = 0.02f;
        // The depth is 0 at ratio 0, 0.02 at 0.5 and 0 again at 1. Halfway the scale is 1.02 by
        // 0.98.
        const float depth = give * (1.0f - std::abs(2.0f * ratio - 1.0f));
        object->SetLocalScale({1.0f + depth, 1.0f - depth, 1.0f});
        object->SetLocalPosition(rest - Vec3(0.0f, depth, 0.0f));
    });
}

// The controller is kept so that the destructor lowers the same counter that was raised here.
// Without one, both do nothing.
CollectHold::CollectHold() : turn(SceneController::Turn())
{
    if (turn)
        turn->IncreaseCollectCounter();
}

CollectHold::~CollectHold()
{
    if (turn)
        turn->DicreaseCollectCounter();
}
}
