/*
 * Ties the names "x" and "y" to the cell's coordinates.
 */
#include "core/geometry/PointInArray.h"
#include "engine/describe/Description.h"

namespace game
{

void PointInArray::Describe(Description<PointInArray>& d)
{
    d.Field("x", &PointInArray::x);
    d.Field("y", &PointInArray::y);
}

}
