/*
 * Turns source files in which each text stands in several languages into one XML table per table,
 * language and, for some, chapter. BuildTextTables hands each text element to a TableSet, which
 * checks it, finds its format by table name and appends one record per language to the documents
 * it keeps in memory. Write turns those documents into pack entries once the files are through. A
 * bad text is reported by itself, so the others still reach their tables.
 */
#include "TextTables.h"

#include "Drawings.h"

#include <algorithm>
#include <fmt/format.h>
#include <sstream>

namespace packer
{
namespace
{
// A text must have a translation for each of these, and any other element inside it is refused. A
// language added here is therefore demanded of every existing text.
constexpr const char* languages[] = {"en", "ru", "de", "es", "fr"};

// The file and pack are patterns that RootOf fills in. Dialogs of chapter 3 in "ru" go to
// DialogsChapter3.xml in the pack chapter3_ru, while Labels in "en" use the defaults and go to
// Labels.xml in the pack en.
struct TableFormat
{
    /// What a source file calls the table.
    std::string_view table;
    const char* root;
    const char* record;
    std::string_view file = "{table}.xml";
    std::string_view pack = "{language}";

    // Read from the pack pattern, so a new table with chapters has to use a pack name that starts
    // with "chapter".
    bool isPerChapter() const { return pack.starts_with("chapter"); }
};

constexpr std::string_view chapterPack = "chapter{chapter}_{language}";

constexpr TableFormat tableFormats[] = {
    {"Labels", "LabelData", "Label"},
    {"ResourcesLabels", "LabelData", "Label", "Data/Text/{language}/{table}.xml", "resources"},
    {"Global", "BubblesLocale", "BubbleLocale"},
    {"EventBubbles", "BubblesLocale", "BubbleLocale"},
    {"EventDialogs", "DialogsLocale", "DialogLocale"},
    {"Tooltip", "TooltipsLocale", "TooltipLocale"},
    {"Events", "EventsLocale", "EventLocale"},
    {"Advertising", "AdvertisingsLocale", "AdvertisingLocale"},
    {"VariantNames", "VariantNames", "Variant"},
    {"IntroHints", "Items", "Item"},
    {"MainLoadingHints", "Hints", "Hint"},
    {"Remarks", "Remarks", "Remark", "Assets/AssetBundleResources/Match3/Levels/Remarks/{language}/{table}.xml", "levels"},
    // The hints of the map's tutorials, in each language's own bundle.
    {"MapRemarks", "Remarks", "Remark", "Remarks.xml"},
    {"Dialogs", "DialogsLocale", "DialogLocale", "DialogsChapter{chapter}.xml", chapterPack},
    {"Bubbles", "BubblesLocale", "BubbleLocale", "BubblesChapter{chapter}.xml", chapterPack},
    {"Letters", "LettersLocale", "Letter", "LettersChapter{chapter}.xml", chapterPack},
    {"MissionNames", "MissionNames", "Mission", "MissionNames_Chapter{chapter}.xml", chapterPack},
};

const TableFormat& FormatOf(std::string_view table)
{
    const auto found = std::ranges::find(tableFormats, table, &TableFormat::table);
    if (found == std::end(tableFormats))
        throw std::runtime_error(fmt::format("there is no table \"{}\"", table));
    return *found;
}

class TableSet
{
public:
    TableSet()
    {
        // The game asks for every table of a language and of the first chapter, whether anything was written for it or not.
        for (const TableFormat& format : tableFormats)
            for (const char* language : languages)
                RootOf(format, language, format.isPerChapter() ? 1 : 0);
    }

