#pragma once

#include "ui/system/BarController.h"

#include <array>

namespace game
{

/// The banner that announces the goals as a level starts.
class TaskbarController final : public EndBarController
{
public:
    static void Describe(Description<TaskbarController>& d);

    void Launch() override;
    void SetTasks();

private:
    /// Each has an icon and a count below it.
    std::array<Ref<RectTransform>, 2> tasks;
};

} // namespace game
