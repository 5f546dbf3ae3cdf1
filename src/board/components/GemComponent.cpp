/*
 * Keeps the host and mechanic handed over by PreInit for the accessors, and turns the host's cell
 * into a world position.
 */
#include "board/components/GemComponent.h"

#include "board/cells/CellController.h"
#include "board/components/IComponentsGem.h"
#include "board/gems/GemController.h"
#include "engine/describe/Description.h"

namespace game
{
void GemComponent::Describe(Description<GemComponent>& d)
{
    d.Field("forceDisabled", &GemComponent::forceDisabled);
}

Ref<IComponentsGem> GemComponent::componentsGem() const
{
    return host.As<IComponentsGem>();
}

Vec3 GemComponent::CellPosition() const
{
    const auto cell = host->myCell();
    return cell ? cell->Owner().Position() : Vec3(0.0f);
}

// An override has to call this one, as both fields are private and stay unset otherwise.
void GemComponent::PreInit(const Ref<GemController>& gemController, const BaseMechanic* gemMechanic)
{
    host = gemController;
    mechanic = gemMechanic;
}
}
