#pragma once

#include "core/Game.h"

namespace game
{
/// Where the templates of a level's objects and effects are, and how many of them are made before play.
class TemplateCatalogue final : public SettingsAsset
{
public:
    /// Objects that are put into the pool at the level's start.
    struct Stock
    {
        static void Describe(Description<Stock>& d);

        std::string kind;
        std::string name;
        int count = 1;
    };

    static void Describe(Description<TemplateCatalogue>& d);
    static AssetRef<TemplateCatalogue> Get();

    /// Kind, then key, then "bundle/asset". "{bar}" in an asset's name is "Vertical" or "Horizontal", as the level bar stands.
    std::map<std::string, std::map<std::string, std::string>> kinds;
    /// The kinds that every level loads at its start; the others load on first use.
    std::vector<std::string> preloaded;
    int gemsOfEachColour = 0;
    /// Stocks of a kind that is not loaded by then are passed over.
    std::vector<Stock> stocks;
};
}
