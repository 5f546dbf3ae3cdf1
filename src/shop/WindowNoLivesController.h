#pragma once

#include "ui/system/WindowController.h"

namespace game
{

/// Shows the lives and the time to the next one, and sells a refill to a player who has none.
class WindowNoLivesController final : public WindowController
{
public:
    static void Describe(Description<WindowNoLivesController>& d);
    void OnWake() override;
    void OnUpdate() override;
    void Launch() override;

    void ReplenishLives();

private:
    void SetHead() override {}
    Routine MainCoroutine() override { return DisappearCoroutine(true); }
    void UpdateText();

    Ref<Text> ConditionText;
    Ref<Text> TimerText;
    Ref<Text> HeartText;
    Ref<Text> costReplenis;
    Ref<Image> InfinityIcon;
    Ref<Button> buttonBuy;
    Ref<SceneObject> timerPlate;
    Ref<SceneObject> wholeHeart;
    Ref<SceneObject> emptyHeart;

    float updateTimer = 0.0f;
    bool isOpenZeroLives = false;
    int lives = 0;
};

}
