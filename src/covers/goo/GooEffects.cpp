/*
 * Dresses pooled goo effects in the look that matches a number of lives. Both components get their
 * renderers from the effect's description, and Init then swaps in sprites or a material, so it has
 * to be called each time the effect should show other lives.
 */
#include "covers/goo/GooEffects.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "engine/describe/Description.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <fmt/format.h>

namespace game
{
AssetRef<Sprite> GooPicture(int lives, const std::string& name)
{
    return AssetBundlesManager::instance()->LoadResource<Sprite>(Bundles::Match3::Mechanics::goo(),
                                                                 fmt::format("goo{}_{}", lives, name));
}

void GooBubblingController::Describe(Description<GooBubblingController>& d)
{
    d.Field("smallBubbles", &GooBubblingController::smallBubbles);
    d.Field("bigBubbles", &GooBubblingController::bigBubbles);
}

void GooBubblingController::Init(int lives)
{
    // All big bubbles share one picture and all small ones another, so only the lives vary between
    // calls.
    for (const auto& bubble : bigBubbles)
        bubble->sprite = GooPicture(lives, "bubble_1");
    for (const auto& bubble : smallBubbles)
        bubble->sprite = GooPicture(lives, "bubble_2");
}

void GooBubbleMaterialChanger::Describe(Description<GooBubbleMaterialChanger>& d)
{
    d.Field("particles", &GooBubbleMaterialChanger::particles);
    d.Field("materials", &GooBubbleMaterialChanger::materials);
}

void GooBubbleMaterialChanger::Init(int lives)
{
    // Lives count from one and the list from zero, so one life takes materials[0]. A number
    // outside the list leaves the particles with the material they have.
    if (lives < 1 || lives > std::ssize(materials))
        return;
    for (const auto& renderer : particles)
        renderer->material = materials[lives - 1];
}
}

template class engine::Registered<game::GooBubblingController>;
template class engine::Registered<game::GooBubbleMaterialChanger>;
