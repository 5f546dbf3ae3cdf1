/*
 * Shows two covers: one asks for consent to the terms of use, the other tells of wiped data. The
 * consent is held twice, in Preferences, which WasAgreed reads without a screen, and in isAgreed,
 * which ends WaitForAgree on this instance; Agree sets both.
 */
#include "boot/screens/GDPRConfirmScreen.h"

#include "core/tween/CommonOperations.h"
#include "engine/describe/Description.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"

namespace game
{
namespace
{
// WasAgreed and Agree share this key. Under a changed one, consents already stored would not be
// found.
constexpr const char* consentPreference = "TermsOfUseAgree";
}

void GDPRConfirmScreen::Describe(Description<GDPRConfirmScreen>& d)
{
    d.Inherit<LoadingScreen>();
    d.Field("LabelText", &GDPRConfirmScreen::LabelText);
    d.Field("AgreeText", &GDPRConfirmScreen::AgreeText);
    d.Field("TermsOfUseText", &GDPRConfirmScreen::TermsOfUseText);
    d.Field("confirmGroup", &GDPRConfirmScreen::confirmGroup);
    d.Field("TermsOfUseUrl", &GDPRConfirmScreen::TermsOfUseUrl);
    d.Operation("Agree", &GDPRConfirmScreen::Agree);
    d.Operation("OpenTermsOfUse", &GDPRConfirmScreen::OpenTermsOfUse);
}

bool GDPRConfirmScreen::WasAgreed()
{
    return Preferences::GetInt(consentPreference) != 0;
}

void GDPRConfirmScreen::OnWake()
{
    LabelText->text = LocaleController::instance().GetLabel("termsOfUseLabel");
    AgreeText->text = LocaleController::instance().GetLabel("termsOfUseAllow");
    TermsOfUseText->text = LocaleController::instance().GetLabel("termsOfUse");
}

// Runs two fades in turn, group and then confirmGroup, each given timeAppear. The base's Appear is
// not called, so loadedSelf is set here, after both.
Routine GDPRConfirmScreen::Appear()
{
    // Nobody agrees by a click on a button that cannot be seen yet.
    confirmGroup->alpha = 0.0f;
    confirmGroup->blocksRaycasts = false;
    co_await CommonOperations::ChangeAlpha(group, 0.0f, 1.0f, timeAppear);
    confirmGroup->blocksRaycasts = true;
    co_await CommonOperations::ChangeAlpha(confirmGroup, 0.0f, 1.0f, timeAppear);
    loadedSelf = true;
}

// Waits for Agree on this instance; a consent stored earlier does not end the wait, which is what
// WasAgreed is for.
Routine GDPRConfirmScreen::WaitForAgree()
{
    co_await Until([this] { return isAgreed; });
}

void GDPRConfirmScreen::Agree()
{
    // Stored before the flag is set, so that whoever WaitForAgree lets go on finds WasAgreed true.
    Preferences::SetInt(consentPreference, 1);
    isAgreed = true;
}

void GDPRConfirmScreen::OpenTermsOfUse()
{
    if (!TermsOfUseUrl.empty())
    {
        Application::OpenURL(TermsOfUseUrl);
        return;
    }
    // Each call swaps the label: the first shows the full terms, the second the short text again.
    showsTerms = !showsTerms;
    LabelText->text = LocaleController::instance().GetLabel(showsTerms ? "termsOfUseInFull" : "termsOfUseLabel");
}

void DataDeletedScreen::Describe(Description<DataDeletedScreen>& d)
{
    d.Inherit<LoadingScreen>();
    d.Field("title", &DataDeletedScreen::title);
    d.Field("text", &DataDeletedScreen::text);
    d.Field("readingSeconds", &DataDeletedScreen::readingSeconds);
}

// Ends only readingSeconds after the fade, which holds back a caller that awaits it.
Routine DataDeletedScreen::Appear()
{
    title->text = LocaleController::instance().GetLabel("dataDeletedTitle");
    text->text = LocaleController::instance().GetLabel("dataDeletedText");
    co_await LoadingScreen::Appear();
    co_await Seconds(readingSeconds);
}
}

template class engine::Registered<game::GDPRConfirmScreen>;
template class engine::Registered<game::DataDeletedScreen>;
