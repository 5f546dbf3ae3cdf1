/*
 * Checks cutscene content across packs and returns the findings as lines of text. CutsceneProblems
 * makes three passes: timelines held by directors in templates, then the remaining timelines, then
 * settings, where dialogs and character tables have rules of their own. The first pass must be
 * through every pack before the second begins, because the set it fills decides which timelines
 * the second one skips. Assets that fail to load with a ContentError come back as null and are
 * passed over.
 */
#include "Cutscenes.h"

#include "core/settings/Definitions.h"
#include "cutscenes/dialogs/Dialog.h"
#include "engine/assets/Assets.h"
#include "engine/base/Fault.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TrackNames.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <set>

namespace packer
{
namespace
{
/// An asset that does not load has been reported by the pack's own check.
template <class T>
engine::Loaded<T> LoadQuietly(engine::AssetPack& pack, const std::string& path)
{
    // Only ContentError is swallowed; any other exception ends the whole check.
    try
    {
        return pack.LoadOrThrow<T>(path);
    }
    catch (const engine::ContentError&)
    {
        return nullptr;
    }
}

void Collect(std::vector<std::string>& problems, std::vector<std::string> found)
{
    problems.insert(problems.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
}

std::string Trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    // Text of blanks alone gives an empty string, which CheckDialog takes as a free seat.
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

/// A dialog seats each character once, on one side or the other, and a line plays no more art than the dialog holds.
/// The name of an entry is what stands before its first "_".
void CheckDialog(const game::Dialog& dialog, const std::string& label, std::vector<std::string>& problems)
{
    // One map serves both sides, so a character on the left also clashes with itself on the right.
    // With "Mara_happy" first on the left and "Mara_sad" second on the right, the message names
    // entry 1 on the left and entry 2 on the right.
    std::map<std::string, std::string> seated;
    for (const auto& [side, entries] :
         {std::pair{"left", &dialog.leftCharactersPriority}, std::pair{"right", &dialog.rightCharactersPriority}})
        for (std::size_t seat = 0; seat < entries->size(); ++seat)
        {
            const std::string& entry = (*entries)[seat];
            if (Trimmed(entry).empty())
                continue;
            // The name is compared after FixPlayerToHero, so entries that it turns into the same
            // name count as one character. An entry without "_" is taken whole.
            const std::string name = game::Dialog::FixPlayerToHero(Trimmed(std::string_view(entry).substr(0, entry.find('_'))));
            const std::string where = fmt::format("entry {} on the {}", seat + 1, side);
            // The map keeps the first seat, so a third appearance is again reported against the
            // first.
            if (const auto [earlier, first] = seated.emplace(name, where); !first)
                problems.push_back(
                    fmt::format("{}: {} stands twice in the dialog, {} and {}", label, name, earlier->second, where));
        }
    for (std::size_t line = 0; line < dialog.says.size(); ++line)
        if (const auto& say = dialog.says[line]; say.artsAnimNames.size() > dialog.arts.size())
            problems.push_back(fmt::format("{}: line {} ({}) plays {} pieces of art, but the dialog holds {}", label, line + 1,
                                           say.textTag, say.artsAnimNames.size(), dialog.arts.size()));
}

/// A character's name is never cut at "_": dialogs read what follows as a pose and a face, and events as an id.
void CheckCharacterNames(const game::Definitions& definitions, const std::string& label, std::vector<std::string>& problems)
{
    for (const std::string& name : definitions.CharactersDefinition.Characters())
        if (name.find('_') != std::string::npos)
            problems.push_back(fmt::format("{}: the character \"{}\" has \"_\" in its name, which dialogs and events read "
                                           "as the start of a face or an id",
                                           label, name));
}

/// The rules of the story's dialogs and of its table of characters.
void CheckSettings(engine::AssetPack& pack, std::vector<std::string>& problems)
{
    using engine::SettingsAsset;
    for (const std::string& path : pack.Names(SettingsAsset::suffix))
    {
        const auto settings = LoadQuietly<SettingsAsset>(pack, path);
        if (!settings)
            continue;
        const std::string label = pack.ReadFile(SettingsAsset::suffix, path)->label;
        // Settings of other types have no rules here and pass without a word.
        if (const auto* dialog = dynamic_cast<const game::Dialog*>(settings.get()))
            CheckDialog(*dialog, label, problems);
        else if (const auto* definitions = dynamic_cast<const game::Definitions*>(settings.get()))
            CheckCharacterNames(*definitions, label, problems);
    }
}
}

std::vector<std::string> CutsceneProblems(const std::vector<std::string>& packNames)
{
    using namespace engine;
    std::vector<std::string> problems;
    // A timeline that a template's director holds may bind the objects of that template, and is checked there.
    std::set<const TimelineAsset*> held;
    // A template in one pack may hold a timeline of another, which is why this loop covers all
    // packs before any timeline is checked alone. A name without a pack yields an empty list.
    for (const std::string& name : packNames)
    {
        const auto pack = Assets::Pack(name);
        for (const std::string& path : pack ? pack->Names(Template::suffix) : std::vector<std::string>())
        {
            const auto root = LoadQuietly<SceneObject>(*pack, path);
            if (!root)
                continue;
            const std::string label = pack->ReadFile(Template::suffix, path)->label;
            // The set goes by address, so it relies on the same timeline being the same object
            // wherever it is loaded. When several directors hold one timeline, it is checked only
            // with the first of them.
            for (const auto& director : root->GetComponentsInChildren<PlayableDirector>(true))
                if (director->timeline && held.insert(director->timeline.get()).second)
                    Collect(problems, TrackNames::Check(*director->timeline, label, director.Get()));
        }
    }
    for (const std::string& name : packNames)
    {
        const auto pack = Assets::Pack(name);
        // Checked without a director, since no template's director was found to hold these.
        for (const std::string& path : pack ? pack->Names(TimelineAsset::suffix) : std::vector<std::string>())
            if (const auto timeline = LoadQuietly<TimelineAsset>(*pack, path); timeline && !held.contains(timeline.get()))
                Collect(problems, TrackNames::Check(*timeline, pack->ReadFile(TimelineAsset::suffix, path)->label));
    }
    for (const std::string& name : packNames)
        if (const auto pack = Assets::Pack(name))
            CheckSettings(*pack, problems);
    return problems;
}
}
