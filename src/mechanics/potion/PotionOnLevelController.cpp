/*
 * Collects the potions of a board and answers, from what they want at the moment, which gems are
 * useful and where a collected gem goes. TryCatch and Wants both ask GetPotionsWithCurrentTask,
 * which drops null and unavailable potions. TryCatch then sends the gem to the potion nearest to
 * done, while Wants just reports whether there is one.
 */
#include "mechanics/potion/PotionOnLevelController.h"

#include "board/field/BoardController.h"
#include "board/gems/GemController.h"
#include "core/util/StringFunctions.h"
#include "level/scene/SceneController.h"
#include "mechanics/potion/PotionController.h"

namespace game
{
void PotionOnLevelController::Init(const Ref<BoardController>& currentBoard, const Potions& inputPotions)
{
    if (!currentBoard)
        return;
    for (const auto& potion : currentBoard->gemsContainer()->GetComponentsInChildren<PotionController>())
    {
        // Another board may have a potion in the same place.
        const auto original = std::ranges::find_if(inputPotions, [&](const auto& other) {
            return other && !other->destroyed() && other->coordinates() == potion->coordinates() &&
                   other->board->Owner().SiblingIndex() == currentBoard->Owner().SiblingIndex();
        });
        // A potion without a matching original is still registered and keeps the tasks it was
        // built with.
        if (original != inputPotions.end())
            potion->CopyParametres(**original);
        AddPotion(potion);
    }
}

void PotionOnLevelController::AddPotion(const Ref<PotionController>& potion)
{
    if (potion && std::ranges::count(registered, potion) == 0)
        registered.push_back(potion);
}

PotionOnLevelController::Potions PotionOnLevelController::GetPotionsWithCurrentTask(const std::string& task) const
{
    Potions found;
    std::ranges::copy_if(registered, std::back_inserter(found),
                         [&](const auto& potion) { return potion && potion->available() && potion->taskName() == task; });
    return found;
}

std::vector<std::string> PotionOnLevelController::GetCurrentTasks() const
{
    std::vector<std::string> tasks;
    for (const auto& potion : registered)
        if (potion && potion->available())
            tasks.push_back(potion->taskName());
    return tasks;
}

std::vector<Ref<GemController>> PotionOnLevelController::GetTargetGemsForPotions() const
{
    std::vector<std::string> colours;
    // A task such as "RedGem" gives the colour "Red". Two potions that want the same colour put it
    // in the list twice.
    for (const std::string& task : GetCurrentTasks())
        colours.push_back(StringFunctions::ReplaceAll(task, "Gem", ""));
    return SceneController::instance()->GetListGemsWithTagColor("Gem", colours);
}

bool PotionOnLevelController::IsInPotionsElementsWithCount(const Potions& list)
{
    return std::ranges::any_of(list, [](const auto& potion) { return potion && potion->available() && potion->taskCount() > 0; });
}

Ref<PotionController> PotionOnLevelController::GetMaxAlmostCompletePotion(const Potions& list)
{
    // Pairs compare by tasks first, so a potion with 1 task and 5 gems to go beats one with 2
    // tasks and 1 gem. The list must hold no null, as the projection dereferences its entries.
    const auto nearest = std::ranges::min_element(
        list, {}, [](const auto& potion) { return std::pair(potion->restTasks(), potion->taskCount()); });
    return nearest != list.end() ? *nearest : nullptr;
}

bool PotionOnLevelController::TryCatch(GemController& gem)
{
    const auto wanting = GetPotionsWithCurrentTask(gem.namebaseName());
    if (wanting.empty())
        return false;
    gem.FlyInto(GetMaxAlmostCompletePotion(wanting).As<IFlyingGemTarget>(), "PotionEffects", "GemToPotion");
    return true;
}

bool PotionOnLevelController::Wants(const Ref<GemController>& gem) const
{
    // A potion whose count has reached zero doesn't make the gem wanted, even if its task name
    // still matches.
    return IsInPotionsElementsWithCount(GetPotionsWithCurrentTask(gem->namebaseName()));
}

}
