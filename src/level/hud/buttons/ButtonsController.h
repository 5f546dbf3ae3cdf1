#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{

class ButtonCustomController;

/// The level's settings button, with the panel of buttons that it opens and the testers' panel behind a long tap.
class ButtonsController final : public CustomSceneBehaviour
{
public:
    static void Describe(Description<ButtonsController>& d);

    void OnClick();
    void LongTap();
    bool CanBeClicked() const;
    /// Closes the panel that is open.
    void HideOpened();
    /// Slides away for the rest of the level.
    Routine Hide(float time);

    void StatusPressed();
    void StatusFree();

protected:
    void OnStart() override;
    /// Closes the panel on a tap anywhere but on the settings button.
    void OnLateUpdate() override;

private:
    /// Unfolds or folds the panel, as `isOpen` says.
    Routine Clicked();

    Ref<RectTransform> mainPanel;
    Ref<RectTransform> debugPanel;
    Ref<Image> backSettings;
    Ref<Image> settings;
    Ref<ButtonCustomController> buttonCustom;

    bool isOpen = false;
    bool isOpening = false;
    bool isDebug = false;
    bool isPressedOutside = false;
};

} // namespace game
