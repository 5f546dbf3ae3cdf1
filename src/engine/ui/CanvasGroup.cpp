/*
 * Registers a canvas element whose described fields set how it fades its subtree and answers the
 * pointer.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/describe/Description.h"

namespace engine
{

void CanvasGroup::Describe(Description<CanvasGroup>& d)
{
    d.Field("alpha", &CanvasGroup::alpha);
    d.Field("interactable", &CanvasGroup::interactable);
    d.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}

template class engine::Registered<engine::CanvasGroup>;
