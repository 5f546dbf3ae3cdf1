/*
 * Shows and hides the pieces of a model and switches its particle emission. Staff drives the named
 * parts of the figure's rig and the animator's bool together, while the mesh lists act on
 * renderers handed in by the caller.
 */
#include "characters/animator/AnimatorProperties.h"
#include "characters/events/ModelEventController.h"
#include "core/log/Logger.h"
#include "engine/animation/Animator.h"
#include "engine/figure/Figure.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

// A model's props are parts of its drawn figure, shown and hidden by name; its casts' particles go with the model.

namespace game
{
namespace
{

void SetEmission(const std::vector<Ref<ParticleSystem>>& systems, bool on)
{
    for (const auto& system : systems)
        if (system)
            system->emission = on;
}

}

// Sets the flag alone: emission that Disable switched off stays off until something else starts
// it.
void ModelEventController::Enable()
{
    isActive = true;
}

void ModelEventController::Disable()
{
    isActive = false;
    SetEmission(emisionEffects, false);
    SetEmission(burstEffects, false);
    SetEmission(LongCastList2, false);
    SetEmission(LongCastList1, false);
}

void ModelEventController::Staff(int isAppear)
{
    const bool shown = isAppear == 1;
    // Each part is looked for first, so a rig with a staff but no stones still has its staff
    // switched.
    if (const auto figure = GetComponentInParent<Figure>())
        for (const char* part : {"Staff", "Stones"})
            if (figure->rig && figure->rig->HasPart(part))
                figure->SetPartShown(part, shown);
    if (animator)
        animator->SetBool(AnimatorPropertyStaff, shown);
}

void ModelEventController::ActivateMeshes(const std::vector<Ref<Renderer>>& meshes)
{
    for (const auto& mesh : meshes)
        if (mesh)
            mesh->SetEnabled(true);
}

void ModelEventController::DeactivateMeshes(const std::vector<Ref<Renderer>>& meshes)
{
    for (const auto& mesh : meshes)
    {
        // A null entry is logged and passed over, and the meshes after it are still hidden;
        // ActivateMeshes skips one silently.
        if (!mesh)
        {
            Logger::LogError("DeactivateMesh (" + Owner().Name() + "): mesh is null");
            continue;
        }
        mesh->SetEnabled(false);
    }
}

}
