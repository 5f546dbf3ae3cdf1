#pragma once

#include "ui/system/WindowController.h"

namespace game
{

/// The window that shows a photo spot's picture.
class WindowPhoto final : public WindowController
{
public:
    static void Describe(Description<WindowPhoto>& d);

    void Show(const AssetRef<Sprite>& sprite);
    void Launch() override;
    /// The photo's own title stays: the window names no level.
    void SetHead() override {}

    static constexpr const char* templateName = "WindowPhoto";

    Ref<Image> image;
};

}
