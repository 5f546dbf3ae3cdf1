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

bool IsOnTheMap(const CastHome& home)
{
    // Those who share a name are told apart by their ids.
    const std::string who = home.id ? home.name + "_" + std::to_string(home.id) : home.name;
    if (Controllers::stageDirector && Controllers::stageDirector->GetCharacter(who))
        return true;
    const auto existing = home.id ? Ref<SceneObject>{} : FindObject(home.name);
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
        if (!IsOnTheMap(home))
            AddCharacter(home.name, home.mapName, home.mapName, Vec2{0.0f}, home.cell, home.rotation, charactersAppearSeconds,
                         home.id);
    GameState::SetGlobalVariable(CastHomes::placedVariable, true);
    // The mark and the people it speaks of go into the save together: a game quit right after it first opened the map
    // finds them all again rather than a map that counts as peopled and holds nobody.
    GameState::SaveLocationData();
}

}
