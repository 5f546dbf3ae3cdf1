#include "board/boards/ScreenCaptor.h"

#include "engine/describe/Description.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

namespace game
{

void ScreenCaptor::Describe(Description<ScreenCaptor>& d)
{
    d.Field("camera", &ScreenCaptor::camera);
}

void ScreenCaptor::SetLayerWithChildren(SceneObject& object, int layer)
{
    object.SetLayer(layer);
    for (const auto& child : object.ChildList())
        SetLayerWithChildren(*child, layer);
}

AssetRef<Sprite> ScreenCaptor::GetCurrentSprite() const
{
    if (!camera)
        return nullptr;
    // Set up for each picture, because the window may have been resized since the last.
    camera->CopyFrom(*Camera::main());
    camera->cullingMask = 1u << screenshotLayer();
    camera->backgroundColor = Color::Clear();
    camera->postMaterials.clear();
    camera->targetTexture = std::make_shared<RenderTarget>(Screen::width(), Screen::height());
    camera->Render();

    const float pixelsPerUnit = Screen::size().y / (2.0f * camera->orthographicSize);
    return Sprite::Create(camera->targetTexture->Snapshot(), Rect::Between({}, Screen::size()), Vec2(0.5f), pixelsPerUnit);
}

AssetRef<Sprite> ScreenCaptor::Photograph(SceneObject& object) const
{
    const int layer = object.Layer();
    SetLayerWithChildren(object, screenshotLayer());
    auto picture = GetCurrentSprite();
    SetLayerWithChildren(object, layer);
    return picture;
}

}

template class engine::Registered<game::ScreenCaptor>;
