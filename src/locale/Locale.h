#pragma once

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
}
