#pragma once

#include "ui/system/WindowController.h"

namespace game
{

/// The general message dialog: a title, a text, OK, and on demand a second button. It leaves the other entities as they are.
class WindowDialogSimple final : public WindowController
{
public:
    static void Describe(Description<WindowDialogSimple>& d);
    void OnWake() override;
    void Launch() override;

    void ShowMessage(DialogSimpleButtons buttonsType, const std::string& titleTag, const std::string& infoTag,
                     const std::string& okTag, bool overlay, std::function<void()> okAction, std::function<void()> addAction);

private:
    Routine MainCoroutine() override;

    Ref<Text> Title;
    Ref<Text> Info;
    Ref<Text> OkButtonText;
    /// Its text holds a label's tag.
    Ref<Button> AddButton;
    std::string DefaultOkButtonTextTag = "@ok";
    std::function<void()> action;
    bool isOverlay = false;
};

/// Stands in for a screen whose content is still being downloaded.
class WindowNoContent final : public WindowController
{
private:
    void SetHead() override {}
    void SetTasks() override {}
};

}
