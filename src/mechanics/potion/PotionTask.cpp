/*
 * Turns the texts and weights of a recipe into concrete tasks, each a gem name and a count.
 * SplitGroups cuts a text of several groups into one recipe for each, and MakeTasks then reads the
 * words of a single group. Whatever the texts leave open is drawn when MakeTasks runs, so two
 * calls on one recipe can give different tasks.
 */
#include "mechanics/potion/PotionTask.h"

#include "board/generation/GenerationController.h"
#include "core/log/Logger.h"
#include "core/util/Records.h"
#include "core/util/StringFunctions.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"
#include "level/scene/SceneController.h"

#include <fmt/format.h>

namespace game
{
namespace
{
constexpr std::array<std::pair<int, int>, 4> countRanges{{{1, 3}, {3, 6}, {6, 9}, {9, 12}}};
constexpr int countForNonsense = 3;

std::vector<std::string> WordsOf(const std::string& text)
{
    // Trimming comes first so that the space after ";" in "r r r; r r r" makes no empty word.
    // Lower case lets "R" and "Random" work as "r" and "random".
    return StringFunctions::Split(StringFunctions::ToLower(StringFunctions::Trim(text)), ' ');
}

std::string RandomTask()
{
    const auto generation = SceneController::Generation();
    return (generation ? generation->GenerateColorAnyAvailable() : "Random") + "Gem";
}

std::string TaskOf(const std::string& word)
{
    if (word == "r")
        return RandomTask();
    if (std::string name = GenerationController::CorrectGemNameToCell(word); name.ends_with("Gem"))
        return name;
    Logger::LogError(fmt::format("A potion asks for the unknown colour \"{}\"", word));
    return "";
}
}

void PotionTask::Describe(Description<PotionTask>& d)
{
    d.Field("task", &PotionTask::task);
    d.Field("count", &PotionTask::count);
}

void PotionRecipe::Describe(Description<PotionRecipe>& d)
{
    d.Field("tasks", &PotionRecipe::tasks);
    d.Field("counts", &PotionRecipe::counts);
    d.Field("chanceQuantity", &PotionRecipe::chanceQuantity);
    d.Field("chanceTasks", &PotionRecipe::chanceTasks);
}

std::vector<PotionTask> PotionRecipe::MakeTasks() const
{
    const std::vector<std::string> colours = WordsOf(tasks);
    if (colours.at(0) == "random")
        return RandomTasks();

    std::vector<std::string> numbers = WordsOf(counts);
    if (numbers.size() < colours.size())
        Logger::LogError(fmt::format("A potion has too few counts (\"{}\") for its tasks (\"{}\")", counts, tasks));
    // Pads missing counts with random ones and cuts off surplus ones: for the tasks "r r r", the
    // counts "5" become 5 and two random counts.
    numbers.resize(colours.size(), "r");

    std::vector<PotionTask> made;
    made.reserve(colours.size());
    // Braces evaluate from left to right, so a random colour is drawn before its count. A count
    // that is no number, such as "x", becomes 3.
    for (std::size_t i = 0; i < colours.size(); ++i)
        made.push_back({TaskOf(colours[i]), numbers[i] == "r"
                                                ? RandomCount()
                                                : StringFunctions::ParseNumber<int>(numbers[i]).value_or(countForNonsense)});
    return made;
}

std::vector<PotionRecipe> PotionRecipe::SplitGroups() const
{
    const std::vector<std::string> taskGroups = StringFunctions::Split(tasks, ';');
    std::vector<std::string> countGroups = StringFunctions::Split(counts, ';');
    if (countGroups.size() < taskGroups.size())
        Logger::LogError(fmt::format("A hatch has too few groups of counts (\"{}\") for its potions (\"{}\")", counts, tasks));
    countGroups.resize(taskGroups.size(), PotionRecipe().counts);

    std::vector<PotionRecipe> recipes;
    recipes.reserve(taskGroups.size());
    for (std::size_t i = 0; i < taskGroups.size(); ++i)
        recipes.push_back({taskGroups[i], countGroups[i], chanceQuantity, chanceTasks});
    return recipes;
}

std::vector<PotionTask> PotionRecipe::RandomTasks() const
{
    std::vector<PotionTask> made(RandomNumOfTasks());
    for (PotionTask& task : made)
        task = {RandomTask(), RandomCount()};
    return made;
}

int PotionRecipe::RandomCount() const
{
    std::vector<IntFloat> entries;
    entries.reserve(countRanges.size());
    // Each of the four ranges gives a number before one is chosen by weight, so a single count
    // takes four draws from the play's generator before that choice.
    for (std::size_t i = 0; i < countRanges.size(); ++i)
        entries.push_back(
            {Random::Play().Range(countRanges[i].first, countRanges[i].second + 1), static_cast<float>(chanceQuantity[i])});
    return IntFloat::RandomAsProbability(entries);
}

int PotionRecipe::RandomNumOfTasks() const
{
    std::vector<IntFloat> entries;
    entries.reserve(chanceTasks.size());
    // The weight of a number sits one place below it: with the default weights, 3 tasks have 50 of
    // 100.
    for (auto number = static_cast<int>(chanceTasks.size()); number > 0; --number)
        entries.push_back({number, static_cast<float>(chanceTasks[number - 1])});
    return IntFloat::RandomAsProbability(entries);
}
}
