/*
 * Keeps an element's state in four maps, one per value type, and reads a missing key as false, 0
 * or empty text. A point has no map of its own: it is spread over several prefixed keys and put
 * together again on reading.
 */
#include "objects/CharacterOrObject.h"

#include "core/log/Logger.h"
#include "core/util/CollectionsFunctions.h"
#include "engine/describe/Data.h"

namespace game
{
using CollectionsFunctions::ValueUnder;

bool CharacterOrObject::GetBool(const std::string& key) const
{
    return ValueUnder(globalVaribles, key).value_or(false);
}

int CharacterOrObject::GetInt(const std::string& key) const
{
    return ValueUnder(globalIntVaribles, key).value_or(0);
}

std::string CharacterOrObject::GetString(const std::string& key) const
{
    return ValueUnder(globalStringVaribles, key).value_or("");
}

float CharacterOrObject::GetFloat(const std::string& key) const
{
    return ValueUnder(globalFloatVaribles, key).value_or(0.0f);
}

CharacterPoint CharacterPoint::Read(const engine::Data& data)
{
    data.AllowOnly({"name", "cell", "at", "rotation"});
    CharacterPoint read;
    read.name = data["name"].String();
    // Read before the position, because the free position below hands this rotation on to
    // SetUPoint.
    if (data.Has("rotation"))
        read.point.rotation = data["rotation"].Int();
    if (data.Has("cell"))
    {
        const auto cell = data["cell"].Items();
        if (cell.size() != 2)
            data["cell"].Fail("a cell is two numbers");
        read.point.SetUPoint(cell[0].Int(), cell[1].Int());
    }
    // Handled after the cell, so when both are given the free position is set last.
    if (data.Has("at"))
    {
        const auto at = data["at"].Items();
        if (at.size() != 2)
            data["at"].Fail("a position is two numbers");
        read.point.SetUPoint(at[0].Float(), at[1].Float(), read.point.rotation);
    }
    return read;
}

// The prefix is joined without a separator: "door" reads "doorx", "doory" and "doorrotation".
UPoint CharacterOrObject::GetUPoint(const std::string& prefix) const
{
    // A stored 0 looks the same as a missing key, so both give the default rotation of UPoint.
    const int stored = GetInt(prefix + "rotation");
    UPoint point(GetInt(prefix + "x"), GetInt(prefix + "y"), stored != 0 ? stored : UPoint().rotation);
    if (GetBool(prefix + "isEnginePoint"))
        point.SetUPoint(GetFloat(prefix + "xU"), GetFloat(prefix + "yU"), point.rotation);
    return point;
}

// Writes all six keys whichever kind of point it is, so nothing of an earlier point under this
// prefix survives.
void CharacterOrObject::SetUPoint(const std::string& prefix, const UPoint& point)
{
    SetFloat(prefix + "xU", point.xU);
    SetFloat(prefix + "yU", point.yU);
    SetInt(prefix + "x", point.x);
    SetInt(prefix + "y", point.y);
    SetInt(prefix + "rotation", point.rotation);
    SetBool(prefix + "isEnginePoint", point.isEnginePoint);
}

// A null source is logged and leaves this record as it was.
void CharacterOrObject::InitTo(const CharacterOrObject* bufferObject)
{
    if (bufferObject)
        *this = *bufferObject;
    else
        Logger::LogError("InitTo has a null bufferObject!");
}

}
