/*
 * Takes the content folder to finished packs in the data folder: scan, compare stamps, pack what
 * changed, load the result through the engine, add the derived files, and record that the build
 * passed. Run sets that order, and each step leans on the one before it through two shared
 * members: the scanned folders, and the JSON state that holds each pack's stamp, origins and list
 * record. Problems are collected rather than stopping the build, so their number decides whether
 * the later steps run and whether a pack keeps its stamp. The list record and the bundle file have
 * to change together.
 */
#include "Packer.h"

#include "Cutscenes.h"
#include "Hull.h"
#include "LevelFiles.h"
#include "Outline.h"
#include "Rasteriser.h"
#include "TextTables.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DerivedFiles.h"
#include "engine/assets/ZipArchive.h"
#include "engine/base/Console.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

#include <algorithm>
#include <fmt/format.h>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

namespace packer
{
namespace
{
/// Raise it when the same content is to give other output.
constexpr std::string_view outputRevision = "8";
const std::string sharedFolder = "_shared";
const std::string textsFolder = "texts";
const std::string levelsFolder = "levels";
const std::string bundleListFile = "bundles/BundlesAndroid.json";

void WriteOutput(const fs::path& file, std::string_view bytes)
{
    engine::Files::WriteAtomically(file, bytes, engine::Files::Durability::Lazy);
}

// The names are hashed along with the bytes, so renaming an entry changes the result even when its
// content stays the same.
std::string HashOfEntries(const Entries& entries)
{
    std::string hashes;
    for (const auto& [name, bytes] : entries)
        hashes += name + HashOf(bytes);
    return HashOf(hashes);
}

/// A bundle's version and hash come from what it holds.
void StampRecord(nlohmann::json& record, const Entries& entries)
{
    // Seven hexadecimal digits reach at most 268435455, which fits a 32-bit int. An eighth could
    // pass 2147483647 and make std::stoi throw.
    constexpr std::size_t digitsThatFitAnInt = 7;
    const std::string hash = HashOfEntries(entries);
    record["bundleVersion"] = std::stoi(hash.substr(0, digitsThatFitAnInt), nullptr, 16);
    record["hash"] = hash;
}

nlohmann::json ListRecordOf(const PackPlan& plan)
{
    constexpr int unused = -1;
    nlohmann::json record = {{"bundleName", plan.name},
                             {"path", plan.name},
                             {"minLevel", unused},
                             {"minMissionId", unused},
                             // The game cannot do without a bundle that states no condition.
                             {"requiredLevel", plan.listMembers.empty() ? 0 : unused},
                             {"requiredMissionId", unused},
                             {"deleteAfterMissionId", unused},
                             {"gameEvent", nullptr},
                             {"putInBuild", true}};
    StampRecord(record, plan.entries);
    // This comes after the defaults so that a member the plan sets replaces them. With no members
    // at all, requiredLevel stays 0 instead of -1.
    record.update(plan.listMembers);
    return record;
}
}

Packer::Packer(fs::path contentFolder, fs::path dataFolder, fs::path cacheFolder)
    : contentFolder(std::move(contentFolder)), dataFolder(std::move(dataFolder)), cacheFolder(std::move(cacheFolder))
{
}

void Packer::Run(Problems& problems)
{
    // The loader logs what does not load each time something asks for it (an area that fifty templates hold, say): the
    // build tells each of its errors once, as a problem of its file, and each warning once.
    engine::Console::SetPrintedFrom(engine::Console::Kind::Exception);
    // Painting threads log too, so the set of warnings needs a lock. It is held through the print,
    // and insert tells whether the text is new.
    std::mutex warned;
    std::set<std::string> warnings;
    const auto mainThread = std::this_thread::get_id();
    const auto logged = engine::Console::OnEntry().Subscribe([&](const engine::Console::Entry& entry) {
        // The packs' origins are read only where they are written: a painting thread's error goes to the content folder.
        if (entry.kind == engine::Console::Kind::Error)
            problems.Add(std::this_thread::get_id() == mainThread ? SourceOfError(entry.text) : contentFolder.string(),
                         entry.text);
        else if (const std::scoped_lock lock(warned);
                 entry.kind == engine::Console::Kind::Warning && warnings.insert(entry.text).second)
            fmt::print(stderr, "warning: {}\n", entry.text);
    });
    folders = ScanContent(contentFolder);

    // The packer holds the game's classes, so a new packer may judge the same templates differently.
    std::string inputs = StampOf("/proc/self/exe");
    for (const auto& [name, folder] : folders)
        inputs += name + folder.stamp;
    // This is worked out twice, before the work and after it, because the outputs are part of it.
    // A bundle that someone deletes or edits after a good build therefore makes the next run look
    // again.
    const auto stampOfAll = [&] {
        return HashOf(inputs + StampOf(dataFolder / "bundles") + StampOf(dataFolder / resourcesPack));
    };

    const fs::path stampFile = dataFolder / ".packer/passed";
    if (engine::Files::Read(stampFile) == stampOfAll())
        return;
    // Removed before anything is written, so that a run which breaks off halfway cannot pass for a
    // finished one.
    fs::remove(stampFile);

    const fs::path stateFile = dataFolder / ".packer/packs.json";
    // A missing or unreadable state parses to something that is no object. The state then stays
    // empty, and each pack is made anew.
    if (auto stored = nlohmann::json::parse(engine::Files::Read(stateFile).value_or(""), nullptr, false); stored.is_object())
        packs = std::move(stored);
    // While packs are being written, the old state no longer describes them. If the run ends
    // early, the next one finds no state and trusts none of the outputs.
    fs::remove(stateFile);
    PackChanged(problems);
    // Saved before the checks, so that a problem found in them does not cost the next run the
    // packs that are already made.
    WriteOutput(stateFile, packs.dump());
    WriteBundleList();

    Verify(problems);
    CheckLevelFiles(folders[levelsFolder], problems);
    // Derived files are made only from content that passed the checks, and after Verify has
    // pointed the engine at the data folder. They change bundles and their records, so the state
    // and the list are written a second time.
    if (problems.all().empty() && WriteDerived(problems))
    {
        WriteOutput(stateFile, packs.dump());
        WriteBundleList();
    }
    if (problems.all().empty())
        WriteOutput(stampFile, stampOfAll());
}

void Packer::PackChanged(Problems& problems)
{
    auto generated = BuildTextTables(folders[textsFolder].files, problems);
    SharedDefinitions shared;
    for (const SourceFile& file : folders[sharedFolder].files)
        if (file.suffix() == ".svg")
            problems.Check(file.path, [&] { shared.Add(file); });

    // Text tables may already have started a pack of the same name; try_emplace keeps their
    // entries, and the folder's own files join them in the plan. Names with a leading underscore,
    // such as the shared folder, give no pack.
    for (const auto& [name, folder] : folders)
        if (!name.empty() && !name.starts_with('_') && name != textsFolder)
            generated.try_emplace(name);

    // The state is rebuilt from nothing, so a pack whose source is gone drops out of it, and the
    // loop below deletes its output.
    const nlohmann::json before = std::exchange(packs, nlohmann::json::object());
    for (const auto& [name, state] : before.items())
        if (!generated.contains(name))
            fs::remove_all(OutputOf(name));

    std::vector<PackPlan> plans;
    for (auto& [name, entries] : generated)
    {
        // The shared folder's stamp goes into that of each pack, so one change there remakes them
        // all. The generated entries are hashed as well, since a text change does not touch the
        // pack's own folder.
        const std::string stamp = HashOf(
            fmt::format("{}{}{}{}", outputRevision, folders[name].stamp, folders[sharedFolder].stamp, HashOfEntries(entries)));
        // The check with contains has to come first: reading a missing key of a const JSON object
        // is undefined. A pack whose output was deleted is made again even if its stamp matches.
        if (before.contains(name) && before[name].value("stamp", "") == stamp && fs::exists(OutputOf(name)))
        {
            packs[name] = before[name];
            continue;
        }
        const std::size_t knownProblems = problems.all().size();
        plans.emplace_back(name, folders[name], std::move(entries), shared, problems);
        // Without a stamp, a pack with problems is made again and reports them again.
        if (problems.all().size() == knownProblems)
            packs[name]["stamp"] = stamp;
    }

    // These pointers lead into the plans, so they are gathered once the vector has stopped
    // growing; an earlier emplace_back could have moved the pages away.
    std::vector<const Page*> pages;
    for (const PackPlan& plan : plans)
        for (const auto& [entry, page] : plan.pages)
            pages.push_back(&page);
    const auto pngs = Rasteriser(cacheFolder).Paint(pages, problems);

    for (PackPlan& plan : plans)
    {
        for (const auto& [entry, page] : plan.pages)
        {
            plan.entries[entry] = pngs.at(page.key());
            // Painting runs after the stamps were given, so a page that failed has to take its
            // pack's stamp back here.
            if (plan.entries[entry].empty())
                packs[plan.name]["stamp"] = "";
            AddOutlines(page, plan.entries[entry], plan.entries);
            AddHulls(page, plan.entries[entry], plan.entries);
        }
        Write(plan);
    }
}

void Packer::Write(const PackPlan& plan)
{
    const fs::path output = OutputOf(plan.name);
    packs[plan.name]["origins"] = plan.origins;
    if (plan.name != resourcesPack)
    {
        WriteOutput(output, engine::ZipArchive::Compose(plan.entries));
        packs[plan.name]["record"] = ListRecordOf(plan);
        return;
    }
    // The resources pack is a folder of loose files, cleared first so that entries no longer in
    // the plan do not linger. It gets no record, which keeps it out of the bundle list and out of
    // WriteDerived.
    fs::remove_all(output);
    for (const auto& [entry, bytes] : plan.entries)
        WriteOutput(output / entry, bytes);
}

void Packer::WriteBundleList() const
{
    const auto versions = nlohmann::json::parse(engine::Files::Read(contentFolder / "versions.json").value_or("{}"));
    auto records = nlohmann::json::array();
    for (const auto& state : packs)
        if (state.contains("record"))
            records.push_back(state["record"]);
    const nlohmann::json list = {{"baseBundleVersion", versions.value("baseBundleVersion", 0)},
                                 {"currentBundleVersion", versions.value("currentBundleVersion", 0)},
                                 {"androidAssetBundles", records}};
    WriteOutput(dataFolder / bundleListFile, list.dump());
}

void Packer::Verify(Problems& problems) const
{
    engine::Application::SetDataPath(dataFolder);
    for (const auto& [name, state] : packs.items())
    {
        const auto pack = engine::Assets::Pack(name);
        if (!pack)
        {
            problems.Add(OutputOf(name), "cannot be opened; delete it to have it made again");
            continue;
        }
        for (const std::string& error : pack->Check())
            problems.Add(SourceOfError(error), error);
    }
    std::vector<std::string> names;
    for (const auto& [name, state] : packs.items())
        names.push_back(name);
    for (const std::string& error : CutsceneProblems(names))
        problems.Add(SourceOfError(error), error);
}

bool Packer::WriteDerived(Problems& problems)
{
    std::map<std::string, Entries> derived;
    // The right side is evaluated first, so when make throws, no empty entry is left behind for
    // that file.
    for (const auto& file : engine::DerivedFiles::All())
        problems.Check(file.pack + "/" + file.path, [&] { derived[file.pack][file.path] = file.make(); });

    bool written = false;
    for (const auto& [name, files] : derived)
    {
        // Content without that bundle, as in a test, has nothing to derive into.
        if (name == resourcesPack || !packs.contains(name) || !packs[name].contains("record"))
            continue;
        const fs::path output = OutputOf(name);
        const auto archive = engine::ZipArchive::OpenFile(output);
        Entries entries;
        for (const std::string& path : archive->List())
            entries[path] = archive->Read(path);
        // A bundle that already holds the same bytes is left alone, and its version stays as it
        // was. Entries besides the derived ones play no part in the comparison.
        if (std::ranges::all_of(files, [&](const auto& file) {
                const auto held = entries.find(file.first);
                return held != entries.end() && held->second == file.second;
            }))
            continue;
        for (const auto& [path, bytes] : files)
            entries[path] = bytes;
        WriteOutput(output, engine::ZipArchive::Compose(entries));
        StampRecord(packs[name]["record"], entries);
        written = true;
    }
    return written;
}

// For an error that begins "levels/a.png", the pack is "levels", and the entry sought is one with
// which "a.png" begins. Without a slash, a known pack or a matching entry, the content folder is
// named instead.
std::string Packer::SourceOfError(const std::string& error) const
{
    // The loader's messages begin with the pack and the file in it.
    const auto slash = error.find('/');
    const std::string pack = error.substr(0, slash);
    if (slash != std::string::npos && packs.contains(pack))
        for (const auto& [entry, origin] : packs[pack]["origins"].items())
            if (error.compare(slash + 1, entry.size(), entry) == 0)
                return origin;
    return contentFolder;
}

fs::path Packer::OutputOf(const std::string& pack) const
{
    return pack == resourcesPack ? dataFolder / resourcesPack : dataFolder / "bundles" / pack;
}
}
