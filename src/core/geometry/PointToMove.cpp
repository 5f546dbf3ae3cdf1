/*
 * Names the asset's fields for its description and turns its map index into a name.
 */
#include "core/geometry/PointToMove.h"

#include "core/util/StaticStrings.h"
#include "engine/describe/Description.h"

namespace game
{

void PointToMove::Describe(Description<PointToMove>& d)
{
    d.Field("TargetMapIndex", &PointToMove::TargetMapIndex);
    d.Field("TargetPoint", &PointToMove::TargetPoint);
    d.Field("currentDir", &PointToMove::currentDir);
}

std::string PointToMove::GetTargetMapString() const
{
    // The signed size lets a negative index compare correctly; the test must precede the table
    // access below.
    if (TargetMapIndex < 0 || TargetMapIndex >= std::ssize(StaticStrings::Maps))
        return "";
    return std::string(StaticStrings::Maps[TargetMapIndex]);
}

}

template class engine::Registered<game::PointToMove>;
