#pragma once

#include "locale/Locale.h"

#include <string>

namespace game
{
/// The current language and its texts.
class LocaleController
{
public:
    static LocaleController& instance();

    /// "ru", "en", "de", "es" or "fr".
    std::string GetCurrentLocale() const;
    void LoadBundlesLocalization(Locale newLocale);
    void DeleteLocaleFromSettingsStore();
    std::string GetLabel(const std::string& tag);
};
}
