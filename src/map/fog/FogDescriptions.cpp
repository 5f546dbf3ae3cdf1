/*
 * Pairs the settings of the four fog components with the names they are described under. Each
 * Describe hands member pointers to the description, and the lines at the end instantiate the
 * registration for each class.
 */
#include "characters/base/CharacterBaseScriptController.h"
#include "engine/describe/Description.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "map/fog/FogLocationController.h"

namespace game
{
void FogLocationController::Describe(Description<FogLocationController>& d)
{
    // The cell positions and their shares are not described, as AddPositon fills them while the
    // game runs. The radius and center below are starting values: AddPositon widens the one and
    // Enable replaces the other.
    d.Field("fogParticle", &FogLocationController::fogParticle);
    d.Field("StarsParticle", &FogLocationController::StarsParticle);
    d.Field("lifeTimeParticle", &FogLocationController::lifeTimeParticle);
    d.Field("radius", &FogLocationController::radius);
    d.Field("center", &FogLocationController::center);
    d.Field("disappearTime", &FogLocationController::disappearTime);
}

void FogOnMapContainer::Describe(Description<FogOnMapContainer>& d)
{
    d.Field("particleSystemsForPrewarm", &FogOnMapContainer::particleSystemsForPrewarm);
}

void DispelFogScript::Describe(Description<DispelFogScript>& d)
{
    // Without a character the routine keeps counting but dispels nothing.
    d.Field("character", &DispelFogScript::character);
    d.Field("radius", &DispelFogScript::radius);
    d.Field("seconds", &DispelFogScript::seconds);
}

void FogMapController::Describe(Description<FogMapController>& d)
{
    d.Field("image", &FogMapController::image);
    d.Field("spriteTransform", &FogMapController::spriteTransform);
    d.Field("sprite", &FogMapController::sprite);
    d.Field("cloudParticles", &FogMapController::cloudParticles);
    d.Field("starParticles", &FogMapController::starParticles);
    d.Field("becameVisibleTime", &FogMapController::becameVisibleTime);
    d.Field("disappearTime", &FogMapController::disappearTime);
    // Only the starting density: Init lowers it for clouds near the centre.
    d.Field("myAlpha", &FogMapController::myAlpha);
}
}

template class engine::Registered<game::FogLocationController>;
template class engine::Registered<game::FogOnMapContainer>;
template class engine::Registered<game::DispelFogScript>;
template class engine::Registered<game::FogMapController>;
