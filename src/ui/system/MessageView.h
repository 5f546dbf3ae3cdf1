#pragma once

#include "ui/system/ViewController.h"

namespace engine
{
class Animation;
}

namespace game
{

/// One line of text over whatever is open, until the next tap or Escape.
class MessageView : public ViewController
{
public:
    static void Describe(Description<MessageView>& d);
    void OnStart() override { AddToList(true); }
    void OnUpdate() override;

    using ViewController::Init;
    void Init(const std::string& text);
    void Click();

protected:
    /// For a message without clips of its own.
    virtual Routine AppearWindow();
    virtual Routine DisappearWindow();

private:
    Ref<CanvasGroup> group;
    Ref<Text> textMessage;
    bool isClicked = false;
};

/// A panel that comes and goes by its clips "Appearance" and "Disappearance"; a tap sends it away. Its owner destroys it.
class ViewMessageController final : public Component
{
public:
    static void Describe(Description<ViewMessageController>& d);
    void OnUpdate() override;

    RoutineHandle PlayAppearance() { return StartCoroutine(AppearCoroutine()); }
    RoutineHandle PlayDisappear() { return StartCoroutine(DisappearCoroutine()); }

    bool isAppeared = false;
    bool isFinished = false;

private:
    Routine AppearCoroutine();
    Routine DisappearCoroutine();

    Ref<Animation> animationController;
};

}
