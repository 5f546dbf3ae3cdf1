/*
 * Runs the book's page of missions: cards for active missions, a progress bar and, when due, an
 * advertisement card or an end-of-content card. Instantiate subscribes to mission events and fills
 * the page from MissionList; later events change it through coroutines. Completions and additions
 * meet in waitMissionsToCompleteCount: a new card holds back until the finished ones have left,
 * then takes its place from the count they leave. The page's coming and going run the base class's
 * card sequence beside a scaling of the bar and the end card. Card flights share one routine, Fly,
 * and differ only in their keys.
 */
#include "maphud/book/ViewMenuTasksController.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/loading/Controllers.h"
#include "boot/start/GameConfig.h"
#include "core/services/EventManager.h"
#include "engine/assets/Assets.h"
#include "engine/describe/Description.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"
#include "map/LocationMapController.h"
#include "maphud/book/MenuTasksController.h"
#include "maphud/book/ProgressBarTasksController.h"
#include "maphud/cards/MissionController.h"
#include "shop/Advertisements.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"
#include "state/records/MissionsSaveData.h"
#include "state/records/SaveData.h"
#include "story/MissionList.h"
#include "story/missions/MissionNode.h"
#include "ui/hints/Tooltip.h"
#include "ui/system/WindowManager.h"
#include "ui/widgets/Scrolling.h"

#include <numbers>

