/*
 * Opens and runs the windows for the settings, for keeping progress through a sign-in, and about
 * the game. In the settings and about windows OnWake picks the rows that can be seen, and Launch
 * then shortens the panel where its foot has nothing to show, before it hands over to the base
 * Launch. The order matters, because the fitting reads which objects are active. CloseUp does the
 * shortening for both. The save-progress window instead listens to its sign-in buttons and decides
 * whether it may close.
 */
#include "ui/settings/SettingsWindows.h"

#include "core/settings/Definitions.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "debug/DebugMode.h"
#include "engine/describe/Description.h"
#include "engine/platform/Application.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "locale/LocaleTexts.h"
#include "server/Feedback.h"
#include "services/ConnectStartButton.h"
#include "services/IDController.h"
#include "services/notifications/PushesController.h"
#include "services/signin/AppleAPIController.h"
#include "services/social/FaceBookConnectWidgets.h"
#include "services/social/FacebookAPIController.h"
#include "state/PlayingData.h"
#include "ui/hints/TextNotificationController.h"

namespace game
{

// A row anchored to the middle measures its place from the panel's centre, which moves when the
// height changes. With a panel of 1000 and a row at 200, the row is 500 - 200 = 300 under the top;
// after closing up by 100 the panel is 900 and the row at 150, still 450 - 150 = 300. Only direct
// children with both vertical anchors at exactly 0.5 are moved. Each call takes off its height
// anew, so callers must see to it that a second launch does not shrink the panel again.
void InformationWindow::CloseUp(float height)
{
    const auto panel = GetComponent<RectTransform>();
    // A height of zero or less changes nothing, so a caller may pass a computed gap without
    // testing its sign.
    if (!panel || height <= 0.0f)
        return;
    panel->SetSize(panel->size() - Vec2(0.0f, height));
    for (const auto& child : Owner().ChildList())
        if (const auto rect = child->GetComponent<RectTransform>();
            rect && rect->anchorMin().y == 0.5f && rect->anchorMax().y == 0.5f)
            rect->SetAnchoredPosition(rect->anchoredPosition() - Vec2(0.0f, height * 0.5f));
}

void WindowManager::LaunchSettings()
{
    Open<WindowSettingsController>("WindowSettings");
}

void WindowManager::LaunchAbout()
{
    Open<WindowAboutController>("WindowAbout");
}

void WindowManager::LaunchSaveProgress(bool closeWindowAfterConnected)
{
    // The flag goes in before Launch, so the window has it from the moment it shows.
    Open<WindowSaveProgressController>("WindowSaveProgress", [closeWindowAfterConnected](auto& window) {
        window.closeWindowAfterConnected = closeWindowAfterConnected;
        window.Launch();
    });
}

void WindowSettingsController::Describe(Description<WindowSettingsController>& d)
{
    d.Inherit<WindowController>();
    d.Field("rate", &WindowSettingsController::rate);
    d.Field("saveProgress", &WindowSettingsController::saveProgress);
    d.Field("localeTags", &WindowSettingsController::localeTags);
    d.Field("support", &WindowSettingsController::support);
    d.Field("push", &WindowSettingsController::push);
    d.Field("footer", &WindowSettingsController::footer);
    d.Field("facebookAppleInfo", &WindowSettingsController::facebookAppleInfo);
    d.Field("facebookInfo", &WindowSettingsController::facebookInfo);
    d.Field("facebookButton", &WindowSettingsController::facebookButton);
    d.Field("pushesController", &WindowSettingsController::pushesController);
    d.Field("playerId", &WindowSettingsController::playerId);
    d.Field("playerIdContainer", &WindowSettingsController::playerIdContainer);
    d.Operation("OpenNameWindow", &WindowSettingsController::OpenNameWindow);
    d.Operation("OpenLanguageWindow", &WindowSettingsController::OpenLanguageWindow);
    d.Operation("OpenSaveProgressWindow", &WindowSettingsController::OpenSaveProgressWindow);
    d.Operation("OpenAboutWindow", &WindowSettingsController::OpenAboutWindow);
    d.Operation("OpenEstimateGameView", &WindowSettingsController::OpenEstimateGameView);
    d.Operation("WriteToSupport", &WindowSettingsController::WriteToSupport);
    // The operation's name differs from its method's: ChangeLanguage ends in RefreshUI.
    d.Operation("ChangeLanguage", &WindowSettingsController::RefreshUI);
    d.Operation("CopyPlayerId", &WindowSettingsController::CopyPlayerId);
}

void WindowSettingsController::OnWake()
{
    WindowController::OnWake();
    // The same test guards OpenStorePage, so the row for rating shows only when there is a page to
    // open.
    rate->SetActive(!IDController::GoogleAplicationId.empty());
    // Where the account's sign-in can be had, the progress is kept through it and the friends' line gives way; where it
    // cannot, the friends' line stands in its place, if their network can connect at all. A player of this desktop game
    // has neither.
    const bool signIn = AppleAPIController::isSupported();
    const bool friends = !signIn && FacebookAPIController::CanConnect();
    saveProgress->SetActive(signIn);
    if (facebookAppleInfo)
        facebookAppleInfo->SetActive(signIn);
    if (facebookInfo)
        facebookInfo->Owner().SetActive(friends);
    if (facebookButton)
        facebookButton->Owner().SetActive(friends);
    // No notification is ever sent, so the toggle would only store its choice: testers alone see it.
    if (push)
        push->SetActive(DebugMode::enabled());
    // Without an address to write to, the letter would open with nobody to send it to.
    const auto& definitions = Definitions::instance();
    // Missing definitions hide the row just as a missing address does.
    if (support)
        support->SetActive(definitions && !definitions->Urls.SupportEmail.empty());
}

void WindowSettingsController::Launch()
{
    // The text is written even when no id has been set; the container then keeps it out of sight.
    playerId->text = std::to_string(PlayingData::instance().GetPlayerId());
    playerIdContainer->SetActive(PlayingData::instance().IsPlayerIdSet());
    FitFooter();
    // It comes back in the language that was chosen while it stood aside.
    RefreshUI();
    WindowController::Launch();
}

// Closes the window up over a footer with no active line; a footer without children counts as
// such. Launch can run more than once on the same window, and the footer's own active flag keeps
// this to a single time: once it is switched off here, the first test returns early and the panel
// is not shortened again.
void WindowSettingsController::FitFooter()
{
    if (!footer || !footer->ActiveSelf() ||
        std::ranges::any_of(footer->ChildList(), [](const Ref<SceneObject>& line) { return line->ActiveSelf(); }))
        return;
    // Without a rectangle there is no height to take off, so the footer is left active and the
    // panel as it was.
    const auto lines = footer->GetComponent<RectTransform>();
    if (!lines)
        return;
    footer->SetActive(false);
    CloseUp(lines->size().y);
}

// The name's and the language's windows are smaller than this one: it steps aside while they show, as it does for the
// window about the game, so that no edge or second cross of it shows round them.
void WindowSettingsController::OpenNameWindow()
{
    WindowManager::instance()->LaunchEnterName("Player", "enterName", true);
}

void WindowSettingsController::OpenLanguageWindow()
{
    WindowManager::instance()->LaunchSelectLanguage(true);
}

void WindowSettingsController::OpenSaveProgressWindow()
{
    WindowManager::instance()->LaunchSaveProgress(false);
}

void WindowSettingsController::OpenAboutWindow()
{
    WindowManager::instance()->LaunchAbout();
}

// Static, so the rating view can call it with no settings window open. True means only that the
// address was handed to the platform, not that the page appeared; on false the rating view thanks
// the player itself.
bool WindowSettingsController::OpenStorePage()
{
    if (IDController::GoogleAplicationId.empty())
        return false;
    Application::OpenURL("market://details?id=" + std::string(IDController::GoogleAplicationId));
    return true;
}

void WindowSettingsController::WriteToSupport()
{
    Feedback::SendFeedbackWithEmailApp();
}

// Runs on every Launch and again through the ChangeLanguage operation. The friends' widgets are
// refreshed only while they are active in the hierarchy, so those that OnWake has hidden are
// passed over. The notifications' controller is refreshed even when its row is hidden.
void WindowSettingsController::RefreshUI()
{
    for (const auto& tag : localeTags)
        tag->Refersh();
    if (facebookInfo && facebookInfo->Owner().ActiveInHierarchy())
        facebookInfo->Refresh();
    if (facebookButton && facebookButton->Owner().ActiveInHierarchy())
        facebookButton->Refresh();
    if (pushesController)
        pushesController->Refresh();
}

void WindowSettingsController::CopyPlayerId()
{
    Application::SetClipboard(std::to_string(PlayingData::instance().GetPlayerId()));
    TextNotificationController::instance()->ShowNotificationLocalized("settingsIdCopied");
}

void WindowSaveProgressController::Describe(Description<WindowSaveProgressController>& d)
{
    d.Inherit<WindowController>();
    d.Field("connectStartButtons", &WindowSaveProgressController::connectStartButtons);
}

void WindowSaveProgressController::OnStart()
{
    // Empty entries go first, because the loop below uses each button without a check.
    std::erase(connectStartButtons, nullptr);
    for (const auto& button : connectStartButtons)
        button->ConnectedStatusChanged.Add(this, [this](bool connected) {
            // The flag is read when the status changes, not when the handler is added, so it may
            // be set after OnStart as well. The closing takes the same path as the player's own
            // and can be held back by the same test.
            if (connected && closeWindowAfterConnected)
                CloseByUser();
        });
}

// A close that is held back is dropped, not queued: nothing here repeats it once the sign-in ends,
// apart from the handler above when closeWindowAfterConnected is set. Holding back needs both a
// busy window and the external setting; with the setting off, the window closes even in the middle
// of a sign-in.
void WindowSaveProgressController::CloseByUser()
{
    const bool isBusy = isDestroyed || std::ranges::any_of(connectStartButtons,
                                                           [](const auto& button) { return button && button->authenticating(); });
    if (!isBusy || !ExternalSettingsDefinition::instance()->waitForAuthenticatingInWindowSaveProgress)
        WindowController::CloseByUser();
}

void WindowAboutController::Describe(Description<WindowAboutController>& d)
{
    d.Inherit<WindowController>();
    d.Field("TermsOfUseUrl", &WindowAboutController::TermsOfUseUrl);
    d.Field("PrivacyPolicyUrl", &WindowAboutController::PrivacyPolicyUrl);
    d.Field("termsButton", &WindowAboutController::termsButton);
    d.Field("privacyButton", &WindowAboutController::privacyButton);
    d.Field("links", &WindowAboutController::links);
    d.Field("credits", &WindowAboutController::credits);
    d.Operation("TermsOfUseButtonOnClick", &WindowAboutController::TermsOfUseButtonOnClick);
    d.Operation("PrivacyPolicyButtonOnClick", &WindowAboutController::PrivacyPolicyButtonOnClick);
}

void WindowAboutController::OnWake()
{
    WindowController::OnWake();
    termsButton->SetActive(!TermsOfUseUrl.empty());
    privacyButton->SetActive(!PrivacyPolicyUrl.empty());
    // The row stays while either address is there, so one link can stand in it alone. Launch reads
    // this flag to decide whether to close up.
    if (links)
        links->SetActive(!TermsOfUseUrl.empty() || !PrivacyPolicyUrl.empty());
}

void WindowAboutController::Launch()
{
    // Under the credits' box, which holds their lines in every language.
    constexpr float footing = 64.0f;
    const auto panel = GetComponent<RectTransform>();
    const auto box = credits ? credits->Owner().GetComponent<RectTransform>() : nullptr;
    if (panel && box && links && !links->ActiveSelf())
        CloseUp(box->anchoredPosition().y - box->size().y / 2.0f - footing + panel->size().y / 2.0f);
    InformationWindow::Launch();
}

void WindowAboutController::TermsOfUseButtonOnClick()
{
    Application::OpenURL(TermsOfUseUrl);
}

void WindowAboutController::PrivacyPolicyButtonOnClick()
{
    Application::OpenURL(PrivacyPolicyUrl);
}

}

// InformationWindow is only a base for these windows and has no line of its own here.
template class engine::Registered<game::WindowSettingsController>;
template class engine::Registered<game::WindowSaveProgressController>;
template class engine::Registered<game::WindowAboutController>;
