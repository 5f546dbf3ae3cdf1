#pragma once

#include "core/Game.h"

namespace game
{
class RadioButtonMainMenuController;

/// The title's picture and its buttons.
class MainMenuCanvasController final : public Component
{
public:
    static void Describe(Description<MainMenuCanvasController>& d);
    void OnStart() override;

    /// The play and intro buttons do nothing meanwhile.
    bool isAnimated() const;
    void LaunchAnimation();
    /// Empty when the build has no intro.
    static RoutineHandle LaunchIntro();

    void NewGameButton();
    void IntroButton();
    void LanguageButton();
    void LogoButton();
    void GameResetButton();

private:
    static void InitDataIfFullBuild();
    void LoadTargetScene();
    void UpdateLabels();

    Ref<Text> playButton;
    std::string playTag;
    Ref<RadioButtonMainMenuController> radioDownloadAllBundles;
    Ref<RadioButtonMainMenuController> radioOnlyMatch;
};
}
