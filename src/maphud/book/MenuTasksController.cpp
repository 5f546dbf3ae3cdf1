/*
 * Runs the task book on the map: it opens over a dimmed canvas, shows one page of cards at a time,
 * and hides or closes again. Launch resets the flags, picks the page, makes room for the play
 * button and starts the motion; AppearWindow ends by setting isAppear, which a closing waits for.
 * Closing and hiding share DisappearCoroutine, but a hide leaves the book alive to be launched
 * again. Routines passed to Track can be stopped together, so that a show and a hide can cut into
 * each other.
 */
#include "maphud/book/MenuTasksController.h"

#include "boot/loading/Controllers.h"
#include "core/tween/CommonOperations.h"
#include "engine/describe/Description.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "events/GameEventController.h"
#include "locale/LocaleController.h"
#include "map/LocationMapController.h"
#include "map/MouseCameraController.h"
#include "maphud/LocationMapInterfaceController.h"
#include "maphud/book/ProgressBarTasksController.h"
#include "maphud/book/ViewMenuTaskBaseController.h"
#include "maphud/cards/MissionController.h"
#include "services/social/FacebookAPIController.h"
#include "sound/SoundManager.h"
#include "story/LuaController.h"
#include "ui/system/CanvasForWindowController.h"
#include "ui/system/WindowManager.h"

#include <limits>
#include <numbers>

