/*
 * Keeps the game's texts for one language in tables keyed by tag and answers lookups from them.
 * Built-in labels come first, then LoadBundlesLocalization fills the tables from bundles, among
 * them the texts of the current chapter; another chapter's texts can be added for a while and
 * dropped again. Most lookups load their table on demand if it is empty. The language must be
 * settled before loading, and ChangeLanguage reloads the tables before it tells its listeners.
 */
#include "locale/LocaleController.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/resources/ResourcesManager.h"
#include "core/log/Logger.h"
#include "core/xml/XmlScrptLoader.h"
#include "engine/base/EnumNames.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "locale/TextFunctions.h"
#include "state/GameState.h"
#include "story/MissionList.h"

#include <fmt/format.h>

namespace game
{
namespace
{
/// Both the preference and the save's variable.
constexpr const char* localeKey = "Locale";

// Languages without a translation fall back to English. The answer is never notSet, so the
// language is a real one after InitLanguageFromDevice.
Locale DeviceLocale()
{
    switch (Device::language())
    {
    case SystemLanguage::Russian:
        return Locale::ru;
    case SystemLanguage::German:
        return Locale::de;
    case SystemLanguage::Spanish:
        return Locale::es;
    case SystemLanguage::French:
        return Locale::fr;
    default:
        return Locale::en;
    }
}

AssetRef<TextAsset> LanguageFile(const std::string& name)
{
    return AssetBundlesManager::instance()->LoadResource<TextAsset>(Bundles::Data::Other::GetLocaleBundle(), name);
}

AssetRef<TextAsset> ChapterFile(std::string_view table, int chapter, bool showErrorMessage = true)
{
    // The table name and the chapter number form the file name: "Dialogs" and 3 give
    // "DialogsChapter3", while "MissionNames_" and 3 give "MissionNames_Chapter3".
    return AssetBundlesManager::instance()->LoadResource<TextAsset>(Bundles::Data::Chapters::GetChapterTextsBundleName(chapter),
                                                                    fmt::format("{}Chapter{}", table, chapter), showErrorMessage);
}

/// A missing or unreadable file leaves the table as it was.
template <class List, class Record>
void ReplaceTable(std::map<std::string, Record>& table, const AssetRef<TextAsset>& file, std::vector<Record> List::* records)
{
    // The file is parsed before the table is cleared, so a failed load costs no texts. Pointers
    // handed out by earlier lookups in this table end with the clear.
    const auto list = file ? XmlScrptLoader::LoadLocale<List>(file) : std::nullopt;
    if (!list)
        return;
    table.clear();
    // Records without a tag are skipped. When a tag occurs twice, the later record wins.
    for (const Record& record : *list.*records)
        if (record.tag)
            table[*record.tag] = record;
}

/// Adds the file's records to the table, leaving the ones it has already; a missing or unreadable file adds nothing.
template <class List, class Record>
void AddToTable(std::map<std::string, Record>& table, const AssetRef<TextAsset>& file, std::vector<Record> List::* records)
{
    const auto list = file ? XmlScrptLoader::LoadLocale<List>(file) : std::nullopt;
    if (!list)
        return;
    // Unlike the assignment in ReplaceTable, emplace lets the first record win, so texts of the
    // loaded chapter are not overwritten by those of an added one.
    for (const Record& record : *list.*records)
        if (record.tag)
            table.emplace(*record.tag, record);
}

// Turns a parsed list into a map from tag to text; the two member pointers say where the records
// and their texts lie. An empty list counts as no list, so the callers keep the texts they have.
template <class List, class Record>
std::optional<LocaleController::Texts> TextsOf(const std::optional<List>& list, std::vector<Record> List::* records,
                                               std::string Record::* text)
{
    if (!list || (*list.*records).empty())
        return std::nullopt;
    LocaleController::Texts texts;
    for (const Record& record : *list.*records)
        if (record.tag)
            texts[*record.tag] = record.*text;
    return texts;
}

// New texts overwrite those with the same tag, and tags missing from the new set keep their old
// text.
void MergeTexts(LocaleController::Texts& table, const std::optional<LocaleController::Texts>& texts)
{
    if (texts)
        for (const auto& [tag, text] : *texts)
            table[tag] = text;
}

// The pointer leads into the table itself. It outlives later insertions, as std::map does not move
// its entries, but not a reload that clears the table.
template <class Entry>
const Entry* FindTag(const std::map<std::string, Entry>& table, const std::string& tag, bool showLogError)
{
    if (const auto found = table.find(tag); found != table.end())
        return &found->second;
    if (showLogError)
        Logger::LogError("Не найден tag :" + tag);
    return nullptr;
}

// An unknown tag is logged and returned in place of its text, so a gap shows up on the screen as
// well.
std::string TextOrTag(const LocaleController::Texts& table, const std::string& tag)
{
    const std::string* text = FindTag(table, tag, true);
    return text ? *text : tag;
}

// Lets GetText pass on a failed lookup without a check of its own: null becomes an empty text.
std::string TextOrNothing(const TaggedText* record)
{
    return record ? record->text : "";
}
}

LocaleController& LocaleController::instance()
{
    static LocaleController controller;
    return controller;
}

std::optional<LocaleController::Texts> LocaleController::GetLabelsDictionary(const AssetRef<TextAsset>& file)
{
    return TextsOf(file ? XmlScrptLoader::LoadTextLabelData(file) : std::nullopt, &LabelDataLocale::labels, &LabelLocale::text);
}

std::optional<LocaleController::Texts> LocaleController::GetVariantNames(const AssetRef<TextAsset>& file)
{
    return TextsOf(file ? XmlScrptLoader::LoadVariantNames(file) : std::nullopt, &VariantNames::variantNames, &VariantName::text);
}

void LocaleController::InitLanguageFromDevice()
{
    const int stored = Preferences::GetInt(localeKey, -1);
    // The numbers 0 to 4 stand for languages: 2 gives de. A missing preference reads as -1, and 5
    // is notSet, so both lead to the device's language. Reordering the enum would change the
    // meaning of numbers already stored.
    locale = stored >= 0 && stored < static_cast<int>(Locale::notSet) ? static_cast<Locale>(stored) : DeviceLocale();
}

void LocaleController::LoadInBuildLocalization()
{
    InitLanguageFromDevice();
    // For Russian the path is "Data/Text/ru/ResourcesLabels".
    const std::string path = fmt::format("Data/Text/{}/ResourcesLabels", GetCurrentLocale());
    MergeTexts(labels, GetLabelsDictionary(ResourcesManager::instance()->LoadResource<TextAsset>(path)));
    // Set even when the file was missing, so the flag says that loading was tried, not that there
    // are labels.
    areLabelsLoaded = true;
}

void LocaleController::LoadBundlesLocalization(Locale setLocale)
{
    locale = setLocale;
    if (locale == Locale::notSet)
        InitLanguageFromDevice();
    // The tables are filled once. While the flag is set, a call with another language changes the
    // locale and the stored numbers but not the texts, which is why ChangeLanguage clears the flag
    // first.
    if (!isLoadedFromBundles)
    {
        LoadGlobalBubbles();
        LoadLabels();
        LoadVariantNames();
        LoadTooltips();
        LoadAdvertising();
        LoadEvents();
        ReplaceTable(eventBubbles, LanguageFile("EventBubbles"), &BubblesLocale::bubbles);
        ReplaceTable(eventDialogs, LanguageFile("EventDialogs"), &DialogsLocale::dialogs);
        // Without a current chapter, its texts are left for the lookups to load on demand.
        if (const int chapter = MissionList::GetChapter(); chapter > 0)
            LoadChapterText(chapter);
        isLoadedFromBundles = true;
    }
    Preferences::SetInt(localeKey, static_cast<int>(locale));
    GameState::SetIntGlobalVariable(localeKey, static_cast<int>(locale));
}

void LocaleController::LoadChapterText(int chapterNumber)
{
    LoadDialogs(chapterNumber);
    LoadMissionBubbles(chapterNumber);
    LoadLetters(chapterNumber);
    LoadMissionNames(chapterNumber);
    // AddChapterText compares against this number, and DropAddedChapterText reloads the chapter it
    // names.
    textChapterNumber = chapterNumber;
}

void LocaleController::AddChapterText(int chapterNumber)
{
    // Counted before the early return, so every call can be paired with one DropAddedChapterText,
    // even when the chapter is the one already loaded.
    ++addedChapterTexts;
    if (chapterNumber == textChapterNumber)
        return;
    AddToTable(dialogs, ChapterFile("Dialogs", chapterNumber), &DialogsLocale::dialogs);
    AddToTable(missionBubbles, ChapterFile("Bubbles", chapterNumber), &BubblesLocale::bubbles);
    AddToTable(letters, ChapterFile("Letters", chapterNumber, false), &LettersLocale::letters);
    LoadMissionNames(chapterNumber);
}

void LocaleController::DropAddedChapterText()
{
    // After two additions the first drop lowers the count to 1 and changes nothing; the second
    // reaches 0 and reloads. A drop without an addition is ignored, which keeps the count from
    // falling below zero.
    if (addedChapterTexts == 0 || --addedChapterTexts > 0)
        return;
    // ReplaceTable clears these tables, and the added records go with them. Mission names are not
    // reloaded, so the added ones remain.
    LoadDialogs(textChapterNumber);
    LoadMissionBubbles(textChapterNumber);
    LoadLetters(textChapterNumber);
}

void LocaleController::ChangeLanguage(Locale language)
{
    const Locale previous = locale;
    isLoadedFromBundles = false;
    LoadBundlesLocalization(language);
    GameState::SaveAsync();
    // Listeners are called once the new texts are in place, so they can read them at once. They
    // get locale rather than the argument, because notSet has been resolved to a real language by
    // then.
    localeChanged(previous, locale);
}

void LocaleController::DeleteLocaleFromSettingsStore()
{
    // Removes the preference but not the save's variable. As InitLanguageFromDevice reads the
    // preference, its next run falls back to the device's language.
    Preferences::DeleteKey(localeKey);
}

std::string LocaleController::GetCurrentLocale() const
{
    return EnumName(locale);
}

NumberFormat LocaleController::GetNumbericFormat() const
{
    // A Russian number has a comma for decimals and no-break spaces between groups, so it does not
    // split at a line's end; all other languages share the English form.
    return locale == Locale::ru ? NumberFormat{"ru-Ru", ",", "\u00a0"} : NumberFormat{"en-Us", ".", ","};
}

bool LocaleController::HasLabel(const std::string& tag)
{
    // Loads only while the table is empty. If the file cannot be loaded, the table stays empty and
    // the next lookup tries again.
    if (labels.empty())
        LoadLabels();
    return FindTag(labels, tag, false) != nullptr;
}

std::string LocaleController::GetLabel(const std::string& tag)
{
    if (labels.empty())
        LoadLabels();
    // A tag that no table knows is a fault of the game, not something for the player to read: it is logged, and shows nothing.
    const std::string* label = FindTag(labels, tag, true);
    return label ? Functions::Replace(*label) : "";
}

const BubbleLocale* LocaleController::GetGlobalBubble(const std::string& tag, bool showLogError)
{
    if (globalBubbles.empty())
        LoadGlobalBubbles();
    return FindTag(globalBubbles, tag, showLogError);
}

const BubbleLocale* LocaleController::GetMissionBubbleLocale(const std::string& tag, bool showLogError)
{
    // Global bubbles take precedence over a mission's. The miss is not logged here, since the tag
    // may still be found in the tables below.
    if (const BubbleLocale* global = GetGlobalBubble(tag, false))
        return global;
    if (missionBubbles.empty())
        LoadMissionBubbles(GameState::GetCurrentChapter());
    // A tag unknown to the chapter is looked for among the event bubbles, so one that is missing
    // everywhere is logged once.
    return FindTag(missionBubbles.contains(tag) ? missionBubbles : eventBubbles, tag, showLogError);
}

const DialogLocale* LocaleController::GetDialogLocale(const std::string& tag, int chapterNumber)
{
    // The chapter matters only while no dialogs are loaded; afterwards the search goes through
    // whatever chapter is in the table.
    if (dialogs.empty())
        LoadDialogs(chapterNumber);
    // FindTag is kept silent here, because the miss gets a message of its own below.
    const DialogLocale* line = FindTag(dialogs.contains(tag) ? dialogs : eventDialogs, tag, false);
    if (!line)
        Logger::LogError("Не найдена локализация для диалога " + tag);
    return line;
}

const LetterLocale* LocaleController::GetLetterLocale(const std::string& tag, int chapterNumber)
{
    // As with dialogs, the chapter number is ignored once letters are loaded.
    if (letters.empty())
        LoadLetters(chapterNumber);
    const LetterLocale* letter = FindTag(letters, tag, false);
    if (!letter)
        Logger::LogError("Не найдена локализация для письма с тэгом " + tag);
    return letter;
}

std::string LocaleController::GetMissionName(const std::string& tag)
{
    if (missionNames.empty())
        LoadMissionNames(GameState::GetCurrentChapter());
    return TextOrTag(missionNames, tag);
}

std::string LocaleController::GetVariantName(const std::string& tag)
{
    if (variantNames.empty())
        LoadVariantNames();
    // An empty tag is a valid case that gives an empty name, without the error that an unknown tag
    // logs.
    return tag.empty() ? "" : TextOrTag(variantNames, tag);
}

const TooltipLocale* LocaleController::GetTooltip(const std::string& tag, bool showLogError)
{
    if (tooltip.empty())
        LoadTooltips();
    return FindTag(tooltip, tag, showLogError);
}

const AdvertisingLocale* LocaleController::GetAdvertising(const std::string& tag, bool showLogError)
{
    if (advertising.empty())
        LoadAdvertising();
    return FindTag(advertising, tag, showLogError);
}

const EventLocale* LocaleController::GetEvent(const std::string& tag, bool showLogError)
{
    if (events.empty())
        LoadEvents();
    return FindTag(events, tag, showLogError);
}

std::string LocaleController::GetText(const std::string& tag, LocaleCategory category, int chapter)
{
    // The chapter is passed on for letters and dialogs alone. Labels give an empty text themselves
    // when the tag is unknown, so they need no TextOrNothing.
    switch (category)
    {
    case LocaleCategory::Advertising:
        return TextOrNothing(GetAdvertising(tag));
    case LocaleCategory::GlobalBubbles:
        return TextOrNothing(GetGlobalBubble(tag));
    case LocaleCategory::MissionBubbles:
        return TextOrNothing(GetMissionBubbleLocale(tag));
    case LocaleCategory::Tooltip:
        return TextOrNothing(GetTooltip(tag));
    case LocaleCategory::Letters:
        return TextOrNothing(GetLetterLocale(tag, chapter));
    case LocaleCategory::Dialogs:
        return TextOrNothing(GetDialogLocale(tag, chapter));
    case LocaleCategory::Events:
        return TextOrNothing(GetEvent(tag));
    case LocaleCategory::Label:
        return GetLabel(tag);
    }
    return "";
}

void LocaleController::InitAllLabels(const Ref<SceneObject>& window)
{
    constexpr const char* placeholderEnds = "@\n ";
    if (labels.empty())
        LoadLabels();
    for (const Ref<Text>& element : window->GetComponentsInChildren<Text>(true))
    {
        // Works on a copy, so an element that turns out not to be a placeholder keeps its text
        // unchanged.
        std::string tag = element->text;
        if (tag.find('@') == std::string::npos)
            continue;
        const std::size_t first = tag.find_first_not_of("\n "), last = tag.find_last_not_of("\n ");
        // Only a whole placeholder, "@tag" or "@tag@" between blanks and line feeds; "@" inside other words is text.
        const bool isPlaceholder = first != std::string::npos && (tag[first] == '@' || tag[last] == '@');
        // The tail is cut before the head: the inner erase is complete before the outer one's
        // argument is evaluated, so the position fits the shortened string. "@Play@" with a line
        // feed after it becomes "Play", and a lone "@" becomes empty.
        tag.erase(tag.find_last_not_of(placeholderEnds) + 1).erase(0, tag.find_first_not_of(placeholderEnds));
        // The lookup is silent and runs for any text with "@" in it. "me@home" is not found and,
        // beginning and ending with letters, stays as it is; an unknown "@Play" is cleared below,
        // while "@two words" is kept for the blank inside it.
        if (const std::string* label = FindTag(labels, tag, false))
            element->text = Functions::Replace(*label);
        else if (isPlaceholder && !tag.empty() && tag.find_first_of("\n ") == std::string::npos)
        {
            // An unknown placeholder would show its tag; it is logged and left blank instead.
            Logger::LogError("Не найден tag :" + tag);
            element->text.clear();
        }
    }
}

void LocaleController::LoadGlobalBubbles()
{
    ReplaceTable(globalBubbles, LanguageFile("Global"), &BubblesLocale::bubbles);
}

void LocaleController::LoadLabels()
{
    // Merged rather than replaced, so a built-in label stays available when the bundle has no text
    // for its tag.
    MergeTexts(labels, GetLabelsDictionary(LanguageFile("Labels")));
}

void LocaleController::LoadVariantNames()
{
    // The whole table is exchanged, but only when the file gave at least one record.
    if (auto names = GetVariantNames(LanguageFile("VariantNames")))
        variantNames = std::move(*names);
}

void LocaleController::LoadTooltips()
{
    ReplaceTable(tooltip, LanguageFile("Tooltip"), &TooltipsLocale::tooltips);
}

void LocaleController::LoadAdvertising()
{
    ReplaceTable(advertising, LanguageFile("Advertising"), &AdvertisingsLocale::advertising);
}

void LocaleController::LoadEvents()
{
    ReplaceTable(events, LanguageFile("Events"), &EventsLocale::events);
}

void LocaleController::LoadDialogs(int chapter)
{
    ReplaceTable(dialogs, ChapterFile("Dialogs", chapter), &DialogsLocale::dialogs);
}

void LocaleController::LoadMissionBubbles(int chapter)
{
    ReplaceTable(missionBubbles, ChapterFile("Bubbles", chapter), &BubblesLocale::bubbles);
}

void LocaleController::LoadLetters(int chapter)
{
    // No error message is asked for, so a chapter without a letters file passes quietly and the
    // table keeps its former letters.
    ReplaceTable(letters, ChapterFile("Letters", chapter, false), &LettersLocale::letters);
}

void LocaleController::LoadMissionNames(int chapter)
{
    // Names are merged, so those of chapters loaded earlier stay known; a tag that occurs again
    // takes the newer name.
    if (const auto file = ChapterFile("MissionNames_", chapter))
        MergeTexts(missionNames, TextsOf(XmlScrptLoader::LoadMissionNamesXml(file), &MissionNamesXml::missionNameLocales,
                                         &MissionNameLocale::name));
}
}
