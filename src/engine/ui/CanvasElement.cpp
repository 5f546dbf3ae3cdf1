#include "engine/ui/CanvasElement.h"

#include "engine/describe/Description.h"

namespace engine
{

RectTransform& CanvasElement::rectTransform() const
{
    // A destroyed object has let go of its components, but those who still hold this one may ask.
    if (ownRect.IsEmpty())
        ownRect = Owner().GetOrAddComponent<RectTransform>();
    return *ownRect;
}

}