namespace game
{
namespace
{
constexpr float dimSeconds = 0.5f;
/// The least that the back button and the insets go below their place at the bottom edge, to wait out of sight.
constexpr Vec2 belowScreen{0.0f, -300.0f};
// Both ways pass through a point 25 above the resting place: the book rises past its place and
// settles, and on leaving it lifts a little before it drops.
constexpr Vec2 overshoot{0.0f, 25.0f};

/// The lowest and highest points, in the units of its canvas and from its pivot, of what an object draws.
std::pair<Vec2, Vec2> DrawnExtent(const RectTransform& rect)
{
    // The bounds start inside out, so the first corner sets both. If no image was found they stay
    // so, and the test after the loop falls back on half the rect's size to either side of the
    // pivot.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const auto& part : rect.Owner().GetComponentsInChildren<Image>())
    {
        const auto partRect = part->GetComponent<RectTransform>();
        if (!partRect)
            continue;
        for (const Vec3& corner : partRect->GetWorldCorners())
        {
            const Vec2 at(rect.Owner().InverseTransformPoint(corner));
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
    }
    if (low.x > high.x)
        return {-rect.size() * 0.5f, rect.size() * 0.5f};
    return {low, high};
}

/// Where a part of the book waits out of sight: low enough that nothing it draws shows over the bottom edge, the ribbon
/// that stands above the panel too.
Vec2 HiddenBelow(const Ref<RectTransform>& rect)
{
    if (!rect)
        return belowScreen;
    // The lower of the two wins: with a drawn top 450 above the pivot the part waits at -450, with
    // one of 200 it waits at -300.
    return {belowScreen.x, std::min(belowScreen.y, -DrawnExtent(*rect).second.y)};
}

bool IsMapReady()
{
    const auto& map = Controllers::locationMap();
    return map && map->isReady;
}

/// A book that closed while another window stood over the map could not bring the map's buttons back; they come back
/// once nothing is open, unless a story or the day's end holds the interface by then.
Routine RestoreMapButtonsWhenFree()
{
    // No window manager counts as nothing open. The map is fetched only after the wait, since it
    // may have changed or gone by then.
    co_await Until([] {
        const auto& windows = WindowManager::existing();
        return !windows || (!windows->IsOpened(true) && !windows->isThereHided());
    });
    const auto& map = Controllers::locationMap();
    if (!map || !map->isReady || (Controllers::lua && !Controllers::lua->isEnded()) ||
        LocationMapController::blockInterface != BlockInterface::Free)
        co_return;
    map->AppearTableInterface();
    co_await map->AppearButtonInterface(true, true);
}

float EaseOut(float t, float duration)
{
    // A quarter of a sine wave, fast at first and slow at the end: at half of the duration it
    // gives about 0.71. The clamp holds the result between 0 and 1.
    return std::clamp(std::sin(t / duration * std::numbers::pi_v<float> / 2.0f), 0.0f, 1.0f);
}
}

void MenuTasksController::Describe(Description<MenuTasksController>& d)
{
    d.Field("viewsList", &MenuTasksController::viewsList);
    d.Field("canvasImage", &MenuTasksController::canvasImage);
    d.Field("canvasGroup", &MenuTasksController::canvasGroup);
    d.Field("closeButton", &MenuTasksController::closeButton);
    d.Field("topClearance", &MenuTasksController::topClearance);
    d.Field("playButtonGap", &MenuTasksController::playButtonGap);
    d.Field("group", &MenuTasksController::group);
    d.Field("toggles", &MenuTasksController::toggles);
    d.Field("insetsObjects", &MenuTasksController::insetsObjects);
    d.Field("views", &MenuTasksController::views);
    d.Field("parentCanvas", &MenuTasksController::parentCanvas);
    d.Field("viewsRect", &MenuTasksController::viewsRect);
    d.Field("insetsRect", &MenuTasksController::insetsRect);
    d.Field("backButton", &MenuTasksController::backButton);
    d.Field("rectSmallChest", &MenuTasksController::rectSmallChest);
    d.Field("progressBarController", &MenuTasksController::progressBarController);
    d.Operation("CloseByUser", &MenuTasksController::CloseByUser);
    d.Operation("CloseClickAnyway", &MenuTasksController::CloseClickAnyway);
    d.Operation("ShowTasks", &MenuTasksController::ShowTasks);
    d.Operation("ShowMessages", &MenuTasksController::ShowMessages);
}

void MenuTasksController::OnWake()
{
    // The colour is remembered here, before a fade writes to the image, as the full dim that
    // AppearCanvas works towards.
    targetColor = canvasImage ? canvasImage->color : Color(0.0f, 0.0f, 0.0f, 0.4f);
    // The template place stays as it is; the start place is worked out from it again at each
    // launch and may stand higher.
    if (backButton)
        backButtonStartPosition = backButtonTemplatePosition = backButton->anchoredPosition();
    if (insetsRect)
        insetsRectStartPosition = insetsRectTemplatePosition = insetsRect->anchoredPosition();
    // The messages carry friends' lives, which only a social network that can connect brings.
    if (!FacebookAPIController::CanConnect())
    {
        // Cutting the list at this index is what turns the page away later, as Launch and
        // SwitchView both compare with the list's size.
        if (const auto messages = static_cast<std::size_t>(View::Messages); viewsList.size() > messages)
        {
            if (viewsList[messages])
                viewsList[messages]->Owner().SetActive(false);
            viewsList.resize(messages);
        }
        if (const auto tabs = Owner().Find("Insets/Tabs"))
            tabs->SetActive(false);
    }
}

void MenuTasksController::OnUpdate()
{
    const auto view = shownView();
    // A window over the book takes the key for itself.
    if (isAppear && view && view->appeared() && Input::GetKeyUp(KeyCode::Escape) &&
        !WindowManager::instance()->windows.isOpened())
        CloseByUser();
}

void MenuTasksController::OnDestroy()
{
    // The flag is still false when the object goes without a normal closing, for instance with its
    // scene; the queue's entry must not outlive the book.
    if (!isDeletedFromQueue)
        if (const auto& manager = WindowManager::existing())
            manager->RemoveTasksMenu(true);
}

std::string MenuTasksController::prefabName() const
{
    std::string name = Owner().Root()->Name();
    // The clone mark has 7 characters: "Tasks Book (Clone)" becomes "TasksBook".
    if (const auto clone = name.find("(Clone)"); clone != std::string::npos)
        name.erase(clone, 7);
    std::erase(name, ' ');
    return name;
}

Ref<ViewMenuTaskBaseController> MenuTasksController::shownView() const
{
    // Null for an index out of range as well as for an empty slot, so callers test the result.
    return currentView >= 0 && currentView < static_cast<int>(viewsList.size()) ? viewsList[static_cast<std::size_t>(currentView)]
                                                                                : nullptr;
}

void MenuTasksController::Init()
{
    // The flags are reset even when no map is ready; the rest of the set-up is then left out.
    isDestroyed = false;
    isAppear = false;
    isDisappear = false;
    if (!IsMapReady())
        return;
    SoundManager::instance()->FadeOutAudioObjects();
    if (!group)
        group = GetComponent<CanvasGroup>();
    if (!closeButton)
        if (const auto child = Owner().Find("BackButton"))
            closeButton = child->GetComponent<Button>();
    // A book shown again after a hide keeps the handler it was given at its launch.
    if (closeButton && !std::exchange(closeHandled, true))
        closeButton->onClick.Add(this, [this] { CloseByUser(); });
    // The map's own runner comes first, and the shared one stands in for it.
    runner = Controllers::locationMap()->GetComponent<LuaController>();
    if (!runner)
        runner = Controllers::lua;
    // Holds off CloseByUser and an unforced Close while the book is still coming in.
    blockInterface = true;
    mainCamera = Controllers::cameraController;
    CreateCanvas();
}

void MenuTasksController::CreateCanvas()
{
    if (const auto& root = Owner().Parent())
    {
        if (!canvasImage)
            canvasImage = root->GetComponent<Image>();
        if (const auto window = root->GetComponent<CanvasForWindowController>())
            window->Init();
    }
    if (parentCanvas && Controllers::mainCamera)
        parentCanvas->worldCamera = Controllers::mainCamera;
}

void MenuTasksController::Launch()
{
    Launch(View::Tasks, false);
}

void MenuTasksController::Launch(View view, bool changingToNewDay)
{
    // First of all, so that a hide still under way cannot go on to set isDestroyed or fade the
    // canvas after Init has reset the flags.
    StopMotion();
    Init();
    LocaleController::instance().InitAllLabels(Owner().Root());
    currentView = static_cast<int>(view);
    // A page that this book does not have (the messages, without a social network) opens on the tasks.
    if (currentView >= static_cast<int>(viewsList.size()))
        currentView = static_cast<int>(View::Tasks);
    isChangingToNewDay = changingToNewDay;
    AddToQueue(true);
    if (const auto shown = shownView())
        shown->Instantiate();
    WindowManager::instance()->RemoveFromHidedEntities(this);
    tabOn = currentView;
    ShowTabs();
    // Before HideInterface, which needs to know whether the play button stays, and before the
    // launch routine, whose slide reads the start places that this may raise.
    keepsPlayButton = PlaceClearOfPlayButton();
    HideInterface();
    BlockCamera();
    Track(StartCoroutine(LaunchCoroutine()));
}

RoutineHandle MenuTasksController::Track(RoutineHandle routine)
{
    // Finished handles are dropped at each call, so the list does not grow with every show and
    // hide.
    std::erase_if(motion, [](const RoutineHandle& started) { return !started.IsRunning(); });
    motion.push_back(routine);
    return routine;
}

void MenuTasksController::StopMotion()
{
    // The list is emptied before the handles are stopped. The cards' motion is not in it, so the
    // views are asked separately.
    for (const auto& started : std::exchange(motion, {}))
        started.Stop();
    for (const auto& view : viewsList)
        if (view)
            view->StopCardsMotion();
}

Routine MenuTasksController::LaunchCoroutine()
{
    if (group)
        group->alpha = 1.0f;
    currentAnimationCanvas = Track(StartCoroutine(AppearCanvas()));
    currentAnimationWindow = Track(StartCoroutine(AppearWindow()));
    // The window pauses for 0.2 seconds before its rise, which takes as long as this wait, so the
    // cards start about 0.2 seconds before the window reaches its highest point.
    co_await Seconds(time);
    if (const auto shown = shownView())
        Track(StartCoroutine(shown->AppearCards()));
    co_await Seconds(0.1f);
    SoundManager::instance()->PlayWindowOpenClose();
}

Routine MenuTasksController::AppearCanvas()
{
    if (!canvasImage)
        co_return;
    const Color start(targetColor.r, targetColor.g, targetColor.b, 0.0f);
    for (float t = 0.0f; t < dimSeconds;)
    {
        // The time is added before the colour is set, so the first frame already shows some dim,
        // and the minimum keeps a long last frame from passing the target.
        t += Time::Delta();
        canvasImage->color = Lerp(start, targetColor, std::min(t / dimSeconds, 1.0f));
        co_await NextFrame();
    }
    canvasImage->color = targetColor;
}

Routine MenuTasksController::AppearWindow()
{
    // Three places make two legs, and leg k goes from entry k to entry k + 1. Leg 0 runs from
    // hidden to the overshoot in the full time, and leg 1 settles back in half of it.
    const std::array<Vec2, 3> back{HiddenBelow(backButton), backButtonStartPosition + overshoot, backButtonStartPosition};
    const std::array<Vec2, 3> insets{HiddenBelow(insetsRect), insetsRectStartPosition + overshoot, insetsRectStartPosition};
    const std::array<float, 2> durations{time, time * 0.5f};
    const auto place = [&](int key, float e) {
        if (backButton)
            backButton->SetAnchoredPosition(Lerp(back[key], back[key + 1], e));
        if (insetsRect)
            insetsRect->SetAnchoredPosition(Lerp(insets[key], insets[key + 1], e));
    };
    // Puts both parts out of sight before the pause, or they would stand at their old place for
    // 0.2 seconds and then jump.
    place(0, 0.0f);
    co_await Seconds(0.2f);
    for (int k = 0; k < 2; ++k)
    {
        for (float t = 0.0f; t < durations[k]; t += Time::Delta())
        {
            place(k, EaseOut(t, durations[k]));
            co_await NextFrame();
        }
        // The canvas takes touches once the rise is over, while the book is still settling.
        if (k == 0)
        {
            if (group)
                group->alpha = 1.0f;
            if (canvasGroup)
                canvasGroup->blocksRaycasts = true;
        }
    }
    // The map's counters and buttons finish first, so a closing, which waits for isAppear, does
    // not send them back halfway through.
    co_await tableInterfaceCoroutine;
    co_await buttonInterfaceCoroutine;
    isAppear = true;
    SetBlocked(false);
}

void MenuTasksController::HideInterface()
{
    if (!IsMapReady())
        return;
    const auto& map = Controllers::locationMap();
    // The counters stay in view over the book while the map's buttons leave; the play button
    // leaves with them only if the book found no place clear of it.
    tableInterfaceCoroutine = map->SetAppearance(true, true, true, true, GameEventController::IsRunningEventCurrency(), 0.2f);
    buttonInterfaceCoroutine = map->StartCoroutine(map->DisappearButtonInterface(true, !keepsPlayButton));
}

// Tells whether the play button can stay in view with the book open, and raises the book's start
// places where that is needed. False also when there is no active play button or no rect to
// measure against.
bool MenuTasksController::PlaceClearOfPlayButton()
{
    // From the templates again, or each launch would add its rise to that of the one before.
    insetsRectStartPosition = insetsRectTemplatePosition;
    backButtonStartPosition = backButtonTemplatePosition;
    const auto& map = Controllers::locationMap();
    const auto play = map ? map->playButton : nullptr;
    const auto bookCanvas = Owner().Parent() ? Owner().Parent()->GetComponent<RectTransform>() : nullptr;
    if (!play || !play->rect || !insetsRect || !bookCanvas || !play->Owner().ActiveInHierarchy())
        return false;
    // The book's panel and ribbon stand on the bottom edge, the play button in the bottom right corner, each of its canvas;
    // both canvases span the screen alike. Measured from the bottom left corner of the screen, the button where it shows.
    const Vec2 screen = bookCanvas->size();
    const auto playCanvas = play->Owner().Parent() ? play->Owner().Parent()->GetComponent<RectTransform>() : nullptr;
    const Vec2 playScreen = playCanvas ? playCanvas->size() : screen;
    const auto [playLow, playHigh] = DrawnExtent(*play->rect);
    const Vec2 playAt = Vec2(playScreen.x, 0.0f) + play->startPosition;
    const auto [bookLow, bookHigh] = DrawnExtent(*insetsRect);
    const Vec2 bookAt = Vec2(screen.x * 0.5f, 0.0f) + insetsRectTemplatePosition;
    // Side by side there is nothing to clear: the right end of one is at or before the left end of
    // the other, and the book can stay low.
    const bool besideIt = bookAt.x + bookHigh.x <= playAt.x + playLow.x || playAt.x + playHigh.x <= bookAt.x + bookLow.x;
    const float clearAbove = playAt.y + playHigh.y + playButtonGap;
    if (besideIt || bookAt.y + bookLow.y >= clearAbove)
        return true;
    // With a book drawn from 0 to 1100, a button's top plus gap at 320, a screen 1920 high and 200
    // kept at the top, the rise is 320 and the room is 1920 - 200 - 1420 = 300. The book then goes
    // up by 320 + 150 = 470.
    const float rise = clearAbove - (bookAt.y + bookLow.y);
    const float room = screen.y - topClearance - (bookAt.y + bookHigh.y + rise);
    // The book does not fit between the two, so it keeps its template place and the play button is
    // sent away instead.
    if (room < 0.0f)
        return false;
    // Halfway between the button and the counters.
    const Vec2 up(0.0f, rise + room * 0.5f);
    insetsRectStartPosition += up;
    backButtonStartPosition += up;
    return true;
}

void MenuTasksController::UnhideInterface()
{
    // While another window is open or waits hidden, the map's interface is left as it is.
    if (!IsMapReady() || WindowManager::instance()->IsOpened(true) || WindowManager::instance()->isThereHided())
        return;
    const auto& map = Controllers::locationMap();
    tableInterfaceCoroutine = map->AppearTableInterface();
    buttonInterfaceCoroutine = map->StartCoroutine(map->AppearButtonInterface(true, true));
}

void MenuTasksController::BlockCamera()
{
    // The book holds the camera once, however often a hide and a show cut into each other.
    if (IsMapReady() && mainCamera && !std::exchange(holdsCamera, true))
        mainCamera->Block();
}

void MenuTasksController::UnblockCamera()
{
    // Undoes the block only if this book holds it, so a second call does nothing.
    if (IsMapReady() && mainCamera && std::exchange(holdsCamera, false))
        mainCamera->Unblock();
}

void MenuTasksController::AddToQueue(bool account)
{
    isDeletedFromQueue = false;
    WindowManager::instance()->AddTasksMenu(this, account);
}

void MenuTasksController::RemoveFromQueue(bool account)
{
    // Set here so that OnDestroy does not take the book out of the queue a second time.
    isDeletedFromQueue = true;
    WindowManager::instance()->RemoveTasksMenu(account);
}

void MenuTasksController::Relaunch()
{
    // Only the dim and the slide run again; the page, the queue and the map's interface are not
    // touched by this call.
    currentAnimationCanvas = Track(StartCoroutine(AppearCanvas()));
    currentAnimationWindow = Track(StartCoroutine(AppearWindow()));
}

bool MenuTasksController::isWait() const
{
    const auto view = shownView();
    return view && view->isWait();
}

void MenuTasksController::CloseByUser()
{
    const auto& map = Controllers::locationMap();
    if (isDestroyed || blockInterface || (map && map->isTraining))
        return;
    // The click sounds even when the page is not ready and the tap then has no effect; a tap
    // refused by the test above is silent.
    SoundManager::instance()->PlayButtonClick();
    const auto view = shownView();
    if (isDisappear || (view && (!view->appeared() || view->isWait())))
        return;
    StartCoroutine(CloseCoroutine(false));
}

void MenuTasksController::Close(bool forceClose)
{
    if (isDestroyed || isDisappear)
        return;
    const auto view = shownView();
    // Forcing skips the block and the page's state here, but CloseCoroutine still waits for the
    // page before the book starts to leave.
    if (!forceClose && (blockInterface || (view && (!view->appeared() || view->isWait()))))
        return;
    StartCoroutine(CloseCoroutine(forceClose));
}

void MenuTasksController::CloseClickAnyway()
{
    // Unlike CloseByUser, this does not refuse while the page is busy: the waiting is left to
    // CloseCoroutine, which can still refuse while the map's interface is blocked.
    SoundManager::instance()->PlayButtonClick();
    if (!isDisappear)
        StartCoroutine(CloseCoroutine(false));
}

Routine MenuTasksController::CloseCoroutine(bool forceClose)
{
    if (!forceClose && LocationMapController::blockInterface != BlockInterface::Free)
        co_return;
    // Set before the first wait, so that a second closing or a hide during the wait is turned
    // away.
    isDisappear = true;
    const auto view = shownView();
    co_await While([view] { return view && view->isWait(); });
    co_await Until([this] { return isAppear; });
    co_await Until([view] { return !view || view->appeared(); });
    // Asked again, because the page may have begun to wait while the two conditions above were
    // pending.
    co_await While([view] { return view && view->isWait(); });
    co_await DisappearCoroutine(false, true);
    co_await tableInterfaceCoroutine;
    co_await buttonInterfaceCoroutine;
}

Routine MenuTasksController::DisappearCoroutine(bool isScript, bool destroy)
{
    // Once a run is to destroy the book, isLeaving stays set, and Hide has no effect from then on.
    isLeaving = isLeaving || destroy;
    SoundManager::instance()->FadeInAudioObjects();
    currentAnimationWindowDisappear = Track(StartCoroutine(DisappearWindow()));
    co_await Seconds(0.1f);
    SoundManager::instance()->PlayWindowOpenClose();
    co_await currentAnimationWindowDisappear;
    if (destroy)
        RemoveFromQueue(true);
    // A script keeps the map's interface hidden for itself, and keepInterfaceHidden does the same
    // for other callers.
    if (!isScript && !keepInterfaceHidden)
    {
        const auto& windows = WindowManager::instance();
        // The wait is started on the map, since the book destroys itself a few steps further on.
        if (destroy && IsMapReady() && (windows->IsOpened(true) || windows->isThereHided()))
            Controllers::locationMap()->StartCoroutine(RestoreMapButtonsWhenFree());
        else
            UnhideInterface();
    }
    UnblockCamera();
    co_await DisappearCanvas();
    isAppear = false;
    isDestroyed = true;
    if (destroy)
    {
        // Taken into a local before the book goes, as canvasImage is a member of it.
        const Ref<SceneObject> root = canvasImage ? canvasImage->OwnerRef() : nullptr;
        engine::Destroy(OwnerRef());
        engine::Destroy(root);
    }
}

Routine MenuTasksController::DisappearWindow()
{
    std::vector<RoutineHandle> moves;
    if (const auto view = shownView())
        moves.push_back(Track(StartCoroutine(view->DisappearCards())));
    // A quarter of the time for the lift and half for the drop: with a time of 0.4 that is 0.1 and
    // 0.2 seconds. The three keys make two legs, one for each duration.
    const std::vector<float> durations{time * 0.25f, time * 0.5f};
    const auto keys = [](Vec2 rest, Vec2 hidden) {
        return std::vector<Vec3>{Vec3(rest, 0), Vec3(rest + overshoot, 0), Vec3(hidden, 0)};
    };
    if (backButton)
        moves.push_back(Track(StartCoroutine(
            CommonOperations::Moving(backButton, keys(backButtonStartPosition, HiddenBelow(backButton)), durations, true))));
    if (insetsRect)
        moves.push_back(Track(StartCoroutine(
            CommonOperations::Moving(insetsRect, keys(insetsRectStartPosition, HiddenBelow(insetsRect)), durations, true))));
    // The cards, the back button and the insets leave together, and the flags change only when the
    // last of them has ended.
    co_await CommonOperations::WaitCoroutines(moves);
    isAppear = false;
    SetBlocked(false);
    if (group)
        group->alpha = 0.0f;
}

Routine MenuTasksController::DisappearCanvas()
{
    if (canvasImage)
    {
        // From the colour of the moment, so a dimming that was cut short fades back without a
        // jump.
        const Color start = canvasImage->color;
        const Color end(start.r, start.g, start.b, 0.0f);
        for (float t = 0.0f; t < dimSeconds;)
        {
            t += Time::Delta();
            canvasImage->color = Lerp(start, end, std::min(t / dimSeconds, 1.0f));
            co_await NextFrame();
        }
        canvasImage->color = end;
    }
    // Last, so that touches are still caught while the canvas fades.
    if (canvasGroup)
        canvasGroup->blocksRaycasts = false;
}

void MenuTasksController::Hide()
{
    // A book on its way out is not hidden: it goes, and a window over it finds nothing to show again.
    if (isDisappear || isLeaving)
        return;
    if (const auto& root = Owner().Parent())
        if (const auto window = root->GetComponent<CanvasForWindowController>())
            window->DicreaseCanvasSortingLayer();
    // Launch takes the book off this list again.
    WindowManager::instance()->AddToHidedEntities(this);
    // Before the new routine is tracked, or it would be stopped as well.
    StopMotion();
    Track(StartCoroutine(DisappearCoroutine(false, false)));
}

void MenuTasksController::OnLaunchScript()
{
    if (progressBarController)
        progressBarController->DeactivateParticleSystem();
    // The book goes at once: this passes by the waits of CloseCoroutine, and the map's buttons are
    // not brought back.
    StartCoroutine(DisappearCoroutine(true, true));
}

void MenuTasksController::SetScroll(bool enable)
{
    if (const auto view = shownView())
        view->SetScroll(enable);
}

void MenuTasksController::SetCanSwitchView(bool enable)
{
    for (const auto& toggle : toggles)
        if (toggle)
            toggle->interactable = enable;
}

void MenuTasksController::SwitchView(int viewCount)
{
    // switchCoroutine stays set until Switch clears it at its end, so a change that is asked for
    // during another is dropped, not queued.
    if (viewCount >= static_cast<int>(viewsList.size()) || viewCount == currentView || switchCoroutine)
        return;
    switchCoroutine = StartCoroutine(Switch(viewCount));
}

void MenuTasksController::ShowTab(int view)
{
    SwitchView(view);
    // A tab tapped on or off by hand shows the page that is shown, or comes, after all.
    ShowTabs();
}

void MenuTasksController::ShowTabs()
{
    // tabOn follows the page that was asked for, while currentView changes only when a switch is
    // over, so the tabs are drawn from tabOn.
    for (std::size_t i = 0; i < toggles.size(); ++i)
        if (toggles[i])
            toggles[i]->SetIsOn(static_cast<int>(i) == tabOn, false);
}

Routine MenuTasksController::Switch(int viewCount)
{
    tabOn = viewCount;
    ShowTabs();
    SetCanSwitchView(false);
    // The old page's cards are gone before the new ones come. currentView changes after both, so
    // shownView() means the old page until then.
    if (const auto shown = shownView())
        co_await shown->DisappearCards();
    if (const auto next = viewsList[static_cast<std::size_t>(viewCount)])
        co_await next->AppearCards();
    currentView = viewCount;
    SetCanSwitchView(true);
    switchCoroutine = nullptr;
}

Vec2 MenuTasksController::GetChestPosition() const
{
    // Zero when the book has no chest.
    return rectSmallChest ? Vec2(rectSmallChest->Owner().Position()) : Vec2(0.0f);
}

Vec2 MenuTasksController::GetChestSizeDelta() const
{
    return rectSmallChest ? rectSmallChest->sizeDelta() : Vec2(0.0f);
}

void MenuTasksController::ChestHide()
{
    if (rectSmallChest)
        rectSmallChest->Owner().SetActive(false);
}

void MenuTasksController::LockInterface(const Ref<SceneObject>& content)
{
    if (!content)
        return;
    // Children without a MissionController are passed over.
    for (const auto& child : content->Children())
        if (const auto card = child->GetComponent<MissionController>())
            card->isActive = false;
}

Routine MenuTasksController::UnlockInterface(Ref<SceneObject> content)
{
    // The content is passed by value and tested only after the delay, as it may have gone in the
    // meantime.
    co_await Seconds(unlockDelay);
    if (!content)
        co_return;
    for (const auto& child : content->Children())
        if (const auto card = child->GetComponent<MissionController>())
            card->isActive = true;
}

}

template class engine::Registered<game::MenuTasksController>;
