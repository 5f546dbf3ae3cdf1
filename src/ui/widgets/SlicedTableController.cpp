/*
 * Sets a rectangle's width from the number of characters in a text, and remembers that number so
 * that UpdateSize can skip a length it has already handled.
 */
#include "ui/widgets/SlicedTableController.h"

#include "engine/describe/Description.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game
{

void SlicedTableController::Describe(Description<SlicedTableController>& d)
{
    d.Field("active", &SlicedTableController::active);
    d.Field("minWidth", &SlicedTableController::minWidth);
    d.Field("minCount", &SlicedTableController::minCount);
    d.Field("step", &SlicedTableController::step);
    d.Field("text", &SlicedTableController::text);
    d.Field("rect", &SlicedTableController::rect);
}

int SlicedTableController::TextLength() const
{
    // UTF-8 bytes of the form 10xxxxxx continue a character and are not counted: two Cyrillic
    // letters are four bytes but count as 2.
    const auto startsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    return static_cast<int>(std::ranges::count_if(text->text, startsCharacter));
}

void SlicedTableController::UpdateSize()
{
    if (active && TextLength() != currentCount)
        UpdateSizeForced();
}

void SlicedTableController::UpdateSizeForced()
{
    currentCount = TextLength();
    // With minWidth 100, minCount 5 and step 10, 8 characters give 130, while 3 would give 80 and
    // are held at 100.
    rect->SetSizeDelta({std::max(minWidth, minWidth + step * static_cast<float>(currentCount - minCount)), rect->sizeDelta().y});
}

}

template class engine::Registered<game::SlicedTableController>;
