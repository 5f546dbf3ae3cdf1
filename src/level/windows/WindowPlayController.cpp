/*
 * Presents a level before it is played and starts it. Launch stores the level's type and number,
 * from which the goals, the difficulty, the title and the advert button follow; MainCoroutine then
 * saves the map, loads the level and hides the window. A rewarded video can add a booster and goes
 * on to the same start. The retry window takes its level from NavigationController and replaces
 * both ways out: it restarts through SceneController or goes back to the location.
 */
#include "level/windows/WindowPlayController.h"

#include "board/boosters/BoostersManager.h"
#include "board/files/PathController.h"
#include "board/gems/NameBase.h"
#include "board/goals/LimitationController.h"
#include "boot/loading/Controllers.h"
#include "boot/loading/NavigationController.h"
#include "core/tween/CommonOperations.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "level/hud/InterfaceController.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"
#include "level/windows/LevelWindows.h"
#include "locale/LocaleController.h"
#include "map/LocationMapController.h"
#include "state/PlayingData.h"

#include <fmt/format.h>

namespace game
{

void WindowManager::LaunchPlayWindow(LevelType levelType, int level)
{
    // A true answer means that the level cannot be offered yet, so the no-content window opens in
    // place of this one.
    if (TryDownloadRequiredBundlesIfNeed())
        LaunchNoContent();
    else
        Open<WindowPlayController>("WindowPlay", [=](auto& window) { window.Launch(levelType, level); });
}

void WindowManager::LaunchRetryMoves()
{
    Open<WindowRetryController>("WindowRetry");
}

void WindowPlayController::Describe(Description<WindowPlayController>& d)
{
    d.Inherit<WindowController>();
    d.Field("title", &WindowPlayController::title);
    d.Field("background", &WindowPlayController::background);
    d.Field("buttonAdvertisement", &WindowPlayController::buttonAdvertisement);
    d.Field("hardBackground", &WindowPlayController::hardBackground);
    d.Field("closeButtonPosition", &WindowPlayController::closeButtonPosition);
    d.Operation("FreeBoosterAdvertisement", &WindowPlayController::FreeBoosterAdvertisement);
}

void WindowPlayController::OnWake()
{
    WindowController::OnWake();
    SetBoosters();
}

void WindowPlayController::Launch(LevelType type, int number)
{
    // Type and number are stored first, because the advert check below and GetLevelDataForWindow
    // read them.
    levelType = type;
    level = number;
    HideAdvertisementButtonIfNeed();
    // The qualified name bypasses virtual dispatch. In a WindowRetryController a plain Launch()
    // would call its override, which calls this method again without end.
    WindowController::Launch();
}

void WindowPlayController::OnUpdate()
{
    if (!CanUpdate())
        return;
    // The button goes dead once all three boosters are chosen, since a video would then have none
    // left to give.
    if (buttonAdvertisement->Owner().ActiveSelf())
        buttonAdvertisement->interactable = !boostersFree().empty();
    CheckCloseInput();
}

LevelDataForWindow WindowPlayController::GetLevelDataForWindow() const
{
    return PlayingData::instance().GetLevelDataForWindow(levelType, level);
}

void WindowPlayController::SetHead()
{
    // The difficulty is filled in by SetTasks; until that has run it is Normal and the ordinary
    // title is used.
    const char* tag = levelDifficulty == LevelDifficulty::Hard ? "hardlevel" : "level";
    title->text = fmt::format("{} {}", LocaleController::instance().GetLabel(tag), level);
}

void WindowPlayController::SetTasks()
{
    const LevelDataForWindow data = GetLevelDataForWindow();
    levelDifficulty = data.levelDifficulty;
    SetWindowStyle(levelDifficulty);

    // A goal without a count is none, as in the level itself.
    const auto& [names, counts] = data.levelTargets;
    std::size_t shown = 0;
    // Stops at the first empty name or at the end of the shortest list: four names, three counts
    // and four slots show three goals, and the fourth slot is hidden below.
    for (; shown < std::min({names.size(), counts.size(), tasks.size()}) && !names[shown].empty(); ++shown)
    {
        const SceneObject& slot = tasks[shown]->Owner();
        const auto icon = slot.GetComponentInChildren<Image>();
        icon->sprite = NameBase::GetImage(PathController::GetNamebaseName(names[shown]));
        icon->SetEnabled(icon->sprite != nullptr);
        slot.GetComponentInChildren<Text>()->text = std::to_string(counts[shown]);
    }
    for (std::size_t slot = shown; slot < tasks.size(); ++slot)
        tasks[slot]->Owner().SetActive(false);
    // A single goal is moved to the anchor, as its place in the row would leave it off centre.
    if (shown == 1)
        tasks.front()->SetAnchoredPosition(Vec2(0.0f));
    startAreaScale = area->Owner().LocalScale();
}

void WindowPlayController::SetWindowStyle(LevelDifficulty difficulty)
{
    // The hard look is put on but never taken off here, so a window that has shown a hard level
    // keeps it.
    if (difficulty != LevelDifficulty::Hard)
        return;
    background->sprite = hardBackground;
    closeButton->GetComponent<RectTransform>()->SetAnchoredPosition(closeButtonPosition);
}

Routine WindowPlayController::AppearWindow()
{
    co_await CommonOperations::WaitCoroutines(
        {StartCoroutine(WindowController::AppearWindow()), StartCoroutine(AppearList()), StartCoroutine(AppearItems())});
}

Routine WindowPlayController::MainCoroutine()
{
    // The exchange lets the first call through and turns later ones away, so a second press cannot
    // load the level twice. The flag is not reset, and CloseCoroutineByUser reads it to refuse
    // closing from then on.
    if (isDestroyed || std::exchange(isEntering, true))
        co_return;
    BlockCamera();
    // Without a location map no level is loaded, and the window just disappears.
    if (const auto map = Controllers::locationMap())
    {
        map->SaveMap();
        NavigationController::lastDifficulty = levelDifficulty;
        co_await map->LoadLevel(levelType, level);
    }
    UnblockCamera();
    co_await DisappearCoroutine(false);
}

Routine WindowPlayController::CloseCoroutineByUser()
{
    const auto& map = Controllers::locationMap();
    // Closing does nothing while the level is being entered or the map is in training.
    return isEntering || (map && map->isTraining) ? Routine::Done() : WindowController::CloseCoroutineByUser();
}

std::vector<Boosters> WindowPlayController::boostersFree()
{
    std::vector free{Boosters::Booster1, Boosters::Booster2, Boosters::Booster3};
    // Drops the boosters that are already active, so what remains can still be given and switched
    // on.
    std::erase_if(free, [](Boosters booster) { return BoostersManager::instance().GetActive(booster); });
    return free;
}

void WindowPlayController::HideAdvertisementButtonIfNeed()
{
    const auto& adverts = Controllers::advertisements;
    const bool isOffered = levelType == LevelType::Narrative && adverts &&
                           adverts->CanOfferBooster(level, PlayingData::instance().currentLevelAttempts()) &&
                           adverts->CheckTimeForBooster();
    buttonAdvertisement->Owner().SetActive(isOffered);
    if (isOffered)
        return;
    // With the advert button gone, the play button moves to the middle; its height is kept.
    const auto play = mainButton->GetComponent<RectTransform>();
    play->SetAnchoredPosition({0.0f, play->anchoredPosition().y});
}

void WindowPlayController::FreeBoosterAdvertisement()
{
    // The lambda holds a bare this and relies on ShowVideo to drop the result once the window's
    // button no longer exists. The returned bool is not needed, as ShowVideo itself tells the
    // player when no video is ready.
    LevelWindows::ShowVideo(buttonAdvertisement->GetComponent<RectTransform>(), VideoType::AddBooster,
                            [this](ShowBannerResult result) { OnBoosterVideoEnded(result); });
}

void WindowPlayController::OnBoosterVideoEnded(ShowBannerResult result)
{
    if (result == ShowBannerResult::Failed)
        return;
    // The list is built anew, because the choice may have changed since the button was pressed. A
    // result that is neither Finished nor Failed gives no booster but still starts the level.
    if (const auto free = boostersFree(); result == ShowBannerResult::Finished && !free.empty())
    {
        Controllers::advertisements->LookRewardedBooster();
        const Boosters gift = free[Random::Play().Index(free.size())];
        // The booster is added first and then made active, so the gift is in use for the level
        // that starts next.
        BoostersManager::instance().AddBooster(gift, 1, true, true);
        BoostersManager::instance().SetActive(gift, true);
    }
    // The call is virtual: in the retry window it restarts the level instead of loading it from
    // the map.
    StartCoroutine(MainCoroutine());
}

void WindowRetryController::Launch()
{
    WindowPlayController::Launch(NavigationController::lastLevelType, NavigationController::lastLevel);
}

Routine WindowRetryController::MainCoroutine()
{
    if (isDestroyed)
        co_return;
    co_await DisappearCoroutine(false);
    SceneController::instance()->HandledRestart();
}

Routine WindowRetryController::CloseCoroutineByUser()
{
    if (isDestroyed)
        co_return;
    co_await DisappearCoroutine(false);
    const auto scene = SceneController::instance();
    // After two repeats with no moves left this is false; on the first try, or with moves still
    // left, it is true.
    const bool byPauseMenu = NavigationController::countLevelRepeats == 0 || scene->UIface->bar()->limit()->movesLeft > 0;
    scene->BackToLocation(false, byPauseMenu, false);
}

}

template class engine::Registered<game::WindowPlayController>;
template class engine::Registered<game::WindowRetryController>;
