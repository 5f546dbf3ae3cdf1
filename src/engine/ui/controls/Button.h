#pragma once

#include "engine/base/Signal.h"
#include "engine/describe/Callback.h"
#include "engine/ui/controls/Selectable.h"

namespace engine
{

/// Acts when it is pressed and released. Any graphic on or below its object is part of it.
class Button : public Selectable
{
public:
    static void Describe(Description<Button>& d);
    void OnPointerClick(const PointerEventData& event) override;

    /// Raised after the operation that the content names under "onClick".
    Signal<> onClick;

private:
    Callback boundClick;
};

}
