#pragma once

#include "ui/system/WindowController.h"

namespace game
{
class CoinsFinishController;
class GreatTextController;

/// The chest that a watched video of coins opens: a word of reward, the coins, and a line that asks for a tap. The tap
/// flies the coins into the map's counter and pays them.
class WindowChestAdversiting final : public WindowController
{
public:
    static void Describe(Description<WindowChestAdversiting>& d);

    using WindowController::Launch;
    void Launch() override;
    void OnUpdate() override;
    /// The end of the opening: the line that asks for a tap comes in.
    void EndAnimation();

    bool collectStarted = false;
    bool isEnd = false;

protected:
    void SetHead() override {}
    void SetTasks() override {}
    Routine AppearWindow() override;

private:
    Routine Collection();

    Ref<GreatTextController> rewardText;
    Ref<SceneObject> rewardTextParent;
    Ref<CoinsFinishController> coin;
    Ref<CanvasGroup> continueText;
};

}
