#include "maphud/variants/MenuSelect.h"

#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game
{

void WindowSelectVariantItem::Describe(Description<WindowSelectVariantItem>& d)
{
    d.Field("background", &WindowSelectVariantItem::background);
    d.Field("foreground", &WindowSelectVariantItem::foreground);
    d.Field("activateImagePref", &WindowSelectVariantItem::activateImagePref);
    d.Field("deactivateImagePref", &WindowSelectVariantItem::deactivateImagePref);
}

}

template class engine::Registered<game::WindowSelectVariantItem>;
