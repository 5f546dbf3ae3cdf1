#pragma once

#include "core/Game.h"
#include "engine/ui/controls/Button.h"

namespace engine
{
class ScrollView;
}

namespace game
{

/// A button that holds its scroll view still while it is pressed.
class ButtonScroll final : public Button
{
public:
    static void Describe(Description<ButtonScroll>& d);

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;
    /// For a button made in a list that its template does not know.
    void SetScrollRect(const Ref<ScrollView>& scroll) { scrollRect = scroll; }

private:
    void AllowScrolling(bool allowed) const;

    Ref<ScrollView> scrollRect;
};

namespace ScrollRectFunctions
{

enum class ScrollType
{
    Top,
    Center
};

void ScrollTo(const Ref<ScrollView>& scrollRect, const Ref<RectTransform>& target, ScrollType type);

}
}
