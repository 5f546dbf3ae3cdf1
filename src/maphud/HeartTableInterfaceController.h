#pragma once

#include "maphud/LocationMapInterfaceController.h"

namespace game
{

/// The lives' counter, with the time to the next life or to the end of unlimited lives.
class HeartTableInterfaceController final : public LocationMapInterfaceController
{
public:
    static void Describe(Description<HeartTableInterfaceController>& d);
    void OnStart() override;
    void OnUpdate() override;

    using LocationMapInterfaceController::SetText;
    /// Glows for a moment when the lives have grown.
    void SetText(int value) override;

private:
    void OnClick() override;
    void AddValueOnDebugMode() override;
    void ShowLives(int value);
    void SetTimeText(int value);
    void SetInfinityLivesImage(bool set);
    Routine Highlight();

    /// The word for full lives, or the colon between the two parts.
    Ref<Text> textTime;
    Ref<Text> textTimePart1;
    Ref<Text> textTimePart2;
    Ref<Image> infinityLives;
    Ref<Image> addCoinButton;
    Ref<SceneObject> bonusImpact;

    int heartCount = -1;
    float updateTimer = 0.0f;
};

}
