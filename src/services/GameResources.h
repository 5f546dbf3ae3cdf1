#pragma once

#include "board/boosters/Boosters.h"

#include <string>
#include <utility>
#include <vector>

namespace game
{

/// The names under which the analytics know what the player owns.
struct GameResources
{
    enum class Resource
    {
        None,
        coins,
        crystals,
        outGameBooster1,
        outGameBooster2,
        outGameBooster3,
        inGameBooster1
    };

    static Resource ConvertBoosterToResource(Boosters booster)
    {
        switch (booster)
        {
        case Boosters::Booster1:
            return Resource::outGameBooster1;
        case Boosters::Booster2:
            return Resource::outGameBooster2;
        case Boosters::Booster3:
            return Resource::outGameBooster3;
        case Boosters::Mortar:
            return Resource::inGameBooster1;
        default:
            return Resource::None;
        }
    }

    /// Notes what the player owns now.
    void Init();

    /// The same entries keyed by their names ("coins", "inGameBooster1" ...), as numbers or as decimal texts.
    std::vector<std::pair<std::string, int>> GetStringIntDictionary() const;
    std::vector<std::pair<std::string, std::string>> GetStringStringDictionary() const;

    std::vector<std::pair<Resource, int>> resources;
};

}
