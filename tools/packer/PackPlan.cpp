/*
 * Builds the entries of one pack, short of the page pixels, from a content folder. The constructor
 * does all the work, in an order that matters: the settings come first because they change entry
 * names, then the files, which fill the sprites and atlases, then the grouping of sprites, then
 * the page layout, which uses the sprites up, and last the atlas entries. Reading the settings and
 * adding each file run inside problems.Check, and their mistakes are thrown as exceptions. Entries
 * made from files pass through Claim, so that two sources cannot make the same one.
 */
#include "PackPlan.h"

#include "engine/base/Strings.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>

namespace packer
{
namespace
{
constexpr std::string_view settingsFile = "bundle.json";
constexpr std::string_view variantsSuffix = ".variants.json";
constexpr std::string_view areasFolder = "/areas/";
constexpr std::string_view figureSuffix = ".figure.json";

std::optional<SourceFile> FileBeside(const SourceFile& file, std::string_view suffix, const SourceFolder& folder)
{
    const std::string wanted = fmt::format("{}{}{}", file.folder(), file.stem(), suffix);
    // The binary search relies on folder.files being sorted by relative path.
    const auto found = std::ranges::lower_bound(folder.files, wanted, {}, &SourceFile::relative);
    return found != folder.files.end() && found->relative == wanted ? std::optional(*found) : std::nullopt;
}

/// One underscore before a name keeps it out of the pack. Two are part of the name, as in "BotScoring/__main".
bool HasPrivateName(const std::string& path)
{
    for (auto at = path.find("/_"); at != std::string::npos; at = path.find("/_", at + 1))
        if (path.compare(at, 3, "/__") != 0)
            return true;
    return false;
}

/// Notes, scripts and the recipes of sounds are for those who make the content.
bool IsForAuthors(const SourceFile& file, const SourceFolder& folder)
{
    const std::string suffix = file.suffix();
    // The slash put in front lets a name at the top of the folder be tested too. Whatever shares
    // its stem with an .ogg beside it is left out; the .ogg itself is exempt, or it would find
    // itself.
    return suffix == ".md" || suffix == ".py" || suffix == ".sh" || HasPrivateName("/" + file.relative) ||
           (suffix != ".ogg" && FileBeside(file, ".ogg", folder));
}
}

PackPlan::PackPlan(std::string name, const SourceFolder& folder, Entries generated, const SharedDefinitions& shared,
                   Problems& problems)
    : name(std::move(name)), entries(std::move(generated))
{
    // Generated entries get an origin as well, so that a file which would make the same entry is
    // refused by Claim.
    for (const auto& [entry, bytes] : entries)
        origins[entry] = "content/texts";
    std::string settingsPath;
    if (const auto settings = std::ranges::find(folder.files, settingsFile, &SourceFile::relative);
        settings != folder.files.end())
    {
        settingsPath = settings->path;
        problems.Check(settingsPath, [&] { ReadSettings(*settings); });
    }
    for (const SourceFile& file : folder.files)
        if (file.relative != settingsFile && !IsForAuthors(file, folder))
            problems.Check(file.path, [&] { AddFile(file, folder, shared); });

    // The parts of a figure are drawn one after another: the parts of each member of the cast ("hero_arm", "mentor_arm")
    // share a page where they fit, so that a figure draws in one call rather than in one for each page it touches.
    if (std::ranges::any_of(folder.files, [](const SourceFile& file) { return file.suffix() == figureSuffix; }))
        for (SpriteSource& sprite : sprites)
            sprite.group = sprite.name.substr(0, sprite.name.find('_'));
    // A member who wears drawings of its own beside those of its look ("wren_vest" beside "assistant_arm") has them
    // join the look's group, so that the whole figure still lies on one page.
    for (const auto& [group, joining] : pagesTogether)
        for (const std::string& member : joining)
        {
            // No stop at the first match: every sprite of the group has to move. A word that
            // matches none is reported.
            bool found = false;
            for (SpriteSource& sprite : sprites)
                if (sprite.group == member)
                {
                    sprite.group = group;
                    found = true;
                }
            if (!found)
                problems.Add(settingsPath,
                             fmt::format("\"pagesTogether\" names \"{}\", which begins no figure's part of the bundle", member));
        }
    for (const auto& [group, names] : pagesApart)
        for (const std::string& member : names)
        {
            // The whole name must match, which in the resources pack includes the folder. One
            // match is enough, since Claim keeps sprite names unique.
            const auto sprite = std::ranges::find(sprites, member, &SpriteSource::name);
            if (sprite == sprites.end())
            {
                problems.Add(settingsPath, fmt::format("\"pagesApart\" names \"{}\", which is no sprite of the bundle", member));
                continue;
            }
            sprite->pageApart = group;
        }

    // Must follow all grouping, because the layout reads the groups and takes the sprites away.
    DescribePages();
    for (const auto& [atlas, names] : atlases)
        entries[atlas + ".atlas.json"] = nlohmann::json::object({{"sprites", names}}).dump();
}

void PackPlan::ReadSettings(const SourceFile& file)
{
    // These keys are copied as integers into the bundle's record; a text in place of a number
    // throws.
    const std::set<std::string> conditions = {"minLevel",          "minMissionId",         "requiredLevel",
                                              "requiredMissionId", "deleteAfterMissionId", "gameEvent"};
    // The last two arguments make malformed JSON throw and allow comments in the file.
    const auto settings = nlohmann::json::parse(file.Read(), nullptr, true, true);
    for (const auto& [key, value] : settings.items())
    {
        if (key == "xmlPathPrefix")
            xmlPathPrefix = value;
        else if (key == "pagesApart")
            pagesApart = value.get<std::map<std::string, std::vector<std::string>>>();
        else if (key == "pagesTogether")
            pagesTogether = value.get<std::map<std::string, std::vector<std::string>>>();
        else if (conditions.contains(key))
            listMembers[key] = value.get<int>();
        else
            throw std::runtime_error(fmt::format("unknown key \"{}\"", key));
    }
}

void PackPlan::AddFile(const SourceFile& file, const SourceFolder& folder, const SharedDefinitions& shared)
{
    std::string suffix = file.suffix();
    if (suffix == variantsSuffix)
    {
        // A table of variants makes no entry of its own: it is read together with its drawing, so
        // without one it would go unnoticed.
        if (!FileBeside(file, ".svg", folder))
            throw std::runtime_error("there is no drawing of that name beside it");
        return;
    }
    if (suffix == ".svg")
    {
        const auto variants = FileBeside(file, variantsSuffix, folder);
        for (SpriteSource& sprite : ReadSprites(file, variants, shared))
            AddSprite(std::move(sprite), file, variants.has_value());
        return;
    }

    const std::string bytes = file.Read();
    // Areas and their tile sets are assets of their own, which the check loads; the levels' Tiled files are texts.
    const bool isTiled = suffix == ".tmx" || suffix == ".tsx";
    // The slash in front makes "areas/" at the top of the folder match as well.
    const bool isArea = isTiled && ("/" + file.folder()).find(areasFolder) != std::string::npos;
    // "a.tmx" and "a.tsx" in one folder both become "a.xml" here, and the second is then refused
    // by Claim.
    if (isTiled && !isArea)
        suffix = ".xml";
    // Parsed only so that malformed XML throws; the bytes go into the pack as they were read.
    if (suffix == ".xml" || isArea)
        ParseXml(bytes);
    // With the prefix "cfg/", "ui/a.xml" becomes "cfg/ui/a.xml". Without a prefix, and outside the
    // resources pack, it is just "a.xml", so such names must differ across all folders of the
    // bundle.
    const bool keepsPath = name == resourcesPack || (suffix == ".xml" && !xmlPathPrefix.empty());
    const std::string entry = (keepsPath ? xmlPathPrefix + file.folder() : "") + file.stem() + suffix;
    Claim(entry, file);
    entries[entry] = bytes;
}

void PackPlan::AddSprite(SpriteSource sprite, const SourceFile& file, bool isVariant)
{
    const bool keepsPath = name == resourcesPack;
    if (keepsPath)
        sprite.name = file.folder() + sprite.name;
    // Claimed before the sprite joins an atlas, so that a refused one leaves no name behind in
    // any.
    Claim(sprite.name + ".sprite.json", file);

    // A sprite belongs to the atlas of the pack, to one for each folder above it and, as a
    // variant, to one named after its drawing. In a pack "main", "ui/kit/box.svg" joins "main",
    // "kit" and "ui"; in the resources pack the folders count by path, as "ui/kit" and "ui".
    std::set<std::string> holders = {name};
    if (isVariant)
        holders.insert((keepsPath ? file.folder() : "") + file.stem());
    for (fs::path folder = fs::path(file.relative).parent_path(); !folder.empty(); folder = folder.parent_path())
        holders.insert(keepsPath ? folder : folder.filename());
    // Names in a pack are compared without case, so "Box" and "box" are one atlas.
    std::set<std::string> joined;
    for (const std::string& holder : holders)
    {
        const auto same =
            std::ranges::find(atlases, engine::ToLower(holder), [](const auto& atlas) { return engine::ToLower(atlas.first); });
        // Holders that differ only by case add the sprite once, and the atlas keeps the spelling
        // it was first made with.
        if (joined.insert(engine::ToLower(holder)).second)
            (same == atlases.end() ? atlases[holder] : same->second).push_back(sprite.name);
    }
    sprites.push_back(std::move(sprite));
}

void PackPlan::Claim(const std::string& entry, const SourceFile& file)
{
    // emplace leaves an earlier origin in place, so the message can name the source that came
    // first.
    if (const auto [first, isNew] = origins.emplace(entry, file.path); !isNew)
        throw std::runtime_error(fmt::format("\"{}\" is already made from {}", entry, first->second));
}

void PackPlan::DescribePages()
{
    for (Page& page : LayOutPages(std::move(sprites)))
    {
        // A page is added to the map at the end of each pass, so the size counts the pages before
        // it: "main_page0", then "main_page1".
        const std::string texture = fmt::format("{}_page{}", name, pages.size());
        entries[texture + ".texture.json"] = nlohmann::json::object({{"size", {page.width, page.height}}}).dump();
        for (const Placement& placed : page.placements)
        {
            const PixelRect rect = placed.Shown();
            const SpriteSource& sprite = placed.sprite;
            // AddOutlines and AddHulls parse this entry and add to it, so it has to be written
            // before they run.
            entries[sprite.name + ".sprite.json"] = nlohmann::json::object({{"texture", texture},
                                                                            {"rect", {rect.x, rect.y, rect.width, rect.height}},
                                                                            {"pivot", sprite.pivot},
                                                                            {"border", sprite.border},
                                                                            {"pixelsPerUnit", sprite.pixelsPerUnit}})
                                                        .dump();
        }
        // Moved last, as the loop above still reads the page's placements.
        pages[texture + ".png"] = std::move(page);
    }
}
}
