/*
 * Builds the map's play and task buttons and its top tables, decides when a press on a button
 * counts, passes event icons to their queues, and moves all of these on and off the screen.
 * InitButtons fills the fields that the rest works on, and a piece that could not be made stays
 * null and is passed over by the transitions. Both click handlers go through LetsButtonThrough
 * before they open a window. The appear and disappear routines start their transitions side by
 * side and then wait for the lot, while the table methods hand back a handle for the caller to
 * wait on.
 */
#include "map/LocationMapController.h"

#include "boot/bundles/Bundles.h"
#include "boot/loading/Controllers.h"
#include "boot/resources/LoadManager.h"
#include "boot/resources/ResourceFolders.h"
#include "core/log/Logger.h"
#include "core/tween/CommonOperations.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "events/GameEventController.h"
#include "events/MessageQuereController.h"
#include "map/LocationMapCanvasController.h"
#include "maphud/LocationMapInterfaceController.h"
#include "maphud/TopUIButonsController.h"
#include "maphud/book/MenuTasksController.h"
#include "sound/SoundManager.h"
#include "story/LuaController.h"

#include "ui/system/WindowManager.h"
#include <fmt/format.h>

namespace game
{
namespace
{
constexpr const char* taskBookTemplate = "MenuTasks";

// The book may come from either bundle, so finding it in one is enough; the first-run bundle is
// asked first.
bool TaskBookExists()
{
    return Assets::Find<SceneObject>(std::string(Bundles::firstrun_ui()) + "/" + taskBookTemplate) ||
           Assets::Find<SceneObject>(std::string(Bundles::ui()) + "/" + taskBookTemplate);
}
/// The event-icon queues slide out to the left and back.
constexpr Vec3 queueSlide{-1.0f, 0.0f, 0.0f};
}

// The two buttons go under canvasButton and the top tables under canvas; where a canvas is
// missing, its pieces are not made. Clicks are bound last, once the fields hold the objects that
// will be pressed.
void LocationMapController::InitButtons()
{
    playButton = InitButton(playButton, "PlayButton", canvasButton ? canvasButton->OwnerRef() : nullptr);
    // A task button that would open no book stays away.
    if (TaskBookExists())
        taskButton = InitButton(taskButton, "TaskButton", canvasButton ? canvasButton->OwnerRef() : nullptr);
    topUIButtons = InitTopButtons(canvas ? canvas->OwnerRef() : nullptr);
    if (playButton)
        if (const auto button = playButton->GetComponent<Button>())
            button->onClick.Add(this, [this] { ClickButtonLoadLevelWindow(); });
    if (taskButton)
        if (const auto button = taskButton->GetComponent<Button>())
            button->onClick.Add(this, [this] { RunTaskWindow(); });
}

// Keeps a button that is already there; otherwise makes one from the template, whose name has
// "Location" added: "PlayButton" loads "PlayButtonLocation". Null comes back when the template or
// the parent is missing.
Ref<LocationMapInterfaceController> LocationMapController::InitButton(const Ref<LocationMapInterfaceController>& button,
                                                                      const std::string& buttonName,
                                                                      const Ref<SceneObject>& parent)
{
    if (button)
        return button;
    const auto source = LoadManager::instance()->LoadResource<LocationMapInterfaceController>(
        ResourceFolders::GetPath(ResourceFolders::UI::buttons(), buttonName + "Location"));
    if (!source || !parent)
        return nullptr;
    const auto made = Instantiate(source, parent);
    // The copy takes the plain name, without the template's "Location".
    made->Owner().SetName(buttonName);
    return made;
}

Ref<TopUIButonsController> LocationMapController::InitTopButtons(const Ref<SceneObject>& parent)
{
    if (topUIButtons)
        return topUIButtons;
    const auto source = LoadManager::instance()->LoadResource<TopUIButonsController>(
        ResourceFolders::GetPath(ResourceFolders::UI::views(), "TopUIButtons"));
    return source && parent ? Instantiate(source, parent) : nullptr;
}

// The one gate for both buttons. The interface must be free or held for this very button: under
// OnlyBook the task button passes and the play button does not. A second finger on the screen, a
// story script still running or a blocked book also stops the press.
bool LocationMapController::LetsButtonThrough(const Ref<LocationMapInterfaceController>& button, BlockInterface only) const
{
    const bool isLetThrough = blockInterface == BlockInterface::Free || blockInterface == only;
    const auto book = FindComponent<MenuTasksController>();
    const bool bookHolds = book && book->isBlocked();
    // The button is tested before its visible flag is read, so a button that was never made simply
    // refuses the press.
    return button && button->visible && Input::touchCount() <= 1 && Controllers::lua->isEnded() && isLetThrough && !bookHolds;
}

// A press that is refused does nothing at all: no click sound, no window and no count in the
// statistics.
void LocationMapController::RunTaskWindow()
{
    if (!LetsButtonThrough(taskButton, BlockInterface::OnlyBook))
        return;
    SoundManager::instance()->PlayButtonClick();
    WindowManager::instance()->LaunchTasks(static_cast<int>(MenuTasksController::View::Tasks), false);
    statistic.AddOpenTasks();
}

// A known position may still give null when its queue is unset, and nothing is logged then;
// callers have to test the result.
Ref<MessageQuereController> LocationMapController::GetQuereByPosition(EventIconPosition position)
{
    switch (position)
    {
    case EventIconPosition::Left:
        return messageQuereLeft;
    case EventIconPosition::Right:
        return messageQuere;
    case EventIconPosition::PlayButton:
        return messageQuerePlay;
    }
    // Reached just for a value outside the three cases, such as one cast from a bad number.
    Logger::LogError(fmt::format("{}: Quere for {} is null", "AddToQuere", static_cast<int>(position)));
    return nullptr;
}

// An event for a position without a queue is dropped, not kept for later.
void LocationMapController::AddToQuere(TypesOfEvents event, EventIconPosition position)
{
    if (const auto quere = GetQuereByPosition(position))
        quere->AddToQuere(event);
}

void LocationMapController::RemoveFromQuere(TypesOfEvents event, EventIconPosition position)
{
    if (const auto quere = GetQuereByPosition(position))
        quere->RemoveFromQuere(event);
}

void LocationMapController::ClickButtonLoadLevelWindow()
{
    if (!LetsButtonThrough(playButton, BlockInterface::OnlyPlayWindow))
        return;
    SoundManager::instance()->PlayButtonClick();
    LoadLevelWindow();
}

// Buttons and tables start together before the wait, so the whole takes about as long as its
// longest part, not the sum.
Routine LocationMapController::AppearInterface()
{
    const std::vector transitions{StartCoroutine(AppearButtonInterface(true, true)), AppearTableInterface()};
    co_await CommonOperations::WaitCoroutines(transitions);
}

Routine LocationMapController::DisappearInterface()
{
    const std::vector transitions{StartCoroutine(DisappearButtonInterface(true, true)), DisappearTableInterface()};
    co_await CommonOperations::WaitCoroutines(transitions);
}

// The task flag also governs all three event queues, the play button's among them; the play flag
// governs the play button alone.
Routine LocationMapController::AppearButtonInterface(bool isTaskButton, bool isPlayButton)
{
    std::vector<RoutineHandle> transitions;
    if (isTaskButton)
        for (const auto& quere : {messageQuere, messageQuereLeft, messageQuerePlay})
            if (quere && quere->Owner().ActiveInHierarchy())
                transitions.emplace_back(StartCoroutine(quere->Appear(hudSeconds, queueSlide)));
    // A button that is inactive in the hierarchy gets no transition, so the wait below does not
    // count it.
    if (isPlayButton && playButton && playButton->Owner().ActiveInHierarchy())
        transitions.emplace_back(StartCoroutine(playButton->Appear(hudSeconds)));
    if (isTaskButton && taskButton && taskButton->Owner().ActiveInHierarchy())
        transitions.emplace_back(StartCoroutine(taskButton->Appear(hudSeconds)));
    co_await CommonOperations::WaitCoroutines(transitions);
}

Routine LocationMapController::DisappearButtonInterface(bool isTaskButton, bool isPlayButton)
{
    // A button that is not to be hidden is shown: the book hides the task button and keeps the play button.
    std::vector<RoutineHandle> transitions;
    // Unlike the buttons, the queues are left as they are when the flag is false; they are not
    // shown again here.
    if (isTaskButton)
        for (const auto& quere : {messageQuere, messageQuereLeft, messageQuerePlay})
            if (quere && quere->Owner().ActiveInHierarchy())
                transitions.emplace_back(StartCoroutine(quere->Disappear(hudSeconds, queueSlide)));
    // With (true, false) the task button goes and the play button appears; with (true, true) both
    // go.
    for (const auto& [button, hide] : {std::pair{playButton, isPlayButton}, std::pair{taskButton, isTaskButton}})
        if (button && button->Owner().ActiveInHierarchy())
            transitions.emplace_back(StartCoroutine(hide ? button->Disappear(hudSeconds) : button->Appear(hudSeconds)));
    co_await CommonOperations::WaitCoroutines(transitions);
}

// The event currency's table is shown just while such an event runs; the other tables and the
// settings button come back each time.
RoutineHandle LocationMapController::AppearTableInterface()
{
    return SetAppearance(true, true, true, true, GameEventController::IsRunningEventCurrency(), hudSeconds);
}

RoutineHandle LocationMapController::DisappearTableInterface()
{
    return SetAppearance(false, false, false, false, false, hudSeconds);
}

// The coin table stays while the rest goes.
RoutineHandle LocationMapController::DisappearTableBankOpenInterface()
{
    return SetAppearance(false, true, false, false, false, hudSeconds);
}

// The table methods above differ in their flags alone and all end here. Without top buttons there
// is nothing to move, and the handle is null.
RoutineHandle LocationMapController::SetAppearance(bool showHeartTable, bool showCoinTable, bool showCrystalTable,
                                                   bool showSettingsButton, bool showEventCurrencyTable, float time)
{
    if (!topUIButtons)
        return nullptr;
    return topUIButtons->SetAppearance(showHeartTable, showCoinTable, showCrystalTable, showSettingsButton,
                                       showEventCurrencyTable, time, false);
}

}
