/*
 * Names an object by its `InfoOwner` component, else by its own name; null gives an empty string.
 */
#include "board/gems/InfoOwner.h"

namespace game
{
std::string Functions::GetNameForNamebase(const Ref<SceneObject>& sceneObject)
{
    if (!sceneObject)
        return "";
    const auto info = sceneObject->GetComponent<InfoOwner>();
    return info ? info->namebaseName() : sceneObject->Name();
}
}
