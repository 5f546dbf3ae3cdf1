/*
 * Runs the map's guided lessons as coroutines, one after another, each started only if its
 * conditions hold. A typical step puts up its marks, holds the camera, blocks the interface while
 * the highlight plays in, then opens just the input it teaches and waits for the player to use it.
 * Afterwards it reports the time taken, fades the marks and lets the camera go. Steps share the
 * map's isTraining flag, the interface block and the camera hold, so whatever a step takes has to
 * be given back in order. Lessons keep themselves alive through shared_from_this while they are
 * suspended.
 */
#include "map/tutorials/LocationMapTutorials.h"

#include "boot/loading/Controllers.h"
#include "boot/loading/NavigationController.h"
#include "core/log/Logger.h"
#include "engine/animation/Animation.h"
#include "engine/describe/Description.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "map/LocationMapCanvasController.h"
#include "map/LocationMapController.h"
#include "map/MouseCameraController.h"
#include "map/areas/TileMapData.h"
#include "maphud/book/MenuTasksController.h"
#include "maphud/book/ProgressBarTasksController.h"
#include "maphud/book/ViewMenuTaskBaseController.h"
#include "maphud/cards/MissionController.h"
#include "maphud/variants/MenuSelect.h"
#include "services/UniversalAnalyticsController.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "story/LuaController.h"
#include "story/runner/CutsceneTransitionManager.h"
#include "ui/system/WindowController.h"
#include "ui/system/WindowManager.h"
#include "ui/widgets/Scrolling.h"

#include <functional>

