#pragma once

#include <map>
#include <string>

namespace game
{
/// A language. Its name is its code and the name of its bundle; its number is stored in the save.
enum class Locale
{
    ru,
    en,
    de,
    es,
    fr,
    notSet
};

/// The table in which a text is looked for.
enum class LocaleCategory
{
    Advertising,
    GlobalBubbles,
    MissionBubbles,
    Tooltip,
    Letters,
    Dialogs,
    Events,
    Label
};

using DictionaryOfLocaleAndString = std::map<Locale, std::string>;
}
