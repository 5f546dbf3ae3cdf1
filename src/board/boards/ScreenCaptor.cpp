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

AssetRef<Sprite> ScreenCaptor::GetCurrentSprite(Framing framing) const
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

    const Vec2 screen = Screen::size();
    const float pixelsPerUnit = screen.y / (2.0f * camera->orthographicSize);
    const auto& picture = camera->targetTexture->Snapshot();
    const auto shown = framing == Framing::ShownPart ? camera->targetTexture->shownPart() : std::nullopt;
    if (!shown)
        return Sprite::Create(picture, Rect::Between({}, screen), Vec2(0.5f), pixelsPerUnit);

    // Whole pixels, so that each one is sampled where the whole picture would have had it; the pivot stays on the middle
    // of the screen, so that the part lies where it was seen.
    const Vec2 low = glm::floor((shown->Min() + 1.0f) * 0.5f * screen);
    const Vec2 high = glm::ceil((shown->Max() + 1.0f) * 0.5f * screen);
    return Sprite::Create(picture, Rect::Between(low, high), (screen * 0.5f - low) / (high - low), pixelsPerUnit);
}

AssetRef<Sprite> ScreenCaptor::Photograph(SceneObject& object, Framing framing) const
{
    const int layer = object.Layer();
    SetLayerWithChildren(object, screenshotLayer());
    auto picture = GetCurrentSprite(framing);
    SetLayerWithChildren(object, layer);
    return picture;
}

}

template class engine::Registered<game::ScreenCaptor>;
