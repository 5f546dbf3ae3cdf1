/*
 * Small helpers for scene objects, cameras, materials, colour names and timing. The camera
 * functions share LayerBit, which turns a layer number into its bit of the culling mask. The two
 * colour functions read one table, so an index from one is valid for the other. Apart from
 * SetLayer, the functions that take a reference use it unchecked, so it must not be null.
 */
#include "core/util/SceneFunctions.h"

#include "core/util/CollectionsFunctions.h"
#include "core/util/StringFunctions.h"
#include "engine/base/Console.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/controls/Button.h"

#include <chrono>

namespace game
{
namespace
{

constexpr std::array<const char*, 6> namedColors = {"Blue", "Green", "Pink", "Red", "White", "Yellow"};

std::uint32_t LayerBit(int layer)
{
    // Keeps the shift within 0 to 31, as a shift by 32 or more is undefined; layer 33 shares the
    // bit of layer 1.
    return 1u << (layer & 31);
}

}

void SceneObjectFunctions::SetLayer(const Ref<SceneObject>& sceneObject, int layer, bool includeChildren)
{
    if (!sceneObject)
        return;
    sceneObject->SetLayer(layer);
    // The recursion reaches the whole subtree, not just the direct children.
    if (includeChildren)
        for (const auto& child : sceneObject->ChildList())
            SetLayer(child, layer, true);
}

void CameraFunctions::AddCullingMask(const Ref<Camera>& camera, int layer)
{
    camera->cullingMask |= LayerBit(layer);
}

void CameraFunctions::RemoveCullingMask(const Ref<Camera>& camera, int layer)
{
    camera->cullingMask &= ~LayerBit(layer);
}

void CameraFunctions::SetCullingMask(const Ref<Camera>& camera, int layer)
{
    camera->cullingMask = LayerBit(layer);
}

std::string Functions::IntToColorName(int index)
{
    return CollectionsFunctions::IsIndexCorrect(namedColors, index) ? namedColors[index] : "";
}

int Functions::ColorNameToInt(std::string_view color)
{
    for (int index = 0; index < static_cast<int>(namedColors.size()); ++index)
        if (StringFunctions::ToLower(namedColors[index]) == StringFunctions::ToLower(color))
            return index;
    return -1;
}

std::vector<Ref<SceneObject>> Functions::GetTransformChildren(const Ref<SceneObject>& transform)
{
    return transform->Children();
}

void Functions::ChangeMaterialProperty(const Ref<Renderer>& renderer, const std::string& name, float value)
{
    renderer->OwnMaterial().SetFloat(name, value);
}

void Functions::ChangeMaterialProperty(const Ref<Renderer>& renderer, const std::string& name, Color value)
{
    renderer->OwnMaterial().SetColor(name, value);
}

bool Functions::IsPointerNotAboveButton()
{
    // Goes by the event system's selected object, not by a pointer position. The button must sit
    // on that object itself; one on a parent does not count.
    const auto selected = EventSystem::Selected();
    return !selected || !selected->GetComponent<Button>();
}

double Functions::MethodTimeImplementation(const std::function<void()>& action, bool writeToLog)
{
    // The steady clock does not jump when the system time is set, so the difference is never
    // negative.
    const auto start = std::chrono::steady_clock::now();
    // Calling an empty std::function would throw; here it just measures next to nothing.
    if (action)
        action();
    const double milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (writeToLog)
        Console::Log(std::to_string(milliseconds));
    return milliseconds;
}

}
