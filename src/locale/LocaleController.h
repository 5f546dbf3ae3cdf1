#pragma once

#include "core/Game.h"
#include "locale/Locale.h"
#include "locale/TextRecords.h"

namespace game
{
/// How a language writes numbers.
struct NumberFormat
{
    std::string culture;
    std::string decimalSeparator;
    std::string groupSeparator;
};

/// The current language and its texts. A lookup loads its table when that is empty.
/// The records handed out last until their table is next loaded.
class LocaleController
{
public:
    using Texts = std::map<std::string, std::string>;

    static LocaleController& instance();
    /// The previous language and the new one; raised even when they are the same.
    static inline Signal<Locale, Locale> localeChanged;

    /// Nothing when the asset is missing or unreadable, or has no records.
    static std::optional<Texts> GetLabelsDictionary(const AssetRef<TextAsset>& file);
    static std::optional<Texts> GetVariantNames(const AssetRef<TextAsset>& file);

    /// Takes the language that was stored, or else the device's.
    void InitLanguageFromDevice();
    /// Decides the language and loads the few labels that are shown before the bundles are open.
    void LoadInBuildLocalization();
    /// Sets and stores the language (`notSet` decides it), and loads its texts unless `isLoadedFromBundles`.
    void LoadBundlesLocalization(Locale setLocale);
    void LoadChapterText(int chapterNumber);
    /// Lets the lines of another chapter be said besides the loaded chapter's for as long as somebody asks for them
    /// (a scene of that chapter played on its own): its dialogs, bubbles and letters join the tables, the loaded
    /// chapter's staying as they are, so that a scene of the loaded chapter that is still up goes on saying its own.
    void AddChapterText(int chapterNumber);
    /// One who asked for another chapter's lines is done; once the last is, the loaded chapter's are read again alone.
    void DropAddedChapterText();
    void ChangeLanguage(Locale language);
    void DeleteLocaleFromSettingsStore();

    /// "ru", "en", "de", "es" or "fr".
    std::string GetCurrentLocale() const;
    NumberFormat GetNumbericFormat() const;

    /// With its macros expanded.
    std::string GetLabel(const std::string& tag);
    /// Whether a label has the tag, asked without the log's complaint of a missing tag.
    bool HasLabel(const std::string& tag);
    const BubbleLocale* GetGlobalBubble(const std::string& tag, bool showLogError = true);
    /// Among the global bubbles, then the chapter's, then the events'.
    const BubbleLocale* GetMissionBubbleLocale(const std::string& tag, bool showLogError = true);
    const DialogLocale* GetDialogLocale(const std::string& tag, int chapterNumber);
    const LetterLocale* GetLetterLocale(const std::string& tag, int chapterNumber);
    /// These two answer an unknown tag with the tag.
    std::string GetMissionName(const std::string& tag);
    std::string GetVariantName(const std::string& tag);
    const TooltipLocale* GetTooltip(const std::string& tag, bool showLogError = true);
    const AdvertisingLocale* GetAdvertising(const std::string& tag, bool showLogError = true);
    const EventLocale* GetEvent(const std::string& tag, bool showLogError = true);
    /// Empty when the category has no such record.
    std::string GetText(const std::string& tag, LocaleCategory category, int chapter = 0);

    /// Replaces every text "@tag@" under the object by its label.
    void InitAllLabels(const Ref<SceneObject>& window);

    Locale locale = Locale::en;
    int textChapterNumber = 0;
    /// How many have asked for another chapter's lines and are not yet done.
    int addedChapterTexts = 0;
    bool isLoadedFromBundles = false;
    /// At least the built-in ones.
    bool areLabelsLoaded = false;

private:
    using Records = std::map<std::string, TaggedText>;

    void LoadGlobalBubbles();
    void LoadLabels();
    void LoadVariantNames();
    void LoadTooltips();
    void LoadAdvertising();
    void LoadEvents();
    void LoadDialogs(int chapter);
    void LoadMissionBubbles(int chapter);
    void LoadLetters(int chapter);
    void LoadMissionNames(int chapter);

    Records globalBubbles;
    Records missionBubbles;
    Records eventBubbles;
    Records tooltip;
    Records advertising;
    Records events;
    std::map<std::string, LetterLocale> letters;
    Records dialogs;
    Records eventDialogs;
    Texts labels;
    Texts missionNames;
    Texts variantNames;
};
}
