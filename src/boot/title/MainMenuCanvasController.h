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
    /// Shows only the account buttons that lead somewhere on this platform.
    void OnWake() override;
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
    void SaveProgressButton();
    /// A tester's dialog of screen sizes, made on first use.
    void ResolutionButton();
    /// Whether the player is signed in to a social network; this build has none to sign in to.
    static bool IsAnySocialNetworksConnected() { return false; }

private:
    static void InitDataIfFullBuild();
    void LoadTargetScene();
    void UpdateLabels();
    Routine WaitForSaveProgress();
    /// The sign-in that the save-progress button leads to; none on this platform.
    static bool isAppleSignInSupported() { return false; }
    /// The resolution dialog is for the desktop player of one platform only, which this build is not.
    static bool isWindowsDesktopPlayer() { return false; }

    Ref<Text> playButton;
    std::string playTag;
    Ref<RadioButtonMainMenuController> radioDownloadAllBundles;
    Ref<RadioButtonMainMenuController> radioOnlyMatch;
    Ref<SceneObject> facebookButtonSceneObject;
    Ref<SceneObject> saveProgressButtonSceneObject;
    Ref<SceneObject> resolutionButton;
    Ref<SceneObject> debugResolutionDialogCanvas;
};
}
