#pragma once

#include "ui/system/WindowController.h"

namespace game
{

/// A window that only explains something; its title and picture are the template's.
class WindowLearning final : public WindowController
{
public:
    static void Describe(Description<WindowLearning>& d);
    void SetDescription(const std::string& text);

private:
    void SetHead() override {}
    void SetTasks() override {}

    Ref<Text> description;
};

}
