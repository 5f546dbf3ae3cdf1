// The manor's people on the map when a game first opens it; the save keeps them from then on.
#include "map/LocationMapController.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/loading/Controllers.h"
#include "boot/resources/LoadManager.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/director/CastHomes.h"
#include "characters/director/StageDirector.h"
#include "core/log/Logger.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "state/GameState.h"

namespace game
{
namespace
{

Loaded<CastHomes> LoadCastHomes()
{
    if (AssetBundlesManager::isInstantiated() && AssetBundlesManager::instance()->areBundlesLoaded())
        return LoadManager::instance()->LoadResource<CastHomes>(LoadSettings::Bundle(CastHomes::asset, CastHomes::bundle));
    return Assets::Find<CastHomes>(std::string(CastHomes::bundle) + "/" + CastHomes::asset);
}

bool IsOnTheMap(const std::string& name)
{
    if (Controllers::stageDirector && Controllers::stageDirector->GetCharacter(name))
        return true;
    const auto existing = FindObject(name);
    return existing && existing->GetComponent<CharacterBaseScriptController>();
}

}

void LocationMapController::PlaceCast()
{
    // Once placed, whoever the story has sent away or brought in is the save's to keep.
    if (GameState::GetGlobalVariable(CastHomes::placedVariable))
        return;
    const auto cast = LoadCastHomes();
    if (!cast)
    {
        Logger::LogError("Can't find the cast's places on the map!");
        return;
    }
    for (const CastHome& home : cast->homes)
        if (!IsOnTheMap(home.name))
            AddCharacter(home.name, home.mapName, home.mapName, Vec2{0.0f}, home.cell, home.rotation, charactersAppearSeconds, 0);
    GameState::SetGlobalVariable(CastHomes::placedVariable, true);
}

}
