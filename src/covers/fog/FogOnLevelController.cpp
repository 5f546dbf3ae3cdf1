/*
 * Hooks fog into the running level: Enable goes through the scene's add-ons and hands back this
 * one, and Init registers the fog effects with generation, where there is one, before it starts
 * the launcher that stirs idle fog.
 */
#include "covers/fog/FogOnLevelController.h"

#include "board/generation/GenerationController.h"
#include "covers/fog/FogController.h"
#include "covers/fog/FogOnLevelEffectLauncher.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"

namespace game
{
Ref<FogOnLevelController> FogOnLevelController::Enable()
{
    const auto addOns = SceneController::AddOns();
    if (!addOns)
        return nullptr;
    addOns->Add<FogOnLevelController>();
    return addOns->Get<FogOnLevelController>();
}

void FogOnLevelController::Init()
{
    if (const auto generation = SceneController::Generation())
        generation->AddDictionary(FogController::effects);
    idleEffects = Owner().AddComponent<FogOnLevelEffectLauncher>();
    idleEffects->Init();
}
}
