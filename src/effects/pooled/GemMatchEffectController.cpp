/*
 * Init dresses the effect for one gem and starts the flash, which after a fixed time hands the
 * object back to the pool or destroys it, as usePool says. Nothing else here starts the flash, so
 * each use needs its own Init.
 */
#include "effects/pooled/GemMatchEffectController.h"

#include "core/util/SceneFunctions.h"
#include "effects/pooled/EffectPool.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

#include <array>

namespace game
{
namespace
{
constexpr float matchFlashSeconds = 2.0f;
/// In the order of the materials.
constexpr std::array matchFlashColors{"#0000ff", "#00ff01", "#a600ff", "#ffb900", "#ff0000", "#fffe34"};
}

void GemMatchEffectController::Describe(Description<GemMatchEffectController>& d)
{
    using Self = GemMatchEffectController;
    d.Field("animator", &Self::animator);
    d.Field("gemRenderer", &Self::gemRenderer);
    d.Field("effectRenderer", &Self::effectRenderer);
    d.Field("particles", &Self::particles);
    d.Field("sparks", &Self::sparks);
    d.Field("materials", &Self::materials);
    d.Field("usePool", &Self::usePool);
}

void GemMatchEffectController::Init(const AssetRef<Sprite>& sprite, const std::string& color)
{
    const int index = Functions::ColorNameToInt(color);
    gemRenderer->sprite = sprite;
    // An index of 2 gives "#a600ff" and the third material. A negative index gives a white flash
    // and, through the max below, the first material. An index past the end makes at() throw, so
    // materials needs an entry for each colour index.
    effectRenderer->color = index < 0 ? Color::White() : Color::Parse(matchFlashColors.at(index)).value_or(Color::White());
    particles->material = materials.at(std::max(index, 0));
    // The colour is read from the material assigned just above, so this loop has to come after it.
    for (const auto& system : sparks)
        system->color = particles->material->color;
    StartCoroutine(Flash());
}

Routine GemMatchEffectController::Flash()
{
    animator->Play("StartState");
    // The end is timed and doesn't ask the animator, so a clip longer than this would be cut off.
    co_await Seconds(matchFlashSeconds);
    Finish();
}

void GemMatchEffectController::Finish()
{
    if (usePool)
        AddToPool();
    else
        Destroy(OwnerRef());
}

void GemMatchEffectController::AddToPool()
{
    // Deactivation puts the animator back into its first state, "Empty".
    EffectPool::Return("Effects", "GemMatch", OwnerRef());
}
}

template class engine::Registered<game::GemMatchEffectController>;
