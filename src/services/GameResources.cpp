#include "services/GameResources.h"

#include "board/boosters/BoostersManager.h"
#include "state/PlayingData.h"

namespace game
{

void GameResources::Init()
{
    resources = {{Resource::coins, PlayingData::instance().coins()}, {Resource::crystals, PlayingData::instance().crystals()}};
    for (const Boosters booster : {Boosters::Mortar, Boosters::Booster1, Boosters::Booster2, Boosters::Booster3})
        resources.emplace_back(ConvertBoosterToResource(booster), std::max(0, BoostersManager::instance().GetBooster(booster)));
}

}
