/*
 * Turns each routine slot of a figure into a fixed name for the base class, so that Start and Stop
 * for one slot meet on the same string.
 */
#include "characters/base/CoroutineManagerForCharacter.h"

namespace game
{

RoutineHandle CoroutineManagerForCharacter::Start(CoroutineType type, Routine enumerator)
{
    return LocalCoroutineManager::Start(TypeToString(type), std::move(enumerator));
}

void CoroutineManagerForCharacter::Stop(CoroutineType type)
{
    LocalCoroutineManager::Stop(TypeToString(type));
}

std::string CoroutineManagerForCharacter::TypeToString(CoroutineType type)
{
    switch (type)
    {
    case CoroutineType::StartMove:
        return "StartMove";
    case CoroutineType::StartChangeMap:
        return "StartChangeMap";
    case CoroutineType::ChangeMap:
        return "ChangeMap";
    case CoroutineType::ChangeMapLong:
        return "ChangeMapLong";
    case CoroutineType::Rotate:
        return "Rotate";
    case CoroutineType::ManyTalk:
        return "ManyTalk";
    case CoroutineType::Move:
        return "Move";
    }
    // A slot added to the enumeration needs its case above, or it ends up here under the empty
    // name.
    return "";
}

}
