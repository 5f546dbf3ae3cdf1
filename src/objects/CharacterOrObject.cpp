#include "objects/CharacterOrObject.h"

#include "core/log/Logger.h"
#include "core/util/CollectionsFunctions.h"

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

UPoint CharacterOrObject::GetUPoint(const std::string& prefix) const
{
    const int stored = GetInt(prefix + "rotation");
    UPoint point(GetInt(prefix + "x"), GetInt(prefix + "y"), stored != 0 ? stored : UPoint().rotation);
    if (GetBool(prefix + "isEnginePoint"))
        point.SetUPoint(GetFloat(prefix + "xU"), GetFloat(prefix + "yU"), point.rotation);
    return point;
}

void CharacterOrObject::SetUPoint(const std::string& prefix, const UPoint& point)
{
    SetFloat(prefix + "xU", point.xU);
    SetFloat(prefix + "yU", point.yU);
    SetInt(prefix + "x", point.x);
    SetInt(prefix + "y", point.y);
    SetInt(prefix + "rotation", point.rotation);
    SetBool(prefix + "isEnginePoint", point.isEnginePoint);
}

void CharacterOrObject::InitTo(const CharacterOrObject* bufferObject)
{
    if (bufferObject)
        *this = *bufferObject;
    else
        Logger::LogError("InitTo has a null bufferObject!");
}

}