    void AddText(pugi::xml_node text, const SourceFile& file)
    {
        // A text's own attribute wins over that of the element around it, so a whole file can set
        // its table or chapter once. If neither has it, the table is Labels and the chapter 0.
        const auto setting = [&](const char* name) {
            return text.attribute(name) ? text.attribute(name) : text.parent().attribute(name);
        };
        const TableFormat& format = FormatOf(setting("table").as_string("Labels"));
        const int chapter = setting("chapter").as_int();
        const std::string tag = text.attribute("tag").value();
        if (tag.empty())
            throw std::runtime_error("it has no tag");
        if (format.isPerChapter() != (chapter > 0))
            throw std::runtime_error(chapter > 0 ? "its table has no chapters" : "its table needs a chapter");
        // A tag has to be unique within its table and chapter: Dialogs/3/hello and Dialogs/4/hello
        // may both exist. The value is the file that used it first, for the message.
        if (const auto [first, isNew] = definedIn.emplace(fmt::format("{}/{}/{}", format.table, chapter, tag), file.relative);
            !isNew)
            throw std::runtime_error("the tag is already used in " + first->second);

        // Every language says the same things: a translation has what the others have, a letter's heading and
        // signature included, and nothing stands among them that is no language of the game.
        for (const pugi::xml_node child : text.children())
            if (child.type() == pugi::node_element && std::ranges::find_if(languages, [&](const char* language) {
                                                          return child.name() == std::string_view(language);
                                                      }) == std::end(languages))
                throw std::runtime_error(fmt::format("<{}> is no language of the game", child.name()));
        // Each language is held against each other one, so it does not matter which of them has
        // the extra attribute. If <de> has a heading and <fr> has none, the message says that <fr>
        // lacks it.
        for (const char* language : languages)
            for (const char* other : languages)
                for (const pugi::xml_attribute attribute : text.child(other).attributes())
                    if (!text.child(language).attribute(attribute.name()))
                        throw std::runtime_error(
                            fmt::format("<{}> lacks the {} that <{}> has", language, attribute.name(), other));
        for (const char* language : languages)
        {
            const pugi::xml_node translation = text.child(language);
            // An element that is there but has no text counts as missing too.
            if (translation.text().empty())
                throw std::runtime_error(fmt::format("<{}> is missing", language));
            // Text mixed with elements makes several child nodes, and AddRecord would take just
            // the first piece of text.
            if (translation.first_child() != translation.last_child())
                throw std::runtime_error(fmt::format("<{}> holds elements; write \"<\" as &lt;", language));
            AddRecord(RootOf(format, language, chapter), format, translation);
            // A built-in text goes into the resources pack in addition to its own table.
            if (setting("builtIn").as_bool())
                AddRecord(RootOf(FormatOf("ResourcesLabels"), language, 0), format, translation);
        }
    }

    std::map<std::string, Entries> Write() const
    {
        std::map<std::string, Entries> packs;
        for (const auto& [place, document] : documents)
        {
            std::ostringstream text;
            document.save(text);
            packs[place.first][place.second] = text.str();
        }
        return packs;
    }

private:
    static void AddRecord(pugi::xml_node root, const TableFormat& format, pugi::xml_node translation)
    {
        pugi::xml_node record = root.append_child(format.record);
        // The record gets the attributes of the text first, its tag among them, and then those of
        // the translation. The three left out only steer where the text goes; those set on the
        // root element are not copied either.
        for (const pugi::xml_node source : {translation.parent(), translation})
            for (const pugi::xml_attribute attribute : source.attributes())
                if (const std::string_view name = attribute.name(); name != "table" && name != "chapter" && name != "builtIn")
                    record.append_copy(attribute);
        record.text() = translation.text().get();
    }

    pugi::xml_node RootOf(const TableFormat& format, const char* language, int chapter)
    {
        const auto fill = [&](std::string_view pattern) {
            return fmt::format(fmt::runtime(pattern), fmt::arg("table", format.table), fmt::arg("language", language),
                               fmt::arg("chapter", chapter));
        };
        // Looking up a place creates its document. Map elements do not move, so nodes handed out
        // earlier stay valid as more documents are added.
        pugi::xml_document& document = documents[{fill(format.pack), fill(format.file)}];
        return document.first_child() ? document.first_child() : document.append_child(format.root);
    }

    /// By pack and file name.
    std::map<std::pair<std::string, std::string>, pugi::xml_document> documents;
    std::map<std::string, std::string> definedIn;
};
}

std::map<std::string, Entries> BuildTextTables(const std::vector<SourceFile>& files, Problems& problems)
{
    TableSet tables;
    for (const SourceFile& file : files)
    {
        if (file.suffix() != ".xml")
            continue;
        problems.Check(file.path, [&] {
            const auto document = ParseXml(file.Read());
            if (!document.child("texts"))
                throw std::runtime_error("the root element must be <texts>");
            // The inner check catches the failure of one text, so the rest of the file is still
            // read. The outer one covers what spoils the whole file, such as a wrong root element.
            for (const pugi::xml_node text : document.child("texts").children("text"))
                problems.Check(fmt::format("{}: text \"{}\"", file.path.native(), text.attribute("tag").value()),
                               [&] { tables.AddText(text, file); });
        });
    }
    return tables.Write();
}
}
