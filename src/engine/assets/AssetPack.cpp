/*
 * Indexes an archive's files as named assets and loads each on first request. Kinds register their
 * loader under a file suffix; this must happen before a pack is constructed, as the constructor
 * sorts each file by the suffixes known then. Every asset becomes an entry, reached through keys
 * made of its name and suffix. A loaded asset is kept in its entry and shared until it is
 * released.
 */
#include "engine/assets/AssetPack.h"

#include "engine/assets/Archive.h"
#include "engine/assets/Assets.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/describe/Description.h"

#include <fmt/format.h>

namespace engine
{
namespace
{

std::map<std::string, AssetPack::Loader>& AssetLoaders()
{
    // Created on first use, because kinds register during static initialisation, whose order
    // across source files isn't fixed.
    static auto& loaders = *new std::map<std::string, AssetPack::Loader>;
    return loaders;
}

std::string EntryKey(std::string_view suffix, std::string_view assetName)
{
    // The suffix lets kinds share a name: "ui/Button" as a template has the key
    // "ui/button|.template.json".
    return ToLower(assetName).append("|").append(suffix);
}

std::string LastNameOf(const std::string& path)
{
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

/// ".template.json" gives ".templates.json".
std::string TableSuffix(std::string suffix)
{
    constexpr std::string_view json = ".json";
    return suffix.ends_with(json) ? suffix.insert(suffix.size() - json.size(), "s") : "";
}

}

template class AssetKind<TextAsset>;
template class AssetKind<SettingsAsset>;

AssetRef<TextAsset> TextAsset::Load(const AssetFile& file)
{
    auto asset = std::make_shared<TextAsset>();
    asset->text = file.bytes;
    return asset;
}

AssetRef<SettingsAsset> SettingsAsset::Load(const AssetFile& file)
{
    return ReadOfNamedClass<SettingsAsset>(file.Json());
}

void AssetPack::RegisterKind(const char* suffix, Loader loader)
{
    AssetLoaders()[suffix] = loader;
}

AssetPack::AssetPack(std::string name, std::shared_ptr<const Archive> archive)
    : name(std::move(name)), archive(std::move(archive))
{
    // The member, since the parameter of the same name has been moved from.
    for (const auto& path : this->archive->List())
        IndexFile(path);
}

void AssetPack::IndexFile(const std::string& path)
{
    for (const auto& [suffix, loader] : AssetLoaders())
    {
        // Every path ends with the empty suffix, so text would claim all files; it is the fallback
        // after the loop.
        if (suffix.empty())
            continue;
        if (path.ends_with(suffix))
            return Add({suffix, path.substr(0, path.size() - suffix.size()), path});
        if (const std::string table = TableSuffix(suffix); !table.empty() && path.ends_with(table))
            return IndexTable(path, suffix);
    }
    Add({TextAsset::suffix, std::filesystem::path(path).replace_extension().generic_string(), path});
}

void AssetPack::IndexTable(const std::string& path, const std::string& suffix)
{
    try
    {
        // A member "Knight" in "units/all.templates.json" becomes the asset "units/Knight"; the
        // table's own file name plays no part.
        const std::string folder = path.substr(0, path.rfind('/') + 1);
        for (const auto& [rowName, row] : Data::Parse(archive->Read(path), name + "/" + path).Members())
            Add({suffix, folder + rowName, path, row.Dump()});
    }
    catch (const ContentError& error)
    {
        // A damaged table costs only its own assets. The error is kept as well as logged, so that
        // Check can report it later.
        indexErrors.emplace_back(error.what());
        Console::Error(error.what());
    }
}

void AssetPack::Add(Entry entry)
{
    // The position the entry will have once it is pushed below.
    const std::size_t index = entries.size();
    // For the resources both keys are the full path, so a bare file name finds nothing in a
    // subfolder there.
    for (const auto& key : {entry.pathName, name == Assets::resources ? entry.pathName : LastNameOf(entry.pathName)})
    {
        // An existing key is left alone, so the first entry keeps the name. Getting its own index
        // back, as when both keys are equal, is no clash. Texts may clash silently: "one.xml" and
        // "one.txt" are both "one".
        const std::size_t holder = entryByKey.emplace(EntryKey(entry.suffix, key), index).first->second;
        if (holder != index && !entry.suffix.empty())
            indexErrors.push_back(
                fmt::format("{}/{}: the name \"{}\" is taken by {}", name, entry.file, key, entries[holder].file));
    }
    entries.push_back(std::move(entry));
}

AssetPack::Entry* AssetPack::FindEntry(std::string_view suffix, std::string_view assetName)
{
    auto found = entryByKey.find(EntryKey(suffix, assetName));
    // A text may be asked for with its extension, as level files are.
    if (found == entryByKey.end() && suffix.empty())
        found = entryByKey.find(EntryKey(suffix, std::filesystem::path(assetName).replace_extension().generic_string()));
    // The pointer stays valid, because entries are added only during construction.
    return found == entryByKey.end() ? nullptr : &entries[found->second];
}

AssetFile AssetPack::FileOf(const Entry& entry)
{
    // A table row is passed on as if it were a file of its own, so loaders needn't know about
    // tables; the label adds the row's name.
    if (entry.tableRow)
        return {*this, entry.file, fmt::format("{}/{} ({})", name, entry.file, LastNameOf(entry.pathName)), *entry.tableRow};
    return {*this, entry.file, name + "/" + entry.file, archive->Read(entry.file)};
}

AssetRef<Asset> AssetPack::LoadEntry(Entry& entry)
{
    if (entry.asset)
        return entry.asset;
    const AssetRef<Asset> asset = AssetLoaders().at(entry.suffix)(FileOf(entry));
    asset->name = LastNameOf(entry.pathName);
    if (const auto* loadedTemplate = dynamic_cast<const Template*>(asset.get()))
        loadedTemplate->NameRootIfUnnamed();
    // Stored only after loading has succeeded, so a damaged asset is tried again, and fails again,
    // at each request.
    return entry.asset = asset;
}

// A missing asset gives null in both modes; the mode decides only about a ContentError. Other
// exceptions pass through.
AssetRef<Asset> AssetPack::LoadAsset(std::string_view suffix, std::string_view assetName, OnDamage onDamage)
{
    Entry* entry = FindEntry(suffix, assetName);
    try
    {
        return entry ? LoadEntry(*entry) : nullptr;
    }
    catch (const ContentError& error)
    {
        if (onDamage == OnDamage::Throw)
            throw;
        Console::Error(error.what());
        return nullptr;
    }
}

std::vector<std::string> AssetPack::Names(std::string_view suffix, std::string_view folder) const
{
    // The closing slash keeps "ui" from matching "uimaps/one". An empty folder gives an empty
    // prefix, which matches everything.
    const std::string prefix = ToLower(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    std::vector<std::string> names;
    for (const Entry& entry : entries)
        if (entry.suffix == suffix && ToLower(entry.pathName).starts_with(prefix))
            names.push_back(entry.pathName);
    std::ranges::sort(names);
    return names;
}

std::optional<AssetFile> AssetPack::ReadFile(std::string_view suffix, std::string_view assetName)
{
    const Entry* entry = FindEntry(suffix, assetName);
    return entry ? std::optional(FileOf(*entry)) : std::nullopt;
}

// Carries on after each failure to collect them all. Texts aren't loaded, and what does load stays
// in its entry.
std::vector<std::string> AssetPack::Check()
{
    std::vector<std::string> errors = indexErrors;
    for (Entry& entry : entries)
    {
        try
        {
            if (!entry.suffix.empty())
                LoadEntry(entry);
        }
        catch (const ContentError& error)
        {
            errors.emplace_back(error.what());
        }
        catch (const std::exception& error)
        {
            // Exceptions of other types don't name the file, so it is added here.
            errors.push_back(fmt::format("{}/{}: {}", name, entry.file, error.what()));
        }
    }
    return errors;
}

// A count of 1 is the entry's own hold. An asset held by one later in the list is still counted as
// used when its turn comes, and goes only in a later call.
void AssetPack::ReleaseUnused()
{
    // Templates are held by Ref, which the count doesn't see; they are small, and stay.
    for (Entry& entry : entries)
        if (entry.asset.use_count() == 1 && !dynamic_cast<const Template*>(entry.asset.get()))
            entry.asset = nullptr;
}

}
