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
    /// One life for a rewarded video; the button shows only where adverts can be had.
    void AddLifeAdvertisement();
    /// Lives to friends, or asked of them; without a connection, the book's page of friends. Both show only where the
    /// friends' network can connect.
    void PushLives();
    void GetLives();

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
    Ref<Button> buttonAdvertisement;
    Ref<SceneObject> buttonSend;
    Ref<SceneObject> buttonAsk;
    Ref<SceneObject> lookVideo;
    Ref<SceneObject> timerPlate;
    Ref<SceneObject> wholeHeart;
    Ref<SceneObject> emptyHeart;

    float updateTimer = 0.0f;
    bool isOpenZeroLives = false;
    /// A life was just given for a video: the window closes by that, not by the life's coming back.
    bool addLiveAdvertisement = false;
    int lives = 0;
};

}