namespace game
{
namespace
{
using TutorialType = LocationMapController::TutorialType;

/// The map's remarks that the lessons show.
namespace Hints
{
// Each value goes to InitializeHint as it stands, so changing one changes which remark a step
// shows. They are not in running order: variant is 2 though it is listed last, and no lesson here
// asks for 3.
constexpr int taskButton = 0;
constexpr int task = 1;
constexpr int playButton = 4;
constexpr int playWindow = 5;
constexpr int variant = 2;
}

// Used by the steps that open the book or the play window: the backing goes in half the arrow's
// time, 0.15 seconds against 0.3. The steps that follow them use fadeSeconds for both.
constexpr float backingFadeSeconds = 0.15f;
constexpr float fadeSeconds = 0.3f;
constexpr float pauseSeconds = 0.1f;
/// The confirm button's arrow stands lower than a variant's.
constexpr float confirmArrowDrop = 30.0f;
// An upper bound: the indices asked for are 0, 1 and 2, and one without an image is passed over.
constexpr int variantsShown = 3;

// Does nothing without a camera controller. A step that holds the camera must release it on its
// way out, so the early returns all stand before the hold.
void HoldCamera(bool hold)
{
    const auto& camera = Controllers::cameraController;
    if (!camera)
        return;
    if (hold)
        camera->Block();
    else
        camera->Unblock();
}

// With no window manager nothing can be open, so the waits that poll this end at once instead of
// hanging.
bool IsWindowOpenOrLoading()
{
    const auto& windows = WindowManager::existing();
    return windows && windows->IsOpened(true);
}

/// While the highlight plays in, the player waits.
Routine WaitIntro(Ref<SceneObject> selection)
{
    // A missing highlight, or one without an Animation, ends the wait at once, so a step whose
    // highlight could not be made still goes on.
    const auto animation = selection ? selection->GetComponent<Animation>() : nullptr;
    co_await While([animation] { return animation && animation->IsPlaying(); });
}

// The group sits on the hint's first child, not on the hint itself. The count is tested first
// because Child(0) needs a child to return.
Ref<CanvasGroup> HintGroup(const Ref<SceneObject>& hint)
{
    return hint && hint->ChildCount() > 0 ? hint->Child(0)->GetComponent<CanvasGroup>() : nullptr;
}

// Empty references are skipped, so a step can pass all its marks without asking which of them were
// really created.
void DestroyAll(std::initializer_list<Ref<SceneObject>> objects)
{
    for (const auto& object : objects)
        if (object)
            Destroy(object);
}

/// A step's marks fade out together, the dimmed backing, the arrow and the hint, each at its own pace.
Routine FadeOutMarks(Ref<LocationMapController> locationMap, Ref<SceneObject> backing, Ref<SceneObject> selection,
                     Ref<SceneObject> hint, float backingSeconds, float arrowSeconds)
{
    // All three fades are started before the first is awaited, so they overlap: 0.15 and 0.3
    // seconds take about 0.3 together, not 0.45.
    const RoutineHandle backingFade =
        locationMap->StartCoroutine(LocationMapController::DisappearBacking(selection, backing, backingSeconds));
    const RoutineHandle arrowFade =
        locationMap->StartCoroutine(LocationMapController::DisappearSelection(selection, arrowSeconds, true));
    const RoutineHandle hintFade = locationMap->StartCoroutine(locationMap->ShowingHintArea(HintGroup(hint), false));
    // The order of the awaits does not matter, but all three must end before the caller destroys
    // the objects they work on.
    co_await backingFade;
    co_await arrowFade;
    co_await hintFade;
}

/// Keeps the hint's card level with what the place finds while both show, as its window rises and settles.
Routine KeepLevelWith(Ref<SceneObject> hint, std::function<Ref<SceneObject>()> place)
{
    // The lessons start this without keeping its handle, so the loop condition is what ends it: it
    // runs until the hint is gone or has no child left.
    while (hint && hint->ChildCount() > 0)
    {
        // Asked anew every frame, since the window or book may appear, or be rebuilt, after the
        // hint; while there is no target the card stays where it is.
        const auto target = place();
        const auto card = hint->Child(0)->GetComponent<RectTransform>();
        const auto parent = card ? card->Owner().Parent() : nullptr;
        if (target && parent)
        {
            // Both heights are taken in the parent's space, so their difference can be added to
            // the anchored position: a target at 120 and a card at 80 move the card up by 40. The
            // horizontal position is left alone.
            const float targetAt = parent->InverseTransformPoint(target->Position()).y;
            const float cardAt = parent->InverseTransformPoint(card->Owner().Position()).y;
            card->SetAnchoredPosition(card->anchoredPosition() + Vec2(0.0f, targetAt - cardAt));
        }
        co_await NextFrame();
    }
}

/// The book's progress bar: the middle of the screen lies over it on a wide screen, but over the first card's name on a
/// narrow one.
Ref<SceneObject> BookBar()
{
    // Null while there is no book or it has no bar, which KeepLevelWith takes as nothing to follow
    // yet.
    const auto book = FindComponent<MenuTasksController>();
    return book && book->progressBarController ? book->progressBarController->OwnerRef() : nullptr;
}

/// The play window's boosters, locked on the first levels: under the window's head and over its goals, the card would
/// hide what it talks about.
Ref<SceneObject> PlayWindowBoosters()
{
    const auto& windows = WindowManager::existing();
    const auto window = windows ? windows->windows.active() : nullptr;
    // Looked up by path, so the names in the window's layout have to match; otherwise the hint
    // simply keeps its own height.
    return window ? window->Owner().Find("BoosterArea/Boosters") : nullptr;
}

/// Reports the start of a step and keeps its real time for the finish.
class StepReport
{
public:
    // Construction itself sends the start, so a report has to be created where its step begins.
    // Nothing is sent on destruction: a step that never calls Finish has no finish reported.
    explicit StepReport(TutorialType type) : type(type), start(Time::Unscaled())
    {
        UniversalAnalyticsController::instance().StartTutorialLocation(static_cast<int>(type));
    }
    // The default is evaluated at every call and so means now. An earlier moment can be given
    // instead: with a start at 10 and an end of 12.5 the report says 2.5, even if the call comes
    // at 20.
    void Finish(float end = Time::Unscaled()) const
    {
        UniversalAnalyticsController::instance().FinishTutorialLocation(static_cast<int>(type), end - start);
    }

private:
    TutorialType type;
    float start;
};
}

void LocationMapTutorial::Describe(Description<LocationMapTutorial>& d)
{
    d.Field("useLevel", &LocationMapTutorial::useLevel);
    d.Field("neededLevel", &LocationMapTutorial::neededLevel);
    d.Field("useLastMission", &LocationMapTutorial::useLastMission);
    d.Field("neededLastMission", &LocationMapTutorial::neededLastMission);
    d.Field("useGlobalVariable", &LocationMapTutorial::useGlobalVariable);
    d.Field("neededGlobalVariable", &LocationMapTutorial::neededGlobalVariable);
    d.Field("canLaunchAfterMission", &LocationMapTutorial::canLaunchAfterMission);
    d.Field("forceRunInEditor", &LocationMapTutorial::forceRunInEditor);
}

// Every condition that is switched on must hold, and a needed value counts only with its own use
// flag. With all flags off, a launch that does not follow a mission is allowed.
bool LocationMapTutorial::CanLaunchTutorial(bool afterMission) const
{
    // This flag restricts launches after a mission only; setting it does not keep the lesson from
    // starting at other times.
    if (afterMission && !canLaunchAfterMission)
        return false;
    // An exact match, not a minimum: a needed level of 5 passes at 5 and fails at 6.
    if (useLevel && PlayingData::instance().currentLevel() != neededLevel)
        return false;
    if (useLastMission && GameState::GetLastMission() != neededLastMission.missionId)
        return false;
    return !useGlobalVariable || GameState::GetGlobalVariable(neededGlobalVariable);
}

void TutorialPlayButton::Describe(Description<TutorialPlayButton>& d)
{
    d.Inherit<LocationMapTutorial>();
    d.Field("playButtonTrainingPrefab", &TutorialPlayButton::playButtonTrainingPrefab);
    d.Field("playClickTrainingPrefab", &TutorialPlayButton::playClickTrainingPrefab);
}

Ref<SceneObject> TutorialPlayButton::CratePlayButtonTraining(const LocationMapController& locationMap) const
{
    // Found by its name under the button canvas. When it is not there the result is null and the
    // step runs on without a highlight.
    const auto button = locationMap.canvasButton ? locationMap.canvasButton->Owner().Find("PlayButton") : nullptr;
    return button ? LocationMapController::CreateObject(playButtonTrainingPrefab, button) : nullptr;
}

Ref<SceneObject> TutorialPlayButton::CreatePlayClickTraining() const
{
    const auto& windows = WindowManager::existing();
    const auto window = windows ? windows->windows.active() : nullptr;
    if (!window)
        return nullptr;
    // Round the window's own play button, wherever the window has put it.
    const auto button = window->Owner().Find("Button");
    // A window with no child of that name gets the highlight on itself.
    return LocationMapController::CreateObject(playClickTrainingPrefab, button ? button : window->OwnerRef());
}

Routine TutorialPlayButton::Launch(Ref<LocationMapController> locationMap)
{
    if (!locationMap || !locationMap->canStartTutorial())
        co_return;
    // The coroutine uses members after it has been suspended, so it holds a share of the lesson.
    // The lesson must already be owned by a shared_ptr for this to work.
    const auto self = shared_from_this();
    locationMap->isTraining = true;
    // Waits for other windows to go before any mark is made. The report is created after this, so
    // the wait is not counted in the step's time.
    co_await While(IsWindowOpenOrLoading);

    const StepReport report(TutorialType::PlayOpen);
    const auto backing = locationMap->CreateBacking(locationMap->canvasButton ? locationMap->canvasButton->OwnerRef() : nullptr);
    const auto selection = CratePlayButtonTraining(*locationMap);
    const auto hint = locationMap->InitializeHint(Hints::playButton);
    HoldCamera(true);
    LocationMapController::SetBlockInterface(BlockInterface::Block);
    // The interface comes in and the highlight plays while input is still blocked, so the player
    // cannot act before both are in place.
    co_await locationMap->AppearInterface();
    co_await WaitIntro(selection);

    // The play button opens the play window.
    LocationMapController::SetBlockInterface(BlockInterface::OnlyPlayWindow);
    co_await Until([] {
        const auto& windows = WindowManager::existing();
        return windows && windows->IsOpened(UIEntityKind::Window);
    });

    // The next step ends as soon as no window is open, which closing this one would also bring
    // about; with the close button off, that way out is shut.
    if (const auto window = WindowManager::instance()->windows.active())
        window->SetCloseButtonInteractable(false);
    report.Finish();
    co_await FadeOutMarks(locationMap, backing, selection, hint, backingFadeSeconds, fadeSeconds);
    // Only the camera is freed here. The interface stays at OnlyPlayWindow through the pause,
    // until the next step sets its own mode.
    HoldCamera(false);
    DestroyAll({backing, selection, hint});
    co_await Seconds(pauseSeconds);

    // Awaited inside the same training, so isTraining stays set across both steps and is cleared
    // after the second.
    co_await TrainingPlayClick(locationMap);
    locationMap->isTraining = false;
}

Routine TutorialPlayButton::TrainingPlayClick(Ref<LocationMapController> locationMap)
{
    if (!locationMap || !locationMap->canStartTutorial())
        co_return;
    const auto self = shared_from_this();
    const StepReport report(TutorialType::PlaySelect);
    const auto backing = locationMap->CreateBacking(locationMap->canvas ? locationMap->canvas->OwnerRef() : nullptr);
    const auto selection = CreatePlayClickTraining();
    const auto hint = locationMap->InitializeHint(Hints::playWindow);
    // Runs alongside the step and is not awaited; it ends by itself once the hint is destroyed
    // below.
    locationMap->StartCoroutine(KeepLevelWith(hint, PlayWindowBoosters));
    HoldCamera(true);
    LocationMapController::SetBlockInterface(BlockInterface::Block);
    co_await WaitIntro(selection);

    LocationMapController::SetBlockInterface(BlockInterface::OnlyPlayWindow);
    // The report counts the time until the player could act, not until the press.
    const float couldAct = Time::Unscaled();
    // The step is over when no window is open or loading any more, so a window that is still
    // loading keeps it waiting.
    co_await While(IsWindowOpenOrLoading);

    report.Finish(couldAct);
    co_await FadeOutMarks(locationMap, backing, selection, hint, fadeSeconds, fadeSeconds);
    HoldCamera(false);
    LocationMapController::SetBlockInterface(BlockInterface::Free);
    DestroyAll({backing, selection, hint});
    // Launch clears isTraining after this returns, so the rest still counts as part of the
    // training.
    co_await Seconds(restSeconds);
}

void TutorialTaskButton::Describe(Description<TutorialTaskButton>& d)
{
    d.Inherit<LocationMapTutorial>();
    d.Field("taskButtonTrainingPrefab", &TutorialTaskButton::taskButtonTrainingPrefab);
    d.Field("taskTrainingPrefab", &TutorialTaskButton::taskTrainingPrefab);
}

Ref<SceneObject> TutorialTaskButton::CrateTaskButtonTraining(const LocationMapController& locationMap) const
{
    const auto button = locationMap.canvasButton ? locationMap.canvasButton->Owner().Find("TaskButton") : nullptr;
    return button ? LocationMapController::CreateObject(taskButtonTrainingPrefab, button) : nullptr;
}

Ref<SceneObject> TutorialTaskButton::CreateTaskTraining() const
{
    const auto book = FindComponent<MenuTasksController>();
    if (!book)
        return nullptr;
    // Inside the book, on the price button of its first card, so that it moves with the card as the book lays it out.
    Ref<SceneObject> parent = book->OwnerRef();
    // The first child with both a MissionController and a ButtonScroll beneath it wins; a card
    // without such a button is passed over. If none qualifies, the highlight goes on the book
    // itself.
    if (const auto view = book->shownView(); view && view->content)
        for (const auto& child : view->content->Children())
            if (const auto button =
                    child->GetComponent<MissionController>() ? child->GetComponentInChildren<ButtonScroll>() : nullptr)
            {
                parent = button->OwnerRef();
                break;
            }
    return LocationMapController::CreateObject(taskTrainingPrefab, parent);
}

Routine TutorialTaskButton::Launch(Ref<LocationMapController> locationMap)
{
    // Without its button there is nothing to point at, nor a book to wait for.
    if (!locationMap || !locationMap->canStartTutorial() || !locationMap->taskButton)
        co_return;
    // Taken before the first wait, since the second step is started through this object after
    // several suspensions.
    const auto self = shared_from_this();
    locationMap->isTraining = true;
    const StepReport report(TutorialType::TasksOpen);
    const auto backing = locationMap->CreateBacking(locationMap->canvasButton ? locationMap->canvasButton->OwnerRef() : nullptr);
    const auto selection = CrateTaskButtonTraining(*locationMap);
    const auto hint = locationMap->InitializeHint(Hints::taskButton);
    HoldCamera(true);
    LocationMapController::SetBlockInterface(BlockInterface::Block);
    co_await locationMap->AppearInterface();
    co_await WaitIntro(selection);

    LocationMapController::SetBlockInterface(BlockInterface::OnlyBook);
    // The book's presence in the scene is the signal that the button was pressed; there is no time
    // limit.
    co_await Until([] { return static_cast<bool>(FindComponent<MenuTasksController>()); });
    if (const auto book = FindComponent<MenuTasksController>())
    {
        // With scrolling and the change of views off, the card that CreateTaskTraining is about to
        // pick stays where the highlight points.
        book->SetScroll(false);
        book->SetCanSwitchView(false);
    }
    report.Finish();
    co_await FadeOutMarks(locationMap, backing, selection, hint, backingFadeSeconds, fadeSeconds);
    DestroyAll({backing, selection, hint});
    co_await Seconds(pauseSeconds);
    // Here the camera is held through the pause as well, and TrainingTaskItem then takes hold of
    // it again.
    HoldCamera(false);

    co_await TrainingTaskItem(locationMap);
    locationMap->isTraining = false;
}

Routine TutorialTaskButton::TrainingTaskItem(Ref<LocationMapController> locationMap)
{
    if (!locationMap || !locationMap->canStartTutorial())
        co_return;
    const auto self = shared_from_this();
    const StepReport report(TutorialType::TaskSelect);
    // Not awaited, so the buttons leave while the marks of this step are being put up.
    if (const auto& map = Controllers::locationMap())
        map->StartCoroutine(map->DisappearButtonInterface(true, true));
    const auto backing = locationMap->CreateBacking(locationMap->canvas ? locationMap->canvas->OwnerRef() : nullptr);
    const auto selection = CreateTaskTraining();
    const auto hint = locationMap->InitializeHint(Hints::task);
    locationMap->StartCoroutine(KeepLevelWith(hint, BookBar));
    HoldCamera(true);
    LocationMapController::SetBlockInterface(BlockInterface::Block);
    co_await WaitIntro(selection);

    LocationMapController::SetBlockInterface(BlockInterface::OnlyTasks);
    // A task was paid for: any spending of crystals ends the step.
    const int crystals = GameState::GetVariable(TypesOfVariable::Crystal);
    // The balance at the moment the tasks were opened to input is the mark to fall below: from 3
    // crystals a reading of 2 ends the wait, while 3 keeps it going.
    co_await Until([crystals] { return GameState::GetVariable(TypesOfVariable::Crystal) < crystals; });

    report.Finish();
    co_await FadeOutMarks(locationMap, backing, selection, hint, fadeSeconds, fadeSeconds);
    HoldCamera(false);
    LocationMapController::SetBlockInterface(BlockInterface::Free);
    DestroyAll({backing, selection, hint});
}

void TutorialTaskWindow::Describe(Description<TutorialTaskWindow>& d)
{
    d.Inherit<LocationMapTutorial>();
}

// Nothing is awaited here, so the lesson counts as finished as soon as RunTaskWindow returns, and
// the next one in the list may start.
Routine TutorialTaskWindow::Launch(Ref<LocationMapController> locationMap)
{
    if (locationMap)
        locationMap->RunTaskWindow();
    co_return;
}

void TutorialRunCutscene::Describe(Description<TutorialRunCutscene>& d)
{
    d.Inherit<LocationMapTutorial>();
    d.Field("cutsceneInfo", &TutorialRunCutscene::cutsceneInfo);
}

void TutorialRunCutscene::InitCutsceneTransitionManagerIfNeed()
{
    // Made on first use and then kept for later runs. RunCutscene uses the manager without testing
    // it, so this has to be called first.
    if (!cutsceneTransitionManager)
        cutsceneTransitionManager = std::make_shared<CutsceneTransitionManager>();
}

Routine TutorialRunCutscene::Launch(Ref<LocationMapController> /*locationMap*/)
{
    const auto self = shared_from_this();
    InitCutsceneTransitionManagerIfNeed();
    // The info is passed by value: RunCutscene moves from its own copy, and the described field
    // stays whole for another launch.
    co_await RunCutscene(cutsceneInfo);
}

Routine TutorialRunCutscene::RunCutscene(CutsceneTransitionInfo info)
{
    const auto self = shared_from_this();
    const auto& story = Controllers::lua;
    if (!story)
    {
        Logger::LogError("LuaController is null");
        co_return;
    }
    story->SetIsEnded(false);
    cutsceneTransitionManager->SetCutscene(std::move(info));
    // A static flag, shared by everything that reads it, so it is raised for the length of the
    // transition alone and lowered before the story is marked as ended again.
    LocationMapController::ignoreIsEndedForInput = true;
    co_await cutsceneTransitionManager->MakeTransitionToCutsceneIfNeed(TileMapLoader::defaultMapName);
    LocationMapController::ignoreIsEndedForInput = false;
    story->SetIsEnded(true);
}

void TutorialSelectItem::Describe(Description<TutorialSelectItem>& d)
{
    d.Field("selectButtonTrainingPrefab", &TutorialSelectItem::selectButtonTrainingPrefab);
}

Ref<SceneObject> TutorialSelectItem::CreateSelectButtonTraining(const Ref<SceneObject>& parent) const
{
    return parent ? LocationMapController::CreateObject(selectButtonTrainingPrefab, parent) : nullptr;
}

Routine TutorialSelectItem::Launch(Ref<LocationMapController> locationMap, Ref<MenuSelect> menu)
{
    if (!menu || !locationMap || !NavigationController::isLocationTrainingOn())
        co_return;
    const auto self = shared_from_this();
    locationMap->isTraining = true;
    // Confirming is switched off until a variant has been picked; the button comes back once the
    // click is seen.
    menu->ActivateMainButton(false);
    const StepReport report(TutorialType::SelectItem);
    std::vector<Ref<SceneObject>> selections;
    for (int index = 0; index < variantsShown; ++index)
        if (const auto image = menu->GetPrevImage(index))
            selections.push_back(CreateSelectButtonTraining(image->OwnerRef()));
    const auto hint = locationMap->InitializeHint(Hints::variant);
    HoldCamera(true);
    LocationMapController::SetBlockInterface(BlockInterface::Block);
    // All the highlights come from the same prefab and start together, so waiting for the first
    // covers the rest. With no variants there is nothing to wait for.
    co_await WaitIntro(selections.empty() ? nullptr : selections.front());

    LocationMapController::SetBlockInterface(BlockInterface::OnlySelects);
    // The count is compared with this starting value, because the menu may have been clicked
    // before the lesson began. The wait also ends if the menu goes away.
    const int clicks = menu->countClicks;
    co_await Until([menu, clicks] { return !menu || menu->countClicks != clicks; });

    report.Finish();
    std::vector<RoutineHandle> fades;
    // One handle per highlight, in the same order, so that an index below names a highlight and
    // its own fade.
    for (const auto& selection : selections)
        fades.push_back(locationMap->StartCoroutine(LocationMapController::DisappearSelection(selection, fadeSeconds, true)));
    if (menu)
        menu->ActivateMainButton(true);
    co_await locationMap->ShowingHintArea(HintGroup(hint), false);
    DestroyAll({hint});
    for (std::size_t index = 0; index < selections.size(); ++index)
    {
        // A highlight is destroyed only after its own fade has ended, since the fade still works
        // on it until then.
        co_await fades[index];
        DestroyAll({selections[index]});
    }
    HoldCamera(false);

    // If the menu has gone by now, the second step returns at once and the training simply ends.
    co_await TrainingSelectApply(locationMap, menu);
    locationMap->isTraining = false;
}

Routine TutorialSelectItem::TrainingSelectApply(Ref<LocationMapController> locationMap, Ref<MenuSelect> menu)
{
    if (!menu || !locationMap || !locationMap->canStartTutorial())
        co_return;
    const auto self = shared_from_this();
    const StepReport report(TutorialType::ConfirmSelect);
    const auto selection = CreateSelectButtonTraining(menu->GetMainButton());
    // The prefab is shared with the variants, so the shift is made on this copy: an arrow at local
    // y 10 ends up at -20.
    if (const auto arrow = selection ? selection->Find("Arrow") : nullptr)
        arrow->SetLocalPosition(arrow->LocalPosition() - Vec3{0.0f, confirmArrowDrop, 0.0f});
    LocationMapController::SetBlockInterface(BlockInterface::Block);
    HoldCamera(true);
    co_await WaitIntro(selection);

    LocationMapController::SetBlockInterface(BlockInterface::OnlyApplySelect);
    // The menu stays registered while it is open, so this holds at once: the highlight goes with the menu.
    co_await Until([] {
        const auto& windows = WindowManager::existing();
        return windows && windows->selectWindow;
    });
    report.Finish();
    HoldCamera(false);
    LocationMapController::SetBlockInterface(BlockInterface::Free);
}

void LocationMapTutorials::Describe(Description<LocationMapTutorials>& d)
{
    d.Field("tutorialSelectItem", &LocationMapTutorials::tutorialSelectItem);
    d.Field("tutorials", &LocationMapTutorials::tutorials);
}

Routine LocationMapTutorials::LaunchTutorialsIfNeed(Ref<LocationMapController> locationMap, bool afterMission)
{
    // The list is walked by reference while lessons run over many frames, so its owner has to
    // outlive the loop.
    const auto self = shared_from_this();
    // A caller may pass no map; the registered one then stands in, and the lessons are given up
    // only if that is missing too.
    if (!locationMap)
        locationMap = Controllers::locationMap();
    if (!locationMap)
    {
        Logger::LogError("locationMap is null");
        co_return;
    }
    // Each lesson's conditions are asked just before its turn, after the one before it has ended.
    for (const auto& tutorial : tutorials)
        if (tutorial && tutorial->CanLaunchTutorial(afterMission))
            co_await tutorial->Launch(locationMap);
}

Routine LocationMapTutorials::LaunchTutorialSelectItem(Ref<LocationMapController> locationMap, Ref<MenuSelect> menu)
{
    const auto self = shared_from_this();
    // This lesson is started by its own call and not from the list, so CanLaunchTutorial is not
    // asked; Launch makes its own tests of the map and the menu.
    if (!tutorialSelectItem)
    {
        Logger::LogError("tutorialSelectItem is null");
        co_return;
    }
    co_await tutorialSelectItem->Launch(std::move(locationMap), std::move(menu));
}
}

// LocationMapTutorial has no line of its own here; its fields are described through the Inherit
// calls of the lessons built on it.
template class engine::Registered<game::TutorialPlayButton>;
template class engine::Registered<game::TutorialTaskButton>;
template class engine::Registered<game::TutorialTaskWindow>;
template class engine::Registered<game::TutorialRunCutscene>;
template class engine::Registered<game::TutorialSelectItem>;
template class engine::Registered<game::LocationMapTutorials>;
