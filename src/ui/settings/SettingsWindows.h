#pragma once

#include "ui/system/WindowController.h"

namespace game
{

class ConnectStartButton;
class FaceBookConnectController;
class FaceBookConnectStatusController;
class LocaleTagController;
class PushesController;

/// A window that has nothing to do with a level: its heading is its template's, and it shows no goals.
class InformationWindow : public WindowController
{
protected:
    void SetHead() override {}
    void SetTasks() override {}
    /// The panel loses `height` at its foot, and the rows that stand by its middle go down by half of it, so that they keep
    /// their places under the top; what hangs from the top goes down with it.
    void CloseUp(float height);
};

/// Music and sound, the player's name and id, the language, support, and the way to the window about the game; the
/// friends' connection or the account's sign-in where one can be had, and the notifications' toggle where some are sent.
class WindowSettingsController final : public InformationWindow
{
public:
    static void Describe(Description<WindowSettingsController>& d);

    void OnWake() override;
    void Launch() override;

    void OpenNameWindow();
    void OpenLanguageWindow();
    void OpenSaveProgressWindow();
    void OpenAboutWindow();
    /// Opens the game's page in the store; false when the build is in none.
    static bool OpenStorePage();
    void OpenEstimateGameView() { OpenStorePage(); }
    void WriteToSupport();
    void RefreshUI();
    void CopyPlayerId();

private:
    void FitFooter();

    Ref<SceneObject> rate;
    Ref<SceneObject> saveProgress;
    Ref<SceneObject> support;
    Ref<SceneObject> push;
    /// The lines under the buttons; the window closes up over it while it shows none.
    Ref<SceneObject> footer;
    Ref<SceneObject> facebookAppleInfo;
    Ref<FaceBookConnectStatusController> facebookInfo;
    Ref<FaceBookConnectController> facebookButton;
    Ref<PushesController> pushesController;
    std::vector<Ref<LocaleTagController>> localeTags;
    Ref<Text> playerId;
    Ref<SceneObject> playerIdContainer;
};

/// The sign-in buttons that keep the progress in the cloud.
class WindowSaveProgressController final : public InformationWindow
{
public:
    static void Describe(Description<WindowSaveProgressController>& d);

    void OnStart() override;
    /// Waits for a sign-in that is under way.
    void CloseByUser() override;

    bool closeWindowAfterConnected = false;
    std::vector<Ref<ConnectStartButton>> connectStartButtons;
};

/// The game's version, and links to its terms and privacy policy where the build has them.
class WindowAboutController final : public InformationWindow
{
public:
    static void Describe(Description<WindowAboutController>& d);

    void OnWake() override;
    void Launch() override;

    void TermsOfUseButtonOnClick();
    void PrivacyPolicyButtonOnClick();

private:
    std::string TermsOfUseUrl;
    std::string PrivacyPolicyUrl;
    Ref<SceneObject> termsButton;
    Ref<SceneObject> privacyButton;
    /// The row of the two links, on the panel's foot; the panel closes up to the credits while it shows neither.
    Ref<SceneObject> links;
    Ref<Text> credits;
};

}
