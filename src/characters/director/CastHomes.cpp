/*
 * Binds the fields of each home, and the list that holds them, to the names they are described
 * under, and registers the asset type.
 */
#include "characters/director/CastHomes.h"

#include "engine/describe/Description.h"

namespace game
{

void CastHome::Describe(Description<CastHome>& d)
{
    d.Field("name", &CastHome::name);
    d.Field("id", &CastHome::id);
    d.Field("mapName", &CastHome::mapName);
    d.Field("cell", &CastHome::cell);
    d.Field("rotation", &CastHome::rotation);
}

void CastHomes::Describe(Description<CastHomes>& d)
{
    d.Field("homes", &CastHomes::homes);
}

}

template class engine::Registered<game::CastHomes>;
