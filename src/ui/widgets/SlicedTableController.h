#pragma once

#include "core/Game.h"

namespace game
{

/// Widens a rectangle with the length of a text.
class SlicedTableController final : public Component
{
public:
    static void Describe(Description<SlicedTableController>& d);
    void OnWake() override { UpdateSize(); }

    /// While it is active, and only when the length has changed.
    void UpdateSize();
    void UpdateSizeForced();

    bool active = true;

private:
    int TextLength() const;

    /// The width for up to `minCount` characters, and for each one more.
    float minWidth = 0.0f;
    int minCount = 0;
    float step = 0.0f;
    Ref<Text> text;
    Ref<RectTransform> rect;
    int currentCount = 0;
};

}
