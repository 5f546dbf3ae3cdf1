/*
 * Plays a finished day's view from the chest's flight to the payment of its rewards. Launch picks
 * the rewards and starts LaunchCoroutine, which brings in the chest, the coins, the praise word
 * and the reward row in turn and lets a tap through last. OnUpdate passes that tap to Clicked,
 * which plays the collection, pays and destroys the view. FillBonus builds the row through Add
 * before anything animates it, so its items, plus signs and hearts index are ready for
 * StartAnimation and MoveBonusesToTarget.
 */
#include "board/boosters/Boosters.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/loading/Controllers.h"
#include "core/tween/CommonOperations.h"
#include "core/tween/MoveAnimationController.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Template.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/ending/CoinsFinishController.h"
#include "level/ending/GreatTextController.h"
#include "locale/LocaleController.h"
#include "map/LocationMapCanvasController.h"
#include "maphud/LocationMapInterfaceController.h"
#include "maphud/TopUIButonsController.h"
#include "maphud/book/MenuTasksController.h"
#include "maphud/days/FinishDayController.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"
#include "story/MissionList.h"
#include "ui/system/WindowManager.h"

#include <algorithm>
#include <numbers>

namespace game
{
namespace
{
constexpr float pi = std::numbers::pi_v<float>;
constexpr int collectedCoins = 5;
constexpr float fireworkSeconds = 0.78f;
/// How long a reward's disc takes to shrink away once the reward has left it, and the pluses to fade.
constexpr float emptiedSeconds = 0.3f;

/// "1 h 30 min": whole hours and the minutes left, each only when at least 1, spaced as the game's other durations
/// are (the chapter window's "2 Std." beside the day's "1 Std.").
std::string Duration(float hours)
{
    // Rounded to whole minutes before the split, so a value just short of an hour reads as one:
    // 0.999 is 59.94 minutes, becomes 60 and gives one hour and no minutes. 1.5 gives 90, so 1 and
    // 30; 0 gives an empty text.
    const int minutes = static_cast<int>(std::lround(hours * 60.0f));
    std::string text;
    if (minutes / 60 >= 1)
        text += std::to_string(minutes / 60) + " " + LocaleController::instance().GetLabel("h");
    if (minutes % 60 >= 1)
        text += (text.empty() ? "" : " ") + std::to_string(minutes % 60) + " " + LocaleController::instance().GetLabel("m");
    return text;
}

// Compares the kind alone: the same reward in another amount counts as already there.
bool HasKind(const std::vector<BonusItem>& items, Boosters kind)
{
    return std::ranges::any_of(items, [kind](const BonusItem& item) { return item.name == kind; });
}
}

// Appends one reward at the end of the row and widens the row to fit. A kind without a template is
// left out before the count rises, so it leaves no gap.
void FinishDayBottomUIController::Add(int number, float value)
{
    if (number < 0 || number >= static_cast<int>(bonusPrefs.size()) || !bonusPrefs[static_cast<std::size_t>(number)] ||
        !bonusPrefs[static_cast<std::size_t>(number)]->root)
        return;
    ++count;
    const float n = static_cast<float>(count);
    const float step = static_cast<float>(bonusWidth + 2 * plusWidthDistanse);
    // n items and n - 1 gaps of twice the plus distance: with 300 and 70, three items need 900 +
    // 280 = 1180, and they are placed 440 apart, at 0, 440 and 880.
    if (rect)
        rect->SetSizeDelta({static_cast<float>(bonusWidth) * n + 2.0f * static_cast<float>(plusWidthDistanse) * (n - 1.0f),
                            static_cast<float>(bonusWidth)});
    const auto item = engine::Instantiate(bonusPrefs[static_cast<std::size_t>(number)]->root, OwnerRef());
    if (const auto itemRect = item->GetComponent<RectTransform>())
        itemRect->SetAnchoredPosition({step * (n - 1.0f), 0.0f});
    const auto bonus = item->GetComponent<BonusController>();
    // Pushed even when null: the hearts index is counted in places of the row, so the list must
    // keep one entry per item.
    bonusControllers.push_back(bonus);
    if (bonus)
    {
        // One value serves as multiplier and as hours, whichever the template can show. The
        // fraction is cut for the multiplier, so 2.5 lights x2 as 2 does.
        const int whole = static_cast<int>(value);
        if (bonus->x2)
            bonus->x2->Owner().SetActive(whole == 2);
        if (bonus->x3)
            bonus->x3->Owner().SetActive(whole == 3);
        if (bonus->timeText)
            bonus->timeText->text = Duration(value);
    }
    if (count > 1 && plusWidthPref && plusWidthPref->root)
    {
        const auto plus = engine::Instantiate(plusWidthPref->root, OwnerRef());
        // With 300 and 70 the first plus goes to 440 - 70 = 370, the middle of the gap from 300 to
        // 440.
        if (const auto plusRect = plus->GetComponent<RectTransform>())
            plusRect->SetAnchoredPosition({step * (n - 1.0f) - static_cast<float>(plusWidthDistanse), 0.0f});
        if (const auto image = plus->GetComponent<Image>())
        {
            image->color.a = 0.0f;
            pluses.push_back(image);
        }
    }
    if (number == HeartsPrefsIndex)
        heartsBonusControllerIndex = count - 1;
}

Routine FinishDayBottomUIController::StartAnimation(float time)
{
    for (const auto& bonus : bonusControllers)
    {
        if (bonus && bonus->animator)
            bonus->animator->SetTrigger("Start");
        co_await Seconds(time);
    }
    for (const auto& plus : pluses)
        if (plus)
            StartCoroutine(CommonOperations::ChangeAlpha(plus, 0.0f, 1.0f, 0.5f));
}

Routine FinishDayBottomUIController::MoveBonusesToTarget(float duration)
{
    if (!BonusTarget)
        co_return;
    RoutineHandle last;
    for (std::size_t i = 0; i < bonusControllers.size(); ++i)
    {
        const auto& bonus = bonusControllers[i];
        if (!bonus || !bonus->icon)
            continue;
        const bool hearts = heartsBonusControllerIndex >= 0 && static_cast<int>(i) == heartsBonusControllerIndex && HeartsTarget;
        const auto& target = hearts ? HeartsTarget : BonusTarget;
        // The copy is a child of the target but is put at the icon's place, so the move to zero
        // below brings it to the target.
        const auto flying = engine::Instantiate(bonus->icon, target->OwnerRef());
        flying->SetPosition(bonus->icon->Position());
        bonus->icon->SetActive(false);
        // The disc that held the reward shrinks away as it leaves: no empty place stays behind in the row.
        StartCoroutine(CommonOperations::Scaling(bonus->OwnerRef(), 1.0f, 0.0f, emptiedSeconds, true));
        auto move = flying->GetOrAddComponent<MoveAnimationController>();
        move->middlePointDistance = 1000.0f;
        move->moveDuration = duration;
        last = move->StartCoroutine(move->MoveToPosition(Vec3(0.0f), true));
    }
    for (const auto& plus : pluses)
        if (plus)
            StartCoroutine(CommonOperations::ChangeAlpha(plus, plus->color.a, 0.0f, emptiedSeconds));
    // The flights share one duration and start in this call, so waiting for the last one started
    // covers them all.
    co_await last;
}

void FinishDayController::OnUpdate()
{
    if (isActive && Input::GetMouseButtonUp(MouseButton::Left))
        StartCoroutine(Clicked());
}

void FinishDayController::GreatTextMayStart()
{
    if (animator)
        animator->SetBool("GreatTextStart", true);
}

void FinishDayController::Launch(const Ref<LocationMapCanvasController>& canvas, int finishedDay)
{
    const std::string praise = "GreatText_" + LocaleController::instance().GetCurrentLocale();
    if (const auto word = AssetBundlesManager::instance()->LoadResource<Template>("firstrun_ui", praise, false);
        word && word->root && greatTextContainer)
    {
        const auto copy = engine::Instantiate(word->root, greatTextContainer);
        copy->SetAsFirstSibling();
        greatTextController = copy->GetComponent<GreatTextController>();
    }
    finishedDayNumber = finishedDay;
    LocaleController::instance().InitAllLabels(OwnerRef());
    if (const auto& top = Controllers::topUiButtonsController)
        coinTable = top->coinTable;
    // Needs finishedDayNumber, set above, and must come before LaunchCoroutine, which shows the
    // coin sum and the row made here.
    FillBonus();
    if (canvas)
        canvasLocationMap = canvas;
    isActive = false;
    Init();
    StartCoroutine(LaunchCoroutine());
}

void FinishDayController::FillBonus()
{
    // A copy: the day's own list stays as the content gives it.
    dayFinishParametrs = MissionList::GetAfterDayBonus(finishedDayNumber, 0);
    for (const auto& group : MissionList::GetRandomAfterDayBonus(finishedDayNumber, 0))
    {
        if (group.bonusItems.empty())
            continue;
        const int drawn = Random::Play().Range(0, static_cast<int>(group.bonusItems.size()));
        const BonusItem* chosen = nullptr;
        // Keeps the last item up to the drawn place whose kind the day does not hold yet. With A,
        // B, C and a draw of 2, a C already held gives way to B; if all three are held, the group
        // adds nothing.
        for (int i = 0; i <= drawn; ++i)
            if (!HasKind(dayFinishParametrs, group.bonusItems[static_cast<std::size_t>(i)].name))
                chosen = &group.bonusItems[static_cast<std::size_t>(i)];
        if (chosen)
            dayFinishParametrs.push_back(*chosen);
    }
    for (const auto& item : dayFinishParametrs)
    {
        if (item.name == Boosters::Coins)
            coins = static_cast<int>(item.value);
        else if (botomUI)
            botomUI->Add(static_cast<int>(item.name), item.value);
    }
}

// Reaches 1 once the chest has landed, 2 when the row is in and 3 at the tap.
void FinishDayController::AddStage()
{
    ++stage;
    if (animator)
        animator->SetInteger("Stage", stage);
}

Routine FinishDayController::LaunchCoroutine()
{
    if (canvasLocationMap)
    {
        canvasImage = canvasLocationMap->GetComponent<Image>();
        if (canvasImage)
            canvasImage->SetEnabled(true);
        canvasLocationMap->Launch(timeCollectCoin);
    }
    SoundManager::instance()->PlayUiDayFinish();
    co_await ChestAppear(timeChestFly);
    AddStage();
    if (coinsController)
        co_await coinsController->Appear(time, nullptr, std::to_string(coins));
    // The animator's clip sets the flag through GreatTextMayStart; with no animator the wait ends
    // at once.
    co_await Until([this] { return !animator || animator->GetBool("GreatTextStart"); });
    if (greatTextController)
        greatTextController->StartAppearByAnimation();
    co_await Seconds(time * 2.25f);
    if (botomUI)
        co_await botomUI->StartAnimation(time);
    co_await Seconds(time);
    AddStage();
    // Last, so that a tap during the opening does not collect a row still coming in.
    isActive = true;
}

Routine FinishDayController::ChestAppear(float duration)
{
    if (!chestFinishRect)
        co_return;
    chestFinishRect->Owner().SetActive(true);
    const auto book = WindowManager::instance()->tasksWindow.As<MenuTasksController>();
    // The layout's own place and size are the end of the flight, so they are read before the chest
    // is moved to its start.
    const Vec3 endPosition = chestFinishRect->Owner().Position();
    const Vec2 endSize = chestFinishRect->sizeDelta();
    // With the book closed the chest grows out of the screen's origin.
    Vec3 startPosition{0.0f, 0.0f, endPosition.z};
    Vec2 startSize{0.0f};
    if (book)
    {
        startPosition = Vec3(book->GetChestPosition(), endPosition.z);
        startSize = book->GetChestSizeDelta();
    }
    chestFinishRect->Owner().SetPosition(startPosition);
    chestFinishRect->SetSizeDelta(startSize);
    if (chestFinishImage)
        chestFinishImage->color = Color::White();
    if (book)
    {
        book->ChestHide();
        book->keepInterfaceHidden = true;
        book->Close(true);
    }
    // The view keeps only the counters that its rewards fly to; the buttons stay away until the new day is shown.
    HideInterface();
    // The path is a quarter of an ellipse round (end x, start y): at angle pi the chest is at the
    // start, x being end x - A, and at pi / 2 at the end, y being start y + B.
    const float A = endPosition.x - startPosition.x;
    const float B = endPosition.y - startPosition.y;
    const Vec2 centre{endPosition.x, startPosition.y};
    for (float t = 0.0f; t < duration; t += Time::Delta())
    {
        // Eased from 0 to 1, slow at both ends: 0 at the start, 0.5 at half the duration.
        const float c = (std::sin(pi * t / duration - pi / 2.0f) + 1.0f) / 2.0f;
        const float angle = pi - pi / 2.0f * c;
        chestFinishRect->SetSizeDelta(LerpUnclamped(startSize, endSize, c));
        chestFinishRect->Owner().SetPosition(
            {centre.x + std::cos(angle) * A, centre.y + std::sin(angle) * B, chestFinishRect->Owner().Position().z});
        co_await NextFrame();
    }
    // The loop stops short of the full duration, so the exact end is set here; a zero duration
    // comes here directly.
    chestFinishRect->Owner().SetPosition(endPosition);
    chestFinishRect->SetSizeDelta(endSize);
}

Routine FinishDayController::Clicked()
{
    // Cleared before the first wait, so a second tap cannot collect and pay again.
    isActive = false;
    AddStage();
    // Not awaited: the coins and the row's rewards fly at the same time, and the waits below time
    // the rest.
    if (coinsController)
        StartCoroutine(coinsController->StartCollect(timeCollectCoin, coinTable, collectedCoins, false));
    if (botomUI)
        StartCoroutine(botomUI->MoveBonusesToTarget(timeCollectCoin + time));
    soundCoroutine.Stop();
    co_await Seconds(timeCollectCoin);
    if (coins >= 1 && coinsController)
    {
        StartCoroutine(coinsController->Disappear(time));
        co_await Seconds(time);
    }
    co_await Seconds(timeCollectCoin);

    // The day's rewards and the end of its debt go into one save: a quit on either side loses nothing and pays nothing
    // twice. A view shown for its own sake (the testers' list), of a day that is not owed, pays as shown and leaves the
    // story's marks alone.
    const auto rewards = dayFinishParametrs.empty() ? MissionList::GetAfterDayBonus(finishedDayNumber, 0) : dayFinishParametrs;
    if (GameState::GetUnpaidDay() == finishedDayNumber)
        GameState::PayFinishedDay(finishedDayNumber, rewards);
    else
    {
        GameState::AddBonuses(rewards);
        GameState::SaveSync(true);
    }
    if (const auto& top = Controllers::topUiButtonsController)
        top->UpdateValues();
    if (canvasLocationMap)
        canvasLocationMap->Disappear(timeCollectCoin);
    co_await Seconds(timeCollectCoin);
    if (canvasImage)
        canvasImage->SetEnabled(false);
    shouldUnhideInterface = false;
    HideInterface();
    engine::Destroy(OwnerRef());
}

Routine FinishDayController::PlaySound()
{
    for (;;)
    {
        SoundManager::instance()->PlayUiDayFirework();
        co_await Seconds(fireworkSeconds);
    }
}

}
