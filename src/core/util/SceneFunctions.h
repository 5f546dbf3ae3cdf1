#pragma once

#include "core/Game.h"

namespace game
{

namespace ColorFunctions
{
inline Color SetAlpha(Color color, float alpha)
{
    return color.WithAlpha(alpha);
}
}

namespace SceneObjectFunctions
{
void SetLayer(const Ref<SceneObject>& sceneObject, int layer, bool includeChildren);
}

namespace CameraFunctions
{
void AddCullingMask(const Ref<Camera>& camera, int layer);
void RemoveCullingMask(const Ref<Camera>& camera, int layer);
/// The camera sees that layer alone.
void SetCullingMask(const Ref<Camera>& camera, int layer);
}

namespace Functions
{

/// The colours in the order Blue, Green, Pink, Red, White, Yellow, which is not GemColor's. Empty for any other index.
std::string IntToColorName(int index);
/// In any letter case; -1 for any other text.
int ColorNameToInt(std::string_view color);

std::vector<Ref<SceneObject>> GetTransformChildren(const Ref<SceneObject>& transform);
/// For this renderer alone.
void ChangeMaterialProperty(const Ref<Renderer>& renderer, const std::string& name, float value);
void ChangeMaterialProperty(const Ref<Renderer>& renderer, const std::string& name, Color value);
bool IsPointerNotAboveButton();
/// Runs the action, and gives the real time that it took in milliseconds.
double MethodTimeImplementation(const std::function<void()>& action, bool writeToLog);

}
}