namespace game
{
namespace
{
constexpr float halfPi = std::numbers::pi_v<float> / 2.0f;

// Quick at first and slow at the end: halfway through the time, about 0.71 of the way is done.
float EaseOut(float u)
{
    return std::clamp(std::sin(u * halfPi), 0.0f, 1.0f);
}

// The reverse, slow at first: halfway through the time, only about 0.29 of the way is done.
float EaseIn(float u)
{
    return std::clamp(std::sin(u * halfPi - halfPi) + 1.0f, 0.0f, 1.0f);
}

/// One card's flight: three keys of place and of size, over two stretches.
struct CardKeys
{
    // Stretch k runs from key k to key k + 1 in durations[k] seconds.
    std::array<Vec2, 3> positions;
    std::array<float, 3> scales;
    std::array<float, 2> durations;
    // Applied to each stretch afresh, so the motion eases twice in one flight.
    float (*ease)(float);
    // Acts on the second stretch only, where alpha falls from 1 to 0.75.
    bool fades = false;
};

// Takes both arguments by value, since the coroutine outlives the temporaries its callers pass.
// The card is tested every frame because it may be destroyed in flight; the routine then still
// waits out its time, so whoever awaits it keeps the same timing.
Routine Fly(Ref<RectTransform> card, CardKeys keys)
{
    const auto group = card ? card->GetComponent<CanvasGroup>() : nullptr;
    for (int k = 0; k < 2; ++k)
        for (float t = 0.0f; t < keys.durations[k]; t += Time::Delta())
        {
            if (card)
            {
                const float u = t / keys.durations[k];
                const float e = keys.ease(u);
                const float scale = LerpUnclamped(keys.scales[k], keys.scales[k + 1], e);
                card->Owner().SetLocalScale(Vec3(scale, scale, 1.0f));
                card->SetAnchoredPosition(LerpUnclamped(keys.positions[k], keys.positions[k + 1], e));
                if (keys.fades && k == 1 && group)
                    group->alpha = 1.0f - 0.25f * std::sin(u * halfPi);
            }
            co_await NextFrame();
        }
    if (!card)
        co_return;
    // The last frame drawn has t below the duration, so the final keys are set exactly here. After
    // an appearance the card thus rests at precisely its place and at scale 1.
    card->Owner().SetLocalScale(Vec3(keys.scales[2], keys.scales[2], 1.0f));
    card->SetAnchoredPosition(keys.positions[2]);
}

// A percentage: 3 of 8 gives 37.5. A max below 1 gives 0 instead of a division by zero.
float Share(int stage, int max)
{
    return max >= 1 ? static_cast<float>(stage) / static_cast<float>(max) * 100.0f : 0.0f;
}
}

void ViewMenuTasksController::Describe(Description<ViewMenuTasksController>& d)
{
    d.Inherit<ViewMenuTaskBaseController>();
    d.Field("itemTaskPref", &ViewMenuTasksController::itemTaskPref);
    d.Field("noContentMessageCardPref", &ViewMenuTasksController::noContentMessageCardPref);
    d.Field("storyEndCardPref", &ViewMenuTasksController::storyEndCardPref);
    d.Field("advertisementCardPref", &ViewMenuTasksController::advertisementCardPref);
    d.Field("progressBarController", &ViewMenuTasksController::progressBarController);
    d.Field("progressBarGroup", &ViewMenuTasksController::progressBarGroup);
}

// The listeners were registered with this object's address, so they must go before it does.
// subscribed is set only where Instantiate registers them; a page that never got that far has
// nothing to remove.
void ViewMenuTasksController::OnDestroy()
{
    if (!subscribed)
        return;
    EventManager::RemoveListener("AddMission", this, &ViewMenuTasksController::OnAddMissionEvent);
    EventManager::RemoveListener("CompleteMission", this, &ViewMenuTasksController::OnCompleteMissionEvent);
    EventManager::RemoveListener("AddProgress", this, &ViewMenuTasksController::OnAddProgressEvent);
    EventManager::RemoveListenerArgs("AddStage", this, &ViewMenuTasksController::OnAddStageEvent);
    EventManager::RemoveListenerArgs("AddDay", this, &ViewMenuTasksController::OnAddDayEvent);
}

void ViewMenuTasksController::Instantiate()
{
    if (isInstantiate)
        return;
    if (content && parent)
    {
        SetProgress();
        isAppear = false;
        isHorizontal = true;
        if (!rectContent)
            rectContent = content->GetComponent<RectTransform>();
        if (!itemTaskPref)
            itemTaskPref = AssetBundlesManager::instance()->LoadResource<Template>("firstrun_ui", "TaskCard", false);
        // Two thirds of the canvas width, used by the flights as the distance to a point off to
        // the side: a canvas 1500 wide gives 1000.
        if (parent->parentCanvas)
            if (const auto canvasRect = parent->parentCanvas->GetComponent<RectTransform>())
                startCardPositionX = canvasRect->size().x / 1.5f;
        SetIsWait(false);
        // The listeners are in place before InitMissions runs, so an event raised during it
        // reaches this page. The names and handlers must match the removals in OnDestroy.
        EventManager::AddListener("AddMission", this, &ViewMenuTasksController::OnAddMissionEvent);
        EventManager::AddListener("CompleteMission", this, &ViewMenuTasksController::OnCompleteMissionEvent);
        EventManager::AddListener("AddProgress", this, &ViewMenuTasksController::OnAddProgressEvent);
        EventManager::AddListenerArgs("AddStage", this, &ViewMenuTasksController::OnAddStageEvent);
        EventManager::AddListenerArgs("AddDay", this, &ViewMenuTasksController::OnAddDayEvent);
        subscribed = true;
        if (cards.empty())
            InitMissions();
    }
    isInstantiate = true;
}

bool ViewMenuTasksController::isWait() const
{
    if (waitMissionComplete() || waitAddNewTask)
        return true;
    // The bar's growth holds the book up only during the change to a new day; at other times it
    // may be cut short.
    return parent && parent->changingToNewDay() && progressBarController && progressBarController->growing();
}

void ViewMenuTasksController::SetProgress()
{
    if (!progressBarController)
        return;
    const int max = MissionList::GetMaxStage();
    int played = MissionList::GetStage();
    // A completed task still recorded in the save is left out of the bar: at stage 4 of 10 it
    // shows 30, not 40. The test for a positive stage keeps the value from going below zero.
    if (played > 0 && GameState::saveData().missionsSaveData().idCompletedTask != -1)
        --played;
    progressBarController->SetProgress(Share(played, max));
}

// Makes the card at scale 0, unseen until its flight. It becomes a child of content at once but is
// not yet in cards or count; the caller adds it there.
Ref<MissionController> ViewMenuTasksController::MakeCard(const MissionNodePtr& mission)
{
    if (!itemTaskPref || !itemTaskPref->root || !content)
        return nullptr;
    const auto object = engine::Instantiate(itemTaskPref->root, content);
    object->SetLocalScale(Vec3(0.0f));
    const auto card = object->GetComponent<MissionController>();
    if (card)
        card->SetParameters(mission, parent ? parent->lua() : nullptr, parent, Controllers::locationMap(), scrollRect);
    return card;
}

void ViewMenuTasksController::InitMissions()
{
    for (const auto& mission : MissionList::GetAllActiveMission())
        if (const auto card = MakeCard(mission))
        {
            // AddItem places the card by the present count, so the increment comes after it: cards
            // 300 wide land at 0, 300, 600.
            AddItem(card->OwnerRef(), content, count, card->GetWidth(), -1);
            ++count;
        }
    const bool hadPending = GameState::saveData().missionsSaveData().idCompletedTask != -1;
    // A pending completion that passes the check ends the filling here: neither the end card nor
    // MissionList::InitMissions gets its turn.
    if (hadPending && GameState::CheckCompletedActiveMissions(false))
    {
        AddAdvertisementCardIfNeed(false);
        return;
    }
    if (MissionList::CheckEndContent())
    {
        // The handle is cleared when the routine ends, so a second call can't put up a second card
        // while the first is still waiting.
        if (!showingNoContentCoroutine)
            showingNoContentCoroutine = StartCoroutine(ShowNoContentMessageCard());
        AddAdvertisementCardIfNeed(true);
        return;
    }
    MissionList::InitMissions(false);
    AddAdvertisementCardIfNeed(false);
}

void ViewMenuTasksController::AddAdvertisementCardIfNeed(bool endContent)
{
    if (endContent)
        return;
    if (const auto book = WindowManager::instance()->tasksWindow.As<MenuTasksController>(); book && book->changingToNewDay())
        return;
    const auto& adverts = Controllers::advertisements;
    const auto* config = AdvertisementConfig::Get();
    if (!adverts || !config)
        return;
    // Runs before the three checks below, so that they judge the state it leaves.
    adverts->CheckAndResetDayCoins();
    if (!adverts->CanShowAdOnCurrentLevel() || !adverts->CheckAddCoins(config->addCoinsForAdvertisements) ||
        !adverts->CheckTimeForCoins(true))
        return;
    if (!advertisementCardPref)
        advertisementCardPref = AssetBundlesManager::instance()->LoadResource<Template>("ui", "AdvertisementCard", false);
    if (!advertisementCardPref)
        return;
    // AddCustomCard raises count itself, so no increment follows as it does in InitMissions.
    const auto card =
        AddCustomCard(advertisementCardPref, [this] { AddCoinAdvertisement(); }, MissionList::activeMissionsCount(), true);
    // Made after the book translated its labels: the card's own are translated here.
    if (card)
        LocaleController::instance().InitAllLabels(card);
    if (const auto button = card ? card->GetComponentInChildren<ButtonScroll>() : nullptr)
        buttonAdvertisement = button->GetComponent<RectTransform>();
    if (const auto amount = card ? card->Find("Amount") : nullptr)
        if (const auto text = amount->GetComponent<Text>())
            text->text = "+" + std::to_string(config->addCoinsForAdvertisements);
}

// The video's outcome comes later, through OnAdvertisementResult. If no video could be started, a
// tooltip at the card's button tells the player so.
void ViewMenuTasksController::AddCoinAdvertisement()
{
    const auto& adverts = Controllers::advertisements;
    const bool shown = adverts && adverts->ShowRewardedVideo([this](ShowBannerResult result) { OnAdvertisementResult(result); },
                                                             VideoType::AddFixCoins);
    if (!shown && buttonAdvertisement)
        if (const auto* tooltip = LocaleController::instance().GetTooltip("AdvertisementLoading", false))
            Tooltip::Show(buttonAdvertisement, tooltip->text, TooltipArrowDir::Down);
}

void ViewMenuTasksController::OnAdvertisementResult(ShowBannerResult result)
{
    // Read before the result is recorded, so the test for a skip below sees the value from before
    // this video.
    const int watched = GameState::GetIntGlobalVariable("LookRewardedFixCoinsCount");
    Advertisements::RecordFixCoins(result);
    if (result == ShowBannerResult::Finished)
    {
        // The chest pays the coins once the player has collected them.
        WindowManager::instance()->LaunchChestAdversiting();
        if (parent)
        {
            // The book goes without its close, which would have brought the map's sounds back.
            SoundManager::instance()->FadeInAudioObjects();
            parent->UnblockCamera();
            // Destroys the whole tree that holds the book, so the sounds and the camera have to be
            // released before this.
            engine::Destroy(parent->Owner().Root());
        }
    }
    else if (result == ShowBannerResult::Skip && watched == 1 && parent)
        parent->CloseByUser();
}

Routine ViewMenuTasksController::ShowNoContentMessageCard()
{
    // Noted before the wait, because afterwards there is no telling whether there was one.
    const bool waited = waitMissionComplete();
    co_await While([this] { return waitMissionComplete(); });
    // Once the last mission is done the book says that the story is told; before, that more of it is on its way.
    const auto& pref = MissionList::StoryIsOver() && storyEndCardPref ? storyEndCardPref : noContentMessageCardPref;
    if (pref && pref->root)
    {
        // Made under the page's own object, not under content, so it is never counted as a child
        // there, moved by RefreshCardPositions or flown with the cards.
        const auto card = engine::Instantiate(pref->root, OwnerRef());
        noContentMessageCardGroup = card->GetComponent<CanvasGroup>();
        LocaleController::instance().InitAllLabels(card);
    }
    // Only a card that was held back by a completing mission needs an appearance of its own; true
    // keeps the bar out of its fading and scaling.
    if (waited)
        co_await InternalAppearCards(true);
    showingNoContentCoroutine = nullptr;
}

// The index is multiplied by the card's own width, so the row closes up without gaps only when the
// cards are equally wide. A null entry keeps its slot empty.
void ViewMenuTasksController::RefreshCardPositions()
{
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (const auto& card = cards[i])
            card->SetAnchoredPosition({card->size().x * static_cast<float>(i), 0.0f});
}

void ViewMenuTasksController::OnAddStage(int previousStage, int stage)
{
    if (!progressBarController)
        return;
    // During the change to a new day the bar stands full at once, with no animation.
    if (parent && parent->changingToNewDay())
        return progressBarController->SetProgress(100.0f);
    const int max = MissionList::GetMaxStage();
    // The bar is first set to the old stage, so that it grows from there: going from 2 to 3 of 8,
    // it moves from 25 to 37.5.
    progressBarController->SetProgress(Share(previousStage, max));
    progressBarController->LaunchProgressAnimation(Share(stage, std::max(max, 1)), false);
}

void ViewMenuTasksController::OnAddDay(int previousStage, int stage)
{
    if (!progressBarController)
        return;
    // The second number serves as the whole: 7 and 8 start the bar at 87.5, and it then fills to
    // 100.
    progressBarController->SetProgress(Share(previousStage, stage));
    progressBarController->LaunchProgressAnimation(100.0f, false);
}

void ViewMenuTasksController::OnAddProgress(int missionId)
{
    if (!content)
        return;
    // Searches content's children and not cards, so a card still waiting in AddItemWithAnimation,
    // which is not yet in that list, is found too.
    for (const auto& child : content->Children())
        if (const auto card = child->GetComponent<MissionController>(); card && card->GetId(missionId))
            StartCoroutine(card->AddProgress(MissionController::progressTime));
}

void ViewMenuTasksController::OnCompleteMission(int missionId)
{
    if (!content)
        return;
    for (const auto& child : content->Children())
        if (const auto card = child->GetComponent<MissionController>(); card && card->GetId(missionId))
        {
            // Raised before the coroutine starts, so a mission added in the same frame already
            // sees the completion and waits for it. CompleteTaskWithAnimation lowers it again.
            ++waitMissionsToCompleteCount;
            StartCoroutine(CompleteTaskWithAnimation(child, content, MissionController::completeTime, false));
        }
}

void ViewMenuTasksController::OnAddMission(MissionNodePtr mission)
{
    if (parent && parent->changingToNewDay())
        return;
    const auto card = MakeCard(mission);
    if (!card)
        return;
    // Set here and not in the coroutine, so isWait holds from this moment until the new card has
    // landed.
    waitAddNewTask = true;
    StartCoroutine(AddItemWithAnimation(card->OwnerRef(), content, count, time, card->GetWidth()));
}

void ViewMenuTasksController::OnAddMissionEvent(const std::any& argument)
{
    // The pointer form of any_cast gives null on any other type, so an event with a different
    // payload is ignored without an exception. The two handlers below rely on the same.
    if (const auto* mission = std::any_cast<MissionNodePtr>(&argument))
        OnAddMission(*mission);
}

void ViewMenuTasksController::OnCompleteMissionEvent(const std::any& argument)
{
    if (const auto* id = std::any_cast<int>(&argument))
        OnCompleteMission(*id);
}

void ViewMenuTasksController::OnAddProgressEvent(const std::any& argument)
{
    if (const auto* id = std::any_cast<int>(&argument))
        OnAddProgress(*id);
}

void ViewMenuTasksController::OnAddStageEvent(const EventManager::EventArguments& arguments)
{
    // Needs two values that both hold exactly int; extra ones are ignored, and fewer drop the
    // event.
    if (arguments.size() >= 2)
        if (const auto *from = std::any_cast<int>(&arguments[0]), *to = std::any_cast<int>(&arguments[1]); from && to)
            OnAddStage(*from, *to);
}

void ViewMenuTasksController::OnAddDayEvent(const EventManager::EventArguments& arguments)
{
    if (arguments.size() >= 2)
        if (const auto *from = std::any_cast<int>(&arguments[0]), *to = std::any_cast<int>(&arguments[1]); from && to)
            OnAddDay(*from, *to);
}

Routine ViewMenuTasksController::AddItemWithAnimation(Ref<SceneObject> cloneItemTask, Ref<SceneObject> contentObject, int placed,
                                                      float duration, float width)
{
    const auto group = cloneItemTask->GetComponent<CanvasGroup>();
    const auto rect = cloneItemTask->GetComponent<RectTransform>();
    if (group)
        group->alpha = 0.0f;
    if (rect)
        rect->SetAnchoredPosition({width * static_cast<float>(placed), 0.0f});
    cloneItemTask->SetLocalScale(Vec3(0.0f));
    if (group)
        group->alpha = 1.0f;
    // A card made while the page is being built must not join the page's own fly-in of the cards it already has:
    // it waits a frame, so it flies once, on its own.
    co_await NextFrame();
    co_await Until([this] { return parent && parent->IsLoad(); });
    // Finished cards leave first, since each one that goes lowers count and frees a place.
    co_await Until([this] { return waitMissionsToCompleteCount < 1; });
    SoundManager::instance()->PlayUiTaskAppear();
    if (rect)
    {
        // Uses count as it is now, not placed from before the wait: with three cards of which one
        // has just left, the new one lands at twice the width. This must precede AppearCard, which
        // takes the current position as its landing place.
        rect->SetAnchoredPosition({width * static_cast<float>(count), 0.0f});
        cards.push_back(rect);
    }
    ++count;
    // The new card is already a child of content, so ChildCount includes it.
    SetSizeContent(contentObject, width * static_cast<float>(contentObject->ChildCount()));
    co_await AppearCard(rect);
    co_await Seconds(duration * 2.0f);
    waitAddNewTask = false;
}

Routine ViewMenuTasksController::CompleteTaskWithAnimation(Ref<SceneObject> cloneItemTask, Ref<SceneObject> contentObject,
                                                           float duration, bool /*isFirst*/)
{
    const auto card = cloneItemTask->GetComponent<MissionController>();
    // The card shows as completed at once, even while the book is still loading.
    if (card)
        card->SetType(MissionController::completedKind);
    co_await Until([this] { return parent && parent->IsLoad(); });
    // The interface stays locked from here through the card's animation, its departure and the
    // closing of the gap.
    if (parent)
        parent->LockInterface(contentObject);
    if (card)
        co_await card->Complete(duration);
    SoundManager::instance()->PlayUiTaskDisappear();
    co_await DisappearSecondCard(cloneItemTask->GetComponent<RectTransform>());
    // Only after the flight has ended, because this destroys the card.
    DeleteItem(cloneItemTask, contentObject);
    // As long as the neighbours' slide in DeleteItem, so the gap is closed before the counter lets
    // a new card in.
    co_await Seconds(0.2f);
    --waitMissionsToCompleteCount;
    if (parent)
        parent->StartCoroutine(parent->UnlockInterface(contentObject));
}

Routine ViewMenuTasksController::AppearCard(Ref<RectTransform> card)
{
    if (!card)
        return Routine::Done();
    // The current position is the landing place, so it must be set before the call. With a
    // distance of 1000, content 900 wide and a card 300 wide, the flight starts at x 1600, to the
    // right, stops 15 short of its place at scale 1.05, then settles.
    const Vec2 at = card->anchoredPosition();
    const float W = rectContent ? rectContent->size().x : 0.0f;
    const float w = card->size().x;
    return Fly(card, {{Vec2(startCardPositionX + W / 2.0f + w / 2.0f, -150.0f), at - Vec2(15.0f, 0.0f), at},
                      {0.0f, 1.05f, 1.0f},
                      {time * 1.5f, time},
                      EaseOut});
}

Routine ViewMenuTasksController::DisappearCard(Ref<RectTransform> card)
{
    if (!card)
        return Routine::Done();
    const Vec2 at = card->anchoredPosition();
    const float W = rectContent ? rectContent->size().x : 0.0f;
    const float w = card->size().x;
    // The card first leans 15 to the right, then leaves to the left while shrinking to nothing.
    // With the same widths as in AppearCard it ends at x -700 and stays there, which is why the
    // places need a refresh before the next appearance.
    return Fly(card, {{at, at + Vec2(15.0f, 0.0f), Vec2(W / 2.0f - startCardPositionX - w / 2.0f, -150.0f)},
                      {1.0f, 1.05f, 0.0f},
                      {time, time * 1.5f},
                      EaseIn});
}

Routine ViewMenuTasksController::DisappearSecondCard(Ref<RectTransform> card)
{
    if (!card)
        return Routine::Done();
    const Vec2 at = card->anchoredPosition();
    const float w = card->size().x;
    // A finished card hops up 15, then drops while it shrinks and fades: from (600, 0) with width
    // 300 it ends at (450, -800).
    return Fly(card, {{at, at + Vec2(0.0f, 15.0f), Vec2(at.x / 2.0f + w / 2.0f, at.y / 2.0f - 800.0f)},
                      {1.0f, 1.05f, 0.0f},
                      {time, time * 1.2f},
                      EaseOut,
                      true});
}

Routine ViewMenuTasksController::InternalAppearCards(bool ignoreProgressBar)
{
    if (!ignoreProgressBar && progressBarGroup)
        progressBarGroup->alpha = 1.0f;
    if (noContentMessageCardGroup)
        noContentMessageCardGroup->alpha = 0.0f;
    // Scale grows from half size past full to 1.1, then settles at 1. With time at 0.2 the two
    // stretches take 0.2 and 0.1 seconds.
    const std::array<float, 3> keys{0.5f, 1.1f, 1.0f};
    const std::array<float, 2> durations{time, time * 0.5f};
    const auto bar = progressBarGroup ? progressBarGroup->OwnerRef() : nullptr;
    const auto noContent = noContentMessageCardGroup ? noContentMessageCardGroup->OwnerRef() : nullptr;
    for (int k = 0; k < 2; ++k)
    {
        // Started once, beside the scaling. The handle is kept in cardsMotion so that
        // StopCardsMotion can stop the sequence.
        if (k == 0)
            cardsMotion = StartCoroutine(ViewMenuTaskBaseController::AppearCards());
        for (float t = 0.0f; t < durations[k]; t += Time::Delta())
        {
            const float u = t / durations[k];
            const float scale = LerpUnclamped(keys[k], keys[k + 1], EaseOut(u));
            if (k == 0)
            {
                if (!ignoreProgressBar && progressBarGroup)
                    progressBarGroup->alpha = u;
                if (noContentMessageCardGroup)
                    noContentMessageCardGroup->alpha = u;
            }
            if (!ignoreProgressBar && bar)
                bar->SetLocalScale(Vec3(scale));
            if (noContent)
                noContent->SetLocalScale(Vec3(scale));
            co_await NextFrame();
        }
    }
    if (noContentMessageCardGroup)
        noContentMessageCardGroup->alpha = 1.0f;
    if (progressBarGroup)
        progressBarGroup->alpha = 1.0f;
    // The cards usually take longer than the bar: with time at 0.2, three of them need 0.8
    // seconds. Waiting here makes the end of this routine cover both.
    co_await cardsMotion;
}

Routine ViewMenuTasksController::DisappearCards()
{
    if (progressBarController)
        progressBarController->DeactivateParticleSystem();
    // Swells to 1.1 first and then shrinks to nothing; the fading belongs to the second stretch
    // alone.
    const std::array<float, 3> keys{1.0f, 1.1f, 0.0f};
    const std::array<float, 2> durations{time, time * 0.5f};
    const auto bar = progressBarGroup ? progressBarGroup->OwnerRef() : nullptr;
    const auto noContent = noContentMessageCardGroup ? noContentMessageCardGroup->OwnerRef() : nullptr;
    for (int k = 0; k < 2; ++k)
    {
        // The call names the base class on purpose: a plain DisappearCards would be this same
        // override and start itself again.
        if (k == 0)
            cardsMotion = StartCoroutine(ViewMenuTaskBaseController::DisappearCards());
        for (float t = 0.0f; t < durations[k]; t += Time::Delta())
        {
            const float u = t / durations[k];
            const float scale = LerpUnclamped(keys[k], keys[k + 1], EaseOut(u));
            if (k == 1)
            {
                if (progressBarGroup)
                    progressBarGroup->alpha = 1.0f - u;
                if (noContentMessageCardGroup)
                    noContentMessageCardGroup->alpha = 1.0f - u;
            }
            if (bar)
                bar->SetLocalScale(Vec3(scale));
            if (noContent)
                noContent->SetLocalScale(Vec3(scale));
            co_await NextFrame();
        }
    }
    // The loop ends just short of zero alpha, so it is set outright.
    if (progressBarGroup)
        progressBarGroup->alpha = 0.0f;
    if (noContentMessageCardGroup)
        noContentMessageCardGroup->alpha = 0.0f;
    co_await cardsMotion;
    SetActive(false);
}

}

// An explicit instantiation, so Registered's members for this class are generated here even though
// nothing else in the file uses them.
template class engine::Registered<game::ViewMenuTasksController>;
