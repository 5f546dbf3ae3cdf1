/*
 * Reads a portal's gid and id from its level file object and tells an entrance by its tile name.
 */
#include "covers/portals/PortalTileMap.h"

#include "engine/base/Strings.h"

namespace game
{

PortalTileMap::PortalTileMap(const pugi::xml_node& element, std::string tileName)
    : ObjectTileMap(element), gid(GetGid(element)), nameSprite(std::move(tileName))
{
    const auto properties = LevelProperty::AllOf(element);
    // Without an "id" property the id stays 0.
    if (const auto found = std::ranges::find(properties, "id", &LevelProperty::name); found != properties.end())
        id = found->Integer();
}

bool PortalTileMap::isInput() const
{
    // Case doesn't matter: "Portal_In" counts as an entrance, "portal_out" doesn't.
    return engine::ToLower(nameSprite).find("in") != std::string::npos;
}

}
