/*
 * Lets the player pick a language from a window of toggles. LaunchSelectLanguage opens the window,
 * OnWake fills its grid with a button for each entry of languageNames, and a toggle that changes
 * calls Choose. The current language is kept in LocaleController alone: it decides which toggle
 * starts on and whether a choice changes anything.
 */
#include "locale/WindowSelectLanguageController.h"

#include "engine/describe/Description.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "locale/LocaleController.h"

namespace game
{
void WindowManager::LaunchSelectLanguage(bool hideBelow)
{
    // The flag is captured by value, so the callback does not depend on this call still running.
    // The behaviour is set before Launch so that the window starts with it.
    Open<WindowSelectLanguageController>("WindowSelectLanguage", [hideBelow](auto& window) {
        if (hideBelow)
            window.typeBehavior = UIIntersectionEnum::Hide;
        window.Launch();
    });
}

// The name is shown exactly as the content has it and is not looked up as a label, so it reads the
// same in whatever language is current.
void LanguageNames::Language::Describe(Description<Language>& d)
{
    d.Field("name", &Language::name);
    d.Field("locale", &Language::locale);
}

void LanguageNames::Describe(Description<LanguageNames>& d)
{
    d.Field("languages", &LanguageNames::languages);
}

void WindowSelectLanguageController::Describe(Description<WindowSelectLanguageController>& d)
{
    d.Inherit<WindowController>();
    d.Field("languageNames", &WindowSelectLanguageController::languageNames);
    d.Field("languageButtonPrefab", &WindowSelectLanguageController::languageButtonPrefab);
    d.Field("buttonsGrid", &WindowSelectLanguageController::buttonsGrid);
}

void WindowSelectLanguageController::OnWake()
{
    WindowController::OnWake();
    for (const LanguageNames::Language& language : languageNames->languages)
    {
        const auto button = Instantiate(languageButtonPrefab, buttonsGrid);
        button->SetName(EnumName(language.locale));
        button->GetComponentInChildren<Text>()->text = language.name;
        const auto toggle = button->GetComponent<Toggle>();
        // The state is set before the listener is added, so filling the grid cannot count as a
        // choice.
        toggle->SetIsOn(language.locale == LocaleController::instance().locale, false);
        // The button and the language are captured by value, because the loop's reference is gone
        // when the player taps. The new state is ignored: tapping the toggle that is already on
        // also leads to Choose, which puts it on again.
        toggle->onValueChanged.Add(this, [this, button, locale = language.locale](bool) { Choose(button, locale); });
    }
}

// Makes the toggles behave as one group: with three buttons and the second tapped, the second is
// set on and the others off. A toggle is matched by its owner, so it has to sit on the button's
// root object, where OnWake finds it too.
void WindowSelectLanguageController::Choose(const Ref<SceneObject>& button, Locale language)
{
    for (const auto& toggle : buttonsGrid->GetComponentsInChildren<Toggle>())
        toggle->SetIsOn(toggle->OwnerRef() == button, false);
    // A new language closes every window, the settings that stood aside for this one too, so that none shows the old
    // texts; the same language chosen again only closes this one, and what stood aside comes back.
    if (language != LocaleController::instance().locale)
    {
        LocaleController::instance().ChangeLanguage(language);
        WindowManager::instance()->CloseHidden();
    }
    WindowManager::instance()->CloseAll();
}
}

template class engine::Registered<game::LanguageNames>;
template class engine::Registered<game::WindowSelectLanguageController>;
