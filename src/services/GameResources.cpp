/*
 * Takes a snapshot of the player's currencies and boosters and turns it into named lists, which
 * hold what the last Init noted and not the live amounts.
 */
#include "services/GameResources.h"

#include "board/boosters/BoostersManager.h"
#include "engine/base/EnumNames.h"
#include "state/PlayingData.h"

namespace game
{

void GameResources::Init()
{
    // Assigning replaces the older entries, so a second Init does not double them.
    resources = {{Resource::coins, PlayingData::instance().coins()}, {Resource::crystals, PlayingData::instance().crystals()}};
    // Boosters follow the currencies in this order, Mortar first as inGameBooster1. A negative
    // count is noted as 0.
    for (const Boosters booster : {Boosters::Mortar, Boosters::Booster1, Boosters::Booster2, Boosters::Booster3})
        resources.emplace_back(ConvertBoosterToResource(booster), std::max(0, BoostersManager::instance().GetBooster(booster)));
}

std::vector<std::pair<std::string, int>> GameResources::GetStringIntDictionary() const
{
    std::vector<std::pair<std::string, int>> named;
    for (const auto& [resource, amount] : resources)
        named.emplace_back(engine::EnumName(resource), amount);
    return named;
}

std::vector<std::pair<std::string, std::string>> GameResources::GetStringStringDictionary() const
{
    std::vector<std::pair<std::string, std::string>> named;
    for (const auto& [resource, amount] : resources)
        named.emplace_back(engine::EnumName(resource), std::to_string(amount));
    return named;
}

}
