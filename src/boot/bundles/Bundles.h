/*
 * Gives the code one place for bundle names, as static functions grouped in nested structs. Fixed
 * names are literals; those that need a chapter, locale, folder, character or event are worked out
 * in the source file, partly from the current game state. AssetBundlesManager looks bundles up by
 * these strings in one map of its loader, so the nesting serves only the reader: it adds nothing
 * to a name, and different bundles need different strings even when their functions sit in
 * different groups.
 */
#pragma once

#include <string>
#include <vector>

namespace game
{
// A scoped enum declared without its values has int beneath it, which is enough to pass it by
// value here; the full definitions are needed only where enumerators are named.
enum class GameEvent;
enum class Locale;

/// The name of every bundle, which is also its folder under content/. All are lower case.
struct Bundles
{
    static std::string intro() { return "intro"; }
    static std::string sounds() { return "sounds"; }
    static std::string title() { return "title"; }
    static std::string ui() { return "ui"; }
    static std::string firstrun_ui() { return "firstrun_ui"; }
    static std::string firstrun_sounds() { return "firstrun_sounds"; }

    // Player gives hero, names containing Boy or Girl and the name Student give students, and the
    // rest are lower-cased: Owl gives owl.
    static std::string character(const std::string& characterName);
    // Puts characters/ before the lower-cased name without the grouping that character does, so
    // the two are not interchangeable.
    static std::string GetCharacterBundleFullName(const std::string& characterName);

    struct Data
    {
        static std::string common() { return "common"; }

        /// A negative chapter is the current one, an empty locale the current one.
        struct Chapters
        {
            static std::string chapter1() { return "chapter1"; }
            static std::string chapter2() { return "chapter2"; }
            static std::string chapter3() { return "chapter3"; }
            static std::string chapter4() { return "chapter4"; }
            static std::string chapter5() { return "chapter5"; }
            static std::string chapter6() { return "chapter6"; }
            static std::string chapter7() { return "chapter7"; }

            // Follows the current chapter: in chapter 2 it gives chapter2_prefabs. A kept copy
            // goes stale when the chapter changes.
            static std::string chapter_prefabs();
            // In-class bodies are compiled as if the class were complete, so this can rely on
            // default arguments declared further down. In chapter 2 with locale en it gives
            // chapter2_en.
            static std::string chapter_texts() { return GetChapterTextsBundleName(); }
            static std::string currentChapter() { return GetChapterBundleName(); }
            // Runs in order from the first, so index 0 holds chapter1 and index 6 holds chapter7.
            // The list is written out by hand, so a chapter added above has to be added there as
            // well.
            static std::vector<std::string> GetChapterBundlesNames();
            // No upper limit is checked: 9 gives chapter9, although no function above returns that
            // name.
            static std::string GetChapterBundleName(int chapter = -1);
            static std::string GetChapterTextsBundleName(int chapter = -1, const std::string& locale = "");
            /// Here a negative chapter is the first.
            static std::string GetChapterAssetName(int chapter);
            // Takes a name, not a number: Chapter3 gives data/chapters/chapter3.
            static std::string GetChapterBundleFullName(const std::string& chapterName);
        };

        struct Other
        {
            static std::string prefabs() { return "prefabs"; }

            // An empty folder, or other in whatever case, gives the shared prefabs(); ui gives
            // ui_prefabs.
            static std::string FindPrefab(const std::string& folder);
            static std::string GetLocaleBundle();
            // Locale::notSet gives the same as the overload without arguments; another value gives
            // the name of its enumerator.
            static std::string GetLocaleBundle(Locale locale);
        };
    };

