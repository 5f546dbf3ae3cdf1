/*
 * Dresses a button from one table row, which gives both the sprite and the outline colour of the
 * text. Each change of type or activity ends in UpdateVisualStyle, so the look follows typeButton,
 * while lastType carries the colour over an inactive, grey spell.
 */
#include "ui/widgets/FramedButtonWindow.h"

#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>

namespace game
{
namespace
{
struct FramedStyle
{
    const char* word;
    Vec3 outlineBytes;
};

/// In the order of TypeButton.
constexpr std::array<FramedStyle, 6> framedStyles{{{"green", {70, 122, 44}},
                                                   {"red", {180, 0, 0}},
                                                   {"facebook", {41, 68, 137}},
                                                   {"blue", {35, 140, 210}},
                                                   {"yellow", {170, 185, 40}},
                                                   {"grey", {90, 90, 90}}}};
}

void FramedButtonWindow::Describe(Description<FramedButtonWindow>& d)
{
    d.Field("image", &FramedButtonWindow::image);
    d.Field("text", &FramedButtonWindow::text);
    d.Field("typeButton", &FramedButtonWindow::typeButton);
    d.Field("isClickable", &FramedButtonWindow::isClickable);
    d.Field("isActive", &FramedButtonWindow::isActive);
}

void FramedButtonWindow::OnStart()
{
    // A button that starts grey keeps Green as the colour to return to.
    if (typeButton != TypeButton::Grey)
        lastType = typeButton;
    UpdateVisualStyle();
}

void FramedButtonWindow::SetType(TypeButton type)
{
    typeButton = type;
    UpdateVisualStyle();
}

void FramedButtonWindow::SetActive(bool active)
{
    // Only on the step from active to inactive: a second SetActive(false) would store Grey as the
    // colour to return to.
    if (isActive && !active)
        lastType = typeButton;
    isActive = active;
    SetType(active ? lastType : TypeButton::Grey);
}

void FramedButtonWindow::UpdateVisualStyle()
{
    // The type is the row number: Blue is 2 and takes "facebook", LightBlue is 3 and takes "blue".
    const FramedStyle& style = framedStyles.at(static_cast<std::size_t>(typeButton));
    // Straight from the kit, which the build always has: the boot's dialogs come before the atlases.
    image->sprite = Assets::Find<Sprite>(std::string("firstrun_ui/button_") + style.word);
    // From 0-255 to 0-1: the 122 of green becomes about 0.48.
    const Vec3 outline = style.outlineBytes / 255.0f;
    if (text)
        text->outlineColor = Color{outline.r, outline.g, outline.b};
}

}

template class engine::Registered<game::FramedButtonWindow>;
