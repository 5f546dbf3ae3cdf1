/*
 * Wraps each recording in a new texture of unchanged size, so snapshots handed out earlier keep
 * their picture.
 */
#include "engine/render/RenderTarget.h"

#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"

namespace engine
{

RenderTarget::RenderTarget(int width, int height)
    : picture(std::make_shared<Texture>(std::max(width, 1), std::max(height, 1), std::make_shared<DrawList>()))
{
}

void RenderTarget::Replace(std::shared_ptr<const DrawList> drawing)
{
    // Read before the move below, which leaves `drawing` null.
    extent = drawing->Extent();
    picture = std::make_shared<Texture>(width(), height(), std::move(drawing));
    if (width() == Screen::width() && height() == Screen::height())
        picture->FollowScreenDensity();
}

}
