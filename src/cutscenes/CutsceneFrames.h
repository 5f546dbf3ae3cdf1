#pragma once

#include "core/Game.h"

namespace game
{

/// What the map's canvas asks of a cutscene's letterbox.
class IBlackLines
{
public:
    virtual void Appear() = 0;
    virtual void Disappear() = 0;

protected:
    ~IBlackLines() = default;
};

/// What the map's canvas asks of a black-out, whose hole closes on an object or, without one, on the middle of the area.
class IBlackOut
{
public:
    virtual RoutineHandle Appear(const Ref<SceneObject>& master, const Ref<RectTransform>& area, float duration) = 0;
    virtual RoutineHandle Disappear(const Ref<SceneObject>& master, const Ref<RectTransform>& area, float duration) = 0;
    virtual RoutineHandle ShowText(const std::string& textTag, float duration) = 0;

protected:
    ~IBlackOut() = default;
};

}
