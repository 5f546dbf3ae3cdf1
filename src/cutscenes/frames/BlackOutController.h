#pragma once

#include "cutscenes/CutsceneFrames.h"

#include <string>

namespace game
{

/// The black-out: a black cover with an iris that closes on an object, and a caption.
class BlackOutController final : public Component, public IBlackOut
{
public:
    static void Describe(Description<BlackOutController>& d);

    RoutineHandle Appear(const Ref<SceneObject>& master, const Ref<RectTransform>& area, float duration) override
    {
        return BlackOutAppear(master, area, duration);
    }
    RoutineHandle Disappear(const Ref<SceneObject>& master, const Ref<RectTransform>& area, float duration) override
    {
        return BlackOutDisappear(master, area, duration);
    }
    RoutineHandle ShowText(const std::string& textTag, float duration) override { return ShowBlackOutText(textTag, duration); }

    /// Without a master the iris closes on the middle of the area.
    RoutineHandle BlackOutAppear(const Ref<SceneObject>& master, const Ref<RectTransform>& rect, float appearDuration);
    RoutineHandle ShowBlackOutText(const std::string& text, float appearDuration);
    void SetBlackOutTextSize(int textSize);
    /// The black-out goes once it has opened.
    RoutineHandle BlackOutDisappear(const Ref<SceneObject>& master, const Ref<RectTransform>& rect, float disappearDuration);
    /// The whole state for this frame: iris 0 open to 1 closed, caption 0 hidden to 1 shown.
    void SetBlackOut(float blackOutValue, float textValue, Vec2 targetPosition, const std::string& text);

    Ref<Text> blackOutText;
    /// On the caption's card, over it: the chapter that the titled day opens, or the story's end.
    Ref<Text> captionHeading;
    /// Its position is the opening's centre, its size the opening's.
    Ref<Image> blackOut;
    /// Active while the black-out is in force.
    Ref<SceneObject> blackOutMask;
    Vec2 startBlackOutVector{5000.0f, 5000.0f};
    Vec2 targetBlackOutVector{0.0f, 0.0f};

private:
    Routine Close(float time);
    Routine Open(float time);
};

}
