/*
 * Counts matches per attribute for one kind of object and scores them with costs from XML tables.
 * The constructor looks up each cost once through GetScoreData, which prefers the level's table,
 * then the shared external one, then the built-in one. The other lookups go through IndexOf; an
 * unknown attribute is logged and counts as nothing.
 */
#include "debug/bot/ObjectMatchCounter.h"

#include "boot/loading/NavigationController.h"
#include "boot/resources/ResourcesManager.h"
#include "core/log/Logger.h"
#include "core/util/StringFunctions.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace game
{

namespace
{

constexpr const char* sharedScoringTable = "__main";

/// A table from beside the build's data, where testers put theirs, or from the build's resources.
/// Each is read once; one that is missing or broken has no root.
pugi::xml_node ScoringTable(const std::string& name, bool isExternal)
{
    // The documents have to outlive the call, since the returned nodes point into them; a std::map
    // does not move its entries when another table is added.
    static std::map<std::string, pugi::xml_document> roots;

    const std::string resource = "BotScoring/" + name;
    const std::string path = isExternal ? (Application::dataPath() / (resource + ".xml")).string() : resource;
    // The entry is made before reading, so a failed table is not tried again and a file changed
    // later has no effect.
    const auto [entry, isNew] = roots.try_emplace(path);
    if (isNew)
    {
        std::optional<std::string> text;
        if (isExternal)
            text = Files::Read(path);
        else if (const auto asset = ResourcesManager::instance()->LoadResource<TextAsset>(path))
            text = asset->text;
        if (text && !entry->second.load_buffer(text->data(), text->size()))
        {
            Logger::LogError("The bot's scoring table " + path + " is not well-formed");
            // A failed parse can leave part of a tree, which would otherwise be used as a table.
            entry->second.reset();
        }
    }
    return entry->second.document_element();
}

} // namespace

ObjectMatchCounter::ObjectMatchCounter(std::string counterKind, const std::vector<std::string>& attributes)
    : kind(std::move(counterKind))
{
    for (const std::string& attribute : attributes)
        tallies.push_back({attribute, 0, GetScoreData(kind, attribute)});
}

float ObjectMatchCounter::GetScoreData(const std::string& counterKind, const std::string& scoreKind)
{
    std::string level = NavigationController::targetLevelName();
    if (level.empty())
        level = std::to_string(NavigationController::lastLevel);

    for (const pugi::xml_node table :
         {ScoringTable(level, true), ScoringTable(sharedScoringTable, true), ScoringTable(sharedScoringTable, false)})
    {
        // In pugixml a null node or a missing child yields empty text, so an absent table needs no
        // check of its own.
        const std::string_view text = StringFunctions::Trim(table.child(counterKind.c_str()).child_value(scoreKind.c_str()));
        if (text.empty())
            continue;
        // The first number found wins: with 2.5 in the level's table and 4 in the shared one, the
        // cost is 2.5. Text that is no number is logged and the next table is tried.
        if (const auto cost = StringFunctions::ParseNumber<float>(text))
            return *cost;
        Logger::LogError(fmt::format("The bot's cost of {} in {} is no number: {}", scoreKind, counterKind, text));
    }
    return 0.0f;
}

std::size_t ObjectMatchCounter::IndexOf(const std::string& attribute) const
{
    const auto found = std::ranges::find(tallies, attribute, &Tally::attribute);
    if (found == tallies.end())
        Logger::LogError(fmt::format("Can't add {} in {}", attribute, kind));
    // When nothing is found this equals tallies.size(), which callers must test for before
    // indexing.
    return found - tallies.begin();
}

void ObjectMatchCounter::AddAttribute(const std::string& attribute, unsigned count)
{
    if (const std::size_t index = IndexOf(attribute); index < tallies.size())
        tallies[index].count += count;
}

unsigned ObjectMatchCounter::GetCount(const std::string& attribute) const
{
    const std::size_t index = IndexOf(attribute);
    return index < tallies.size() ? tallies[index].count : 0;
}

float ObjectMatchCounter::GetScoreOfAttribute(const std::string& attribute) const
{
    const std::size_t index = IndexOf(attribute);
    return index < tallies.size() ? tallies[index].score() : 0.0f;
}

float ObjectMatchCounter::GetScore() const
{
    float score = 0.0f;
    for (const Tally& tally : tallies)
        score += tally.score();
    return score;
}

} // namespace game