    /// The areas of the map and their variants.
    struct Location
    {
        // An identifier cannot begin with a digit, so the functions drop the number: hall() gives
        // 02_hall. Call the function rather than building the string from its name.
        static std::string facade_new() { return "00_facade_new"; }
        static std::string facade_old() { return "00_facade_old"; }
        static std::string area_new() { return "01_area_new"; }
        static std::string area_old() { return "01_area_old"; }
        static std::string hall() { return "02_hall"; }
        static std::string hall_icons() { return "02_hall_icons"; }
        static std::string hall_new() { return "02_hall_new"; }
        static std::string hall_old() { return "02_hall_old"; }
        static std::string directors_office() { return "03_directors_office"; }
        static std::string directors_office_icons() { return "03_directors_office_icons"; }
        static std::string directors_office_new() { return "03_directors_office_new"; }
        static std::string directors_office_old() { return "03_directors_office_old"; }
        static std::string fireplace_room() { return "04_fireplace_room"; }
        static std::string fireplace_room_icons() { return "04_fireplace_room_icons"; }
        static std::string fireplace_room_new() { return "04_fireplace_room_new"; }
        static std::string fireplace_room_old() { return "04_fireplace_room_old"; }
        // The pond has no plain bundle, only icons, new and old, and it shares 05 with
        // sports_ground, so the number alone does not identify an area.
        static std::string pond_icons() { return "05_pond_icons"; }
        static std::string pond_new() { return "05_pond_new"; }
        static std::string pond_old() { return "05_pond_old"; }
        static std::string sports_ground() { return "05_sports_ground"; }
        static std::string sports_ground_icons() { return "05_sports_ground_icons"; }
        static std::string sports_ground_new() { return "05_sports_ground_new"; }
        static std::string sports_ground_old() { return "05_sports_ground_old"; }
        static std::string laboratory() { return "06_laboratory"; }
        static std::string laboratory_icons() { return "06_laboratory_icons"; }
        static std::string laboratory_new() { return "06_laboratory_new"; }
        static std::string laboratory_old() { return "06_laboratory_old"; }
        static std::string hall_2nd_floor() { return "07_hall_2nd_floor"; }
        static std::string hall_2nd_floor_icons() { return "07_hall_2nd_floor_icons"; }
        static std::string hall_2nd_floor_new() { return "07_hall_2nd_floor_new"; }
        static std::string hall_2nd_floor_old() { return "07_hall_2nd_floor_old"; }
        // The leading x comes from the 09x prefix: x_12() gives 09x_12.
        static std::string x_12() { return "09x_12"; }
        static std::string x_13() { return "09x_13"; }
        static std::string x_14() { return "09x_14"; }
        static std::string x_15() { return "09x_15"; }
        static std::string x_16() { return "09x_16"; }
        static std::string x_glassplace() { return "09x_glassplace"; }
        static std::string x_other() { return "09x_other"; }
        static std::string x_secret() { return "09x_secret"; }
        static std::string event_park() { return "event_park"; }
        static std::string map() { return "map"; }
        static std::string all() { return "all"; }
    };

    struct Maps
    {
        static std::string locations() { return "locations"; }
        static std::string tilesets() { return "tilesets"; }
    };

    struct Events
    {
        static std::string holiday_of_light() { return "holiday_of_light"; }
        static std::string magic_assistant() { return "magic_assistant"; }
        static std::string magic_for_beginners() { return "magic_for_beginners"; }
        static std::string safe() { return "safe"; }
        static std::string special_offer() { return "special_offer"; }
        static std::string halloween() { return "halloween"; }
        static std::string new_year() { return "new_year"; }
        static std::string genie() { return "genie"; }
        static std::string welcome_back_bonus() { return "welcome_back_bonus"; }
        static std::string valentines_day() { return "valentines_day"; }

        // The argument has no effect: whatever the event, the result is common, the same bundle
        // the external settings are loaded from.
        static std::string GetBundleNameWithSettings(GameEvent) { return Data::common(); }
        // The names safe and welcome_back_bonus are not reachable through this. An event without a
        // case gives an empty string, so test the result before using it.
        static std::string GetBundleNameByEventName(GameEvent gameEvent);
    };

    struct Match3
    {
        static std::string gems() { return "gems"; }
        static std::string bombs() { return "bombs"; }
        static std::string icons() { return "icons"; }
        static std::string field() { return "field"; }
        static std::string hero_bombs() { return "hero_bombs"; }
        static std::string effects() { return "effects"; }
        static std::string level_prefabs() { return "level_prefabs"; }
        static std::string labels() { return "labels"; }
        static std::string levels() { return "levels"; }

        // These names carry no group prefix: box() gives just box. A new one has to differ from
        // the names in the other groups too, such as icons or safe.
        struct Mechanics
        {
            static std::string barrier() { return "barrier"; }
            static std::string book() { return "book"; }
            static std::string box() { return "box"; }
            static std::string chain() { return "chain"; }
            static std::string dirt() { return "dirt"; }
            static std::string dragon() { return "dragon"; }
            static std::string fog() { return "fog"; }
            static std::string grass() { return "grass"; }
            static std::string goo() { return "goo"; }
            static std::string ice() { return "ice"; }
            static std::string jelly() { return "jelly"; }
            static std::string phoenix_egg() { return "phoenix_egg"; }
            static std::string pot() { return "pot"; }
            static std::string potion() { return "potion"; }
            static std::string portal() { return "portal"; }
            static std::string stone() { return "stone"; }
            static std::string surprise_box() { return "surprise_box"; }
            static std::string basket() { return "basket"; }
            static std::string scroll() { return "scroll"; }
            static std::string candle() { return "candle"; }
            static std::string owl_cage() { return "owl_cage"; }
            static std::string predatory_flower() { return "predatory_flower"; }
            static std::string ice_alarm_clock() { return "ice_alarm_clock"; }
            static std::string unicorn() { return "unicorn"; }
        };

        struct Tutorials
        {
            // Here the function names leave out a prefix that the strings have: loading() gives
            // tutorial_loading.
            static std::string loading() { return "tutorial_loading"; }
            static std::string level() { return "tutorial_level"; }
        };

        struct Boosters
        {
            static std::string mortar() { return "mortar"; }
        };
    };
};
}
