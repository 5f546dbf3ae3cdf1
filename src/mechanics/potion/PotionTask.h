#pragma once

#include "core/Game.h"

#include <array>

namespace game
{
/// So many gems of one kind that a potion asks for.
struct PotionTask
{
    static void Describe(Description<PotionTask>& d);
    void Dicrease() { count = std::max(0, count - 1); }

    /// A gem's namebase name, as "RedGem". No gem matches an empty one.
    std::string task;
    int count = 0;
};

/// What a level says of a potion's tasks, some of which it may leave to chance.
struct PotionRecipe
{
    static void Describe(Description<PotionRecipe>& d);

    /// Draws whatever is random. There is always at least one task.
    std::vector<PotionTask> MakeTasks() const;
    /// A recipe for each of the groups that ";" separates in the texts.
    std::vector<PotionRecipe> SplitGroups() const;

    /// Colour words or "r", separated by spaces; "random" draws the whole list.
    std::string tasks = "r r r";
    /// A number or "r" for each task.
    std::string counts = "r r r";
    /// The weights of the four ranges of a random count, from the smallest.
    std::array<int, 4> chanceQuantity{30, 40, 20, 10};
    /// The weights of one, two and three tasks.
    std::array<int, 3> chanceTasks{20, 30, 50};

private:
    std::vector<PotionTask> RandomTasks() const;
    int RandomCount() const;
    int RandomNumOfTasks() const;
};
}
