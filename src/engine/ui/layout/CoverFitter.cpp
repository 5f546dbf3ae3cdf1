#include "engine/ui/layout/CoverFitter.h"

#include "engine/describe/Description.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

void CoverFitter::Arrange(Axis axis)
{
    const RectTransform& own = rectTransform();
    if (axis != verticalAxis || !own.parentRect() || std::min(own.size().x, own.size().y) <= 0.0f)
        return;
    const Vec2 ratio = own.parentRect()->size() / own.size();
    Owner().SetLocalScale(Vec3(Vec2(std::max(ratio.x, ratio.y)), 1.0f));
}

}

template class engine::Registered<engine::CoverFitter>;
