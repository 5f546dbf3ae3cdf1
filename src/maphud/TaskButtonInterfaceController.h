#pragma once

#include "maphud/LocationMapInterfaceController.h"

namespace game
{

/// The map's button that opens the task book. Its badge shows while a task is waiting.
class TaskButtonInterfaceController final : public LocationMapInterfaceController
{
public:
    static void Describe(Description<TaskButtonInterfaceController>& d);
    void OnStart() override;

    Routine Appear(float time) override;
    Routine Disappear(float time) override;

private:
    void OnClick() override;
    void AddValueOnDebugMode() override;

    Ref<Image> newTask;
};

}
