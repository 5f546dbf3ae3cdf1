#pragma once

#include "engine/render/Screen.h"
#include "support/Support.h"

namespace support
{

/// A canvas with these children before a camera, on a screen where a canvas unit is a pixel.
inline engine::Ref<engine::SceneObject> ShowCanvas(const std::string& children)
{
    engine::Screen::SetSize(1920, 1080);
    const auto root = engine::Instantiate(LoadTemplate(R"({"children": {
        "Canvas": {"components": {"Canvas": {}}, "children": {)" +
                                                       children + R"(}},
        "Camera": {"position": [3, 1, -10], "components": {"Camera": {"backgroundColor": "#000000"}}}}})"));
    engine::Loop::Step();
    return root->Find("Canvas");
}

template <class T>
engine::Ref<T> At(std::string_view path)
{
    return engine::FindObject(path)->GetComponent<T>();
}

}
