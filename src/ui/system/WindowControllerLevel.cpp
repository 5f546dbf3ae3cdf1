/*
 * Fills a window with the running level's number, goals and boosters, and animates the goal area
 * and the booster items. SetTasks reads the goal names through LevelGoals, has SetTask draw a slot
 * for each and records the area's scale, which AppearList folds and opens again. SetBoosters
 * shrinks the items to nothing and AppearItems pops them up. The set-up therefore has to run
 * before the animations, which a reopened window skips.
 */
#include "board/boosters/BoosterButtonController.h"
#include "board/gems/NameBase.h"
#include "board/goals/CounterController.h"
#include "board/goals/ScoreController.h"
#include "core/tween/CommonOperations.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/hud/InterfaceController.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"
#include "locale/LocaleController.h"
#include "ui/system/WindowController.h"

namespace game
{
namespace
{
// Null when there is no SceneController, which SetTasks takes as having no goals.
Ref<ScoreController> LevelGoals()
{
    const auto& level = SceneController::instance();
    return level ? level->UIface->bar()->score() : nullptr;
}
}

void WindowController::SetHead()
{
    const auto article = Owner().Find("Head/Article");
    if (!article)
        return;
    // A scene called "Level12" gives "12"; a name without the prefix is shown whole.
    constexpr std::string_view scenePrefix = "Level";
    std::string number = Scenes::Active().Name();
    if (const auto at = number.find(scenePrefix); at != std::string::npos)
        number.erase(at, scenePrefix.size());
    article->GetComponent<Text>()->text = LocaleController::instance().GetLabel("level") + " " + number;
}

void WindowController::SetTasks()
{
    if (tasks.empty())
        return;
    const auto goals = LevelGoals();
    const std::vector<std::string> names = goals ? goals->GetObjects() : std::vector<std::string>();
    // Goals beyond the slots are left out, and slots beyond the goals are switched off. With two
    // slots and one goal, slot 0 is filled, slot 1 hidden, and slot 0 then moves onto its anchor.
    for (std::size_t slot = 0; slot < tasks.size(); ++slot)
        if (slot < names.size())
            SetTask(static_cast<int>(slot), names);
        else
            tasks[slot]->Owner().SetActive(false);
    if (names.size() == 1)
        tasks.front()->SetAnchoredPosition(Vec2(0.0f));
    if (area)
        startAreaScale = area->Owner().LocalScale();
}

// Needs a running level, and `num` within both `tasks` and `counters`, as in the call from
// SetTasks; at() throws otherwise.
void WindowController::SetTask(int num, const std::vector<std::string>& counters)
{
    const SceneObject& slot = tasks.at(num)->Owner();
    const auto icon = slot.GetComponentInChildren<Image>();
    icon->sprite = NameBase::GetImage(counters.at(num));
    icon->SetNativeSize();

    const auto counter = LevelGoals()->GetCounter(counters.at(num));
    const auto number = slot.Child(1);
    number->GetComponent<Text>()->text = std::to_string(counter->rest());
    number->SetActive(!counter->isDone());
    slot.Child(2)->SetActive(counter->isDone());
}

void WindowController::SetBoosters()
{
    const auto row = Owner().Find("BoosterArea/Boosters");
    boosters = row ? row->Children() : std::vector<Ref<SceneObject>>();
    // A window that comes back from hiding doesn't pop its items in again.
    if (!isReopen)
        for (const auto& item : boosters)
            item->SetLocalScale(Vec3(0.0f));
}

void WindowController::UpdateBoostersCount()
{
    for (const auto& item : boosters)
        if (const auto button = item ? item->GetComponentInChildren<BoosterButtonController>() : nullptr)
            button->UpdateStatus();
}

Routine WindowController::AppearList()
{
    if (isReopen || !area)
        co_return;
    // With a resting width of 1 and percentAreaScale at 0.4, the width runs 0.6, 1.05, 0.975, 1;
    // height and depth keep their resting values.
    const Vec3 rest = startAreaScale;
    const Vec3 folded = rest - Vec3(rest.x * percentAreaScale, 0, 0);
    area->Owner().SetLocalScale(folded);
    co_await CommonOperations::Scaling(area->OwnerRef(), {folded, rest + Vec3(0.05f, 0, 0), rest - Vec3(0.025f, 0, 0), rest},
                                       {0.25f, 0.125f, 0.125f}, true, false, 0.1f);
}

Routine WindowController::AppearItems()
{
    constexpr float firstDelay = 0.3f;
    constexpr float interval = 0.05f;
    if (isReopen)
        co_return;
    co_await Seconds(firstDelay);
    // Walks a copy, as `boosters` may be refilled while the loop waits. Each pop-up is started but
    // not awaited, so four items begin at about 0.3, 0.35, 0.4 and 0.45 seconds and overlap.
    for (const auto& item : std::vector(boosters))
    {
        StartCoroutine(AppearItem(item));
        co_await Seconds(interval);
    }
}

Routine WindowController::AppearItem(const Ref<SceneObject>& item)
{
    return CommonOperations::Scaling(item, {Vec3(0.0f), Vec3(1.2f), Vec3(0.95f), Vec3(1.0f)}, {0.2f, 0.2f, 0.2f}, true);
}

}
