/*
 * Builds a panel of mission rows for one day and turns clicks on them into launches and rewinds of
 * the story. OnWake holds the camera and pauses the location, and OnDestroy releases what is still
 * held. Init sets the speed and the day and fills the lists; after it, LoadSctipts rebuilds the
 * rows whenever another day is asked for. Rows read the speed through a getter at the click, so a
 * new speed reaches rows that already stand. LoadSctipts also moves the chapter selector, which in
 * turn calls LoadSctipts when its own buttons choose a day.
 */
#include "debug/story/DebugScrollScriptController.h"

#include "boot/loading/Controllers.h"
#include "boot/loading/LoadingController.h"
#include "boot/loading/LoadingScreen.h"
#include "boot/start/GameConfig.h"
#include "characters/player/PlayerController.h"
#include "core/services/TimeController.h"
#include "debug/story/DebugLists.h"
#include "debug/story/DebugSelectors.h"
#include "engine/base/EnumNames.h"
#include "engine/describe/Description.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "map/LocationMapController.h"
#include "map/MouseCameraController.h"
#include "map/areas/PartMapController.h"
#include "map/debug/MapDebugElements.h"
#include "map/hub/LocationPauseController.h"
#include "state/GameState.h"
#include "story/LuaController.h"
#include "story/MissionList.h"
#include "story/missions/MissionNode.h"

#include <cctype>

namespace game
{
namespace
{
constexpr float secondsBeforeWaitingForTheMap = 1.0f;
constexpr float secondsAfterTheMapIsUp = 0.2f;
/// Below the last event's row.
constexpr float eventPanelMargin = 12.0f;

/// The chain of speeds that the speed button walks through.
constexpr TypesOfSkip skipCycle[] = {TypesOfSkip::Normal,  TypesOfSkip::Fastx2,    TypesOfSkip::Fastx5, TypesOfSkip::Fastx10,
                                     TypesOfSkip::MaxFast, TypesOfSkip::Instantly, TypesOfSkip::Save};

/// The last part of an asset's name, without its bundle.
std::string_view ShortName(std::string_view name)
{
    // "story/day1/12_Intro" gives "12_Intro", and a name without a slash comes back whole. The
    // result is a view into the caller's text, so that text must outlive it.
    const auto slash = name.find_last_of('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}
}

void DebugScrollScriptElement::Describe(Description<DebugScrollScriptElement>& d)
{
    d.Field("textMissionName", &DebugScrollScriptElement::textMissionName);
    d.Field("toggleCompleted", &DebugScrollScriptElement::toggleCompleted);
    d.Field("containerStages", &DebugScrollScriptElement::containerStages);
    d.Field("buttonStagePrefab", &DebugScrollScriptElement::buttonStagePrefab);
    d.Field("buttonPlay", &DebugScrollScriptElement::buttonPlay);
    d.Field("buttonRewindTo", &DebugScrollScriptElement::buttonRewindTo);
    d.Field("elementBackground", &DebugScrollScriptElement::elementBackground);
    d.Field("defaultBackgroundColor", &DebugScrollScriptElement::defaultBackgroundColor);
    d.Field("lastMissionBackgroundColor", &DebugScrollScriptElement::lastMissionBackgroundColor);
    d.Field("lastMissionInDebugBackgroundColor", &DebugScrollScriptElement::lastMissionInDebugBackgroundColor);
    d.Field("lastMissionInBothBackgroundColor", &DebugScrollScriptElement::lastMissionInBothBackgroundColor);
}

void DebugScrollScriptElement::OnWake()
{
    rectTransform = GetComponent<RectTransform>();
}

std::string DebugScrollScriptElement::IdText(const MissionNode& mission)
{
    // A cutscene named "story/104_Intro" gives "104". A name that doesn't begin with a digit, such
    // as "Intro_104", leaves nothing in front of the first other character and falls through to
    // the mission's id.
    if (!mission.stages.empty() && mission.stages.front().cutscenePrefab)
    {
        const std::string_view name = ShortName(mission.stages.front().cutscenePrefab->name);
        // The cast matters because std::isdigit is undefined for negative values, which a plain
        // char can hold for letters outside ASCII.
        const auto digits =
            std::ranges::find_if_not(name, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
        if (digits != name.begin())
            return std::string(name.begin(), digits);
    }
    return std::to_string(mission.id);
}

bool DebugScrollScriptElement::IsLastMission(const MissionNode& mission)
{
    // The set check comes before the comparison, so the id of a last mission that was never set
    // can't mark a row.
    const auto config = GameConfig::instance();
    return config && config->isLastMissionSet() && config->lastMission.missionId == mission.id;
}

bool DebugScrollScriptElement::IsLastMissionInDebug(const MissionNode& mission)
{
    const auto config = GameConfig::instance();
    return config && config->isLastMissionInDevelopBuildSet() && config->lastMissionInDevelopBuild.missionId == mission.id;
}

// Fills a freshly made row. The mission must not be null, as it is dereferenced without a test;
// LoadSctipts skips null ones. Call it once for a row, since a second call would add another set
// of stage buttons beside the first.
void DebugScrollScriptElement::LoadMission(const Ref<DebugScrollScriptController>& player, MissionNodePtr shown,
                                           std::function<TypesOfSkip()> skip)
{
    controller = player;
    mission = std::move(shown);
    skipGetter = std::move(skip);

    if (textMissionName)
        textMissionName->text = mission->name() + " (id: " + IdText(*mission) + ")";
    // Either source is enough: the mission's own state, or the list's record for its id.
    const bool completed = mission->completed() || MissionList::CheckMissionComplete(mission->id);
    if (toggleCompleted)
        toggleCompleted->SetIsOn(completed, false);

    // Stage buttons are made only where there is a choice: a completed mission can't be rewound
    // to, and a single stage needs no button of its own.
    if (!completed && mission->count() > 1 && containerStages && buttonStagePrefab)
        for (int stage = 0; stage < mission->count(); ++stage)
        {
            const auto button = Instantiate(buttonStagePrefab, containerStages->OwnerRef());
            button->Owner().SetActive(true);
            if (const auto label = button->GetComponentInChildren<Text>())
                label->text = std::to_string(stage + 1);
            // Stages before the current one can't be clicked. With four stages and currentStage()
            // at 2, the buttons labelled 1 and 2 are off, while 3 and 4 work.
            button->interactable = stage >= mission->currentStage();
            // The stage is captured by value, so each button keeps its own zero-based index: the
            // one labelled 3 passes 2.
            button->onClick.Add(this, [this, stage] { ButtonStageOnClick(stage); });
        }
    if (buttonPlay)
        buttonPlay->onClick.Add(this, [this] { ButtonPlayOnClick(); });
    if (buttonRewindTo)
        buttonRewindTo->onClick.Add(this, [this] { ButtonRewindToOnClick(); });

    if (elementBackground)
    {
        const bool last = IsLastMission(*mission);
        const bool lastInDebug = IsLastMissionInDebug(*mission);
        // The case of both comes first, since either single test would also accept such a mission
        // and hide that the two marks meet on one row.
        elementBackground->color = last && lastInDebug ? lastMissionInBothBackgroundColor
                                   : last              ? lastMissionBackgroundColor
                                   : lastInDebug       ? lastMissionInDebugBackgroundColor
                                                       : defaultBackgroundColor;
    }
}

void DebugScrollScriptElement::ButtonPlayOnClick()
{
    // Close destroys the panel's object, to which this row belongs, yet the lines below still read
    // mission and skipGetter. They rely on Destroy leaving the row alive until this call returns,
    // so Close must not be turned into an immediate destruction.
    if (controller)
        controller->Close();
    if (const auto& story = Controllers::lua)
    {
        // The launch has to come first, as the completion that follows applies to the mission just
        // launched.
        story->LaunchStandaloneMission(mission, skipGetter());
        story->CompleteMissionAfterLaunch();
    }
}

std::shared_ptr<RewindSettings> DebugScrollScriptElement::Rewind(bool includeMission) const
{
    // New settings are made for each click, so the stage index that ButtonStageOnClick writes
    // can't leak into a later rewind. The speed is also read here, at the click, and not when the
    // row was built.
    auto settings = std::make_shared<RewindSettings>();
    settings->behaviour = StagesPlayBehaviour::PlayUncompletedStages;
    settings->skip = skipGetter();
    settings->increaseMatch3Level = true;
    settings->includeMission = includeMission;
    return settings;
}

void DebugScrollScriptElement::ButtonRewindToOnClick()
{
    // Tested before Close, so a click on a completed mission leaves the panel open as well as the
    // story untouched.
    if (mission->completed())
        return;
    if (controller)
        controller->Close();
    if (const auto& story = Controllers::lua)
        story->RewindTo(nullptr, mission, Rewind(false), nullptr);
}

void DebugScrollScriptElement::ButtonStageOnClick(int stageIndex)
{
    if (mission->completed())
        return;
    // The mission itself is included here, unlike in ButtonRewindToOnClick, because the target
    // stage lies inside it.
    auto settings = Rewind(true);
    settings->targetStageIndex = stageIndex;
    if (const auto& story = Controllers::lua)
        story->RewindTo(nullptr, mission, settings, nullptr);
}

void DebugScrollScriptController::Describe(Description<DebugScrollScriptController>& d)
{
    d.Field("scriptElement", &DebugScrollScriptController::scriptElement);
    d.Field("content", &DebugScrollScriptController::content);
    d.Field("EventRowPrefab", &DebugScrollScriptController::EventRowPrefab);
    d.Field("EventRowContainer", &DebugScrollScriptController::EventRowContainer);
    d.Field("dayText", &DebugScrollScriptController::dayText);
    d.Field("speedButtonText", &DebugScrollScriptController::speedButtonText);
    d.Field("buttonEvents", &DebugScrollScriptController::buttonEvents);
    d.Field("buttonWindows", &DebugScrollScriptController::buttonWindows);
    d.Field("buttonFunctions", &DebugScrollScriptController::buttonFunctions);
    d.Field("buttonTiles", &DebugScrollScriptController::buttonTiles);
    d.Field("buttonCells", &DebugScrollScriptController::buttonCells);
    d.Field("windowsList", &DebugScrollScriptController::windowsList);
    d.Field("functionsList", &DebugScrollScriptController::functionsList);
    d.Field("chaptersDaysSelector", &DebugScrollScriptController::chaptersDaysSelector);
    // These are offered by name, while the event, window and function buttons get their handlers
    // in OnWake.
    d.Operation("ChangeSpeed", &DebugScrollScriptController::ChangeSpeed);
    d.Operation("NewGame", &DebugScrollScriptController::NewGame);
    d.Operation("ShowTiles", &DebugScrollScriptController::ShowTiles);
    d.Operation("ShowCellsData", &DebugScrollScriptController::ShowCellsData);
    d.Operation("SwitchTouchMove", &DebugScrollScriptController::SwitchTouchMove);
    d.Operation("Next", &DebugScrollScriptController::Next);
    d.Operation("Prev", &DebugScrollScriptController::Prev);
    d.Operation("Close", &DebugScrollScriptController::Close);
}

TypesOfSkip DebugScrollScriptController::NextSkip(TypesOfSkip current)
{
    // Normal gives Fastx2, and Save, the last, goes round to Normal. A value outside the chain is
    // not found and also gives Normal, so the end is tested before the step to the next element.
    const auto at = std::ranges::find(skipCycle, current);
    return at == std::end(skipCycle) || at + 1 == std::end(skipCycle) ? skipCycle[0] : *(at + 1);
}

void DebugScrollScriptController::OnWake()
{
    // The assignment inside the condition is intended: the camera found now is remembered, so that
    // OnDestroy unblocks the same one and not whichever is current by then.
    if ((blockedCamera = Controllers::cameraController))
        blockedCamera->Block();
    PauseLocation();
    if (buttonEvents)
        buttonEvents->onClick.Add(this, [this] { ShowEvents(); });
    if (buttonWindows)
        buttonWindows->onClick.Add(this, [this] { ShowWindows(); });
    if (buttonFunctions)
        buttonFunctions->onClick.Add(this, [this] { ShowFunctions(); });
}

void DebugScrollScriptController::OnDestroy()
{
    if (blockedCamera)
        blockedCamera->Unblock();
    UnpauseLocation();
    // The handlers capture this, so they must not stay on the buttons once the component is gone.
    for (const auto& button : {buttonEvents, buttonWindows, buttonFunctions})
        if (button)
            button->onClick.Remove(this);
}

void DebugScrollScriptController::PauseLocation()
{
    // Counted by the pause controller, so only once from here.
    if (paused)
        return;
    if (const auto& story = Controllers::lua; story && story->pauseController)
    {
        story->pauseController->PauseLocation();
        // Set only once a pause controller was really paused. If there was none, a later call may
        // try again, and UnpauseLocation has nothing to give back.
        paused = true;
    }
}

void DebugScrollScriptController::UnpauseLocation()
{
    if (!paused)
        return;
    // Cleared even when no pause controller is found any more, so that the next PauseLocation
    // isn't turned away by a stale flag.
    paused = false;
    if (const auto& story = Controllers::lua; story && story->pauseController)
        story->pauseController->UnpauseLocation();
}

// Call it after the panel is created: OnWake only holds the camera, pauses and wires buttons,
// while the rows, events and selectors are filled here.
void DebugScrollScriptController::Init()
{
    skip = TypesOfSkip::Instantly;
    if (speedButtonText)
        speedButtonText->text = EnumName(skip);
    currentDay = GameState::GetCurrentDay();
    LoadSctipts(currentDay);
    SetEvents();
    if (windowsList)
        windowsList->Init(this);
    if (functionsList)
        functionsList->Init(this);
    if (chaptersDaysSelector)
    {
        chaptersDaysSelector->Init(this);
        // LoadSctipts has already done this when there is a content to fill; without one it
        // returns early, and this call still places the selector on the day.
        chaptersDaysSelector->LoadDay(currentDay);
    }
    // Areas in the map may be null, so each is tested before its cells are looked at.
    const bool anyWalkableCells = std::ranges::any_of(LocationMapController::partMaps,
                                                      [](const auto& entry) { return entry.second && entry.second->passMap; });
    if (buttonTiles && !anyWalkableCells)
        buttonTiles->Owner().SetActive(false);
    const bool anyCells = std::ranges::any_of(
        LocationMapController::partMaps, [](const auto& entry) { return entry.second && !entry.second->mapArrayOrder.empty(); });
    if (buttonCells && !anyCells)
        buttonCells->Owner().SetActive(false);
}

void DebugScrollScriptController::LoadSctipts(int day)
{
    if (!content)
        return;
    const auto children = content->Owner().Children();
    // Destroyed at once, so that rows() and the new layout don't meet the old rows among the
    // children. Going from last to first leaves the places of the remaining ones unchanged.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        engine::DestroyImmediate(*child);
    // The rows go down from here in steps of 65: -25, -90, -155.
    yPosition = firstRowY;
    int count = 0;
    for (const auto& mission : MissionList::GetDayMission(day, nullptr))
        if (mission)
        {
            AddScript(mission);
            ++count;
        }
    // Three missions give 80 * 3 + 240 = 480, and a day without any still keeps 240. Null missions
    // are not counted, as they get no row.
    content->SetSizeDelta({0.0f, static_cast<float>(rowHeight * count + extraHeight)});
    if (dayText)
        dayText->text = DebugChaptersDaysSelector::DayName(day);
    // The chapter's row follows the day shown, when a chapter has it.
    if (chaptersDaysSelector)
        chaptersDaysSelector->LoadDay(day);
}

// Uses content without a test, so the caller must have checked it, as LoadSctipts does.
void DebugScrollScriptController::AddScript(MissionNodePtr mission)
{
    if (!scriptElement)
        return;
    const auto row = Instantiate(scriptElement, content->OwnerRef());
    row->Owner().SetActive(true);
    // The getter holds a reference to the panel instead of a copy of skip, so ChangeSpeed needs no
    // rebuilding of rows. If the reference is empty by the time of the click, the speed is
    // Instantly.
    row->LoadMission(this, std::move(mission), [player = Ref<DebugScrollScriptController>(this)] {
        return player ? player->skip : TypesOfSkip::Instantly;
    });
    row->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, static_cast<float>(yPosition)});
    yPosition -= rowStep;
}

std::vector<Ref<DebugScrollScriptElement>> DebugScrollScriptController::rows() const
{
    // Collected from the children on each call, so there is no second list to keep in step with
    // LoadSctipts. Children without the row component are passed over.
    std::vector<Ref<DebugScrollScriptElement>> shown;
    if (content)
        for (const auto& child : content->Owner().Children())
            if (const auto row = child->GetComponent<DebugScrollScriptElement>())
                shown.push_back(row);
    return shown;
}

void DebugScrollScriptController::SetEvents()
{
    // Serves as both the row's place and the count of rows. It starts from 0 and earlier rows are
    // not removed, so a second call would lay new rows over the old ones.
    int index = 0;
    if (EventRowContainer && EventRowPrefab)
        for (const GameEvent event : DebugEventRow::KnownEvents())
        {
            const auto row = Instantiate(EventRowPrefab, EventRowContainer);
            row->Owner().SetActive(true);
            const auto rect = row->GetComponent<RectTransform>();
            // With rows 40 high, three events stand at 0, -40 and -80, and the panel below becomes
            // 3 * 40 + 12 = 132 high.
            rect->SetAnchoredPosition({0.0f, -rect->size().y * static_cast<float>(index++)});
            row->Init(event, this);
        }
    // Without an event to start, the button would open an empty panel.
    if (index == 0 && buttonEvents)
        buttonEvents->Owner().SetActive(false);
    // The panel holds its rows and no more.
    if (const auto panel = EventRowContainer ? EventRowContainer->GetComponent<RectTransform>() : nullptr; panel && index > 0)
        if (const auto row = EventRowPrefab->GetComponent<RectTransform>())
            panel->SetSizeDelta({panel->sizeDelta().x, row->size().y * static_cast<float>(index) + eventPanelMargin});
}

void DebugScrollScriptController::ChangeSpeed()
{
    // Init starts at Instantly, so the first press gives Save and the second Normal.
    skip = NextSkip(skip);
    if (speedButtonText)
        speedButtonText->text = EnumName(skip);
}

void DebugScrollScriptController::NewGame()
{
    // Done before the reload, while the pause taken earlier can still be given back. It also
    // clears the flag, without which the PauseLocation at the end of the wait would return at
    // once.
    UnpauseLocation();
    // Read before the reload begins and handed by value to the waiting routine, so nothing the
    // reload does to the clock can change it.
    const TimeSpan savedOffset = TimeController::GetSavedOffset();
    if (const auto& story = Controllers::lua)
        StartCoroutine(story->ReloadFromSave(false, false, true));
    StartCoroutine(WaitForStartCutsceneAndPause(savedOffset));
}

Routine DebugScrollScriptController::WaitForStartCutsceneAndPause(TimeSpan savedOffset)
{
    // A map that is already up, with its loading screen hidden, would satisfy the next wait
    // immediately. This delay gives the reload time to begin.
    co_await Seconds(secondsBeforeWaitingForTheMap);
    // The map is looked up afresh at each check, since the reload may replace it. No map or no
    // loader means keep waiting; a loader without a screen counts as done.
    co_await Until([] {
        const auto& map = Controllers::locationMap();
        if (!map || !map->loader)
            return false;
        const auto& screen = map->loader->loadingScreen;
        return !screen || !screen->Owner().ActiveInHierarchy();
    });
    co_await Seconds(secondsAfterTheMapIsUp);
    // Written after the loading, so that the reload can't overwrite it. The pause comes last and
    // goes to the pause controller that is current now.
    TimeController::offset = savedOffset;
    PauseLocation();
}

void DebugScrollScriptController::ShowTiles()
{
    for (const auto& [name, area] : LocationMapController::partMaps)
        if (area)
            area->ShowHidePassMap();
}

void DebugScrollScriptController::ShowCellsData()
{
    // Decided once for the whole map, before any overlay changes. If only one of two areas has an
    // overlay, that one loses it and the other gets none, so a mixed state ends up all off instead
    // of swapped.
    const bool shown = std::ranges::any_of(LocationMapController::partMaps, [](const auto& entry) {
        return entry.second && entry.second->template GetComponent<TileMapCustomInfoRenderer>();
    });
    for (const auto& [name, area] : LocationMapController::partMaps)
        if (!area)
            continue;
        else if (const auto overlay = area->GetComponent<TileMapCustomInfoRenderer>())
            Destroy(overlay);
        else if (!shown)
            area->Owner().AddComponent<TileMapCustomInfoRenderer>();
}

void DebugScrollScriptController::SwitchTouchMove()
{
    // The flag is static, so the choice stays after the panel is closed.
    PlayerController::isTouchMoveEnabled = !PlayerController::isTouchMoveEnabled;
    ShowTiles();
}

void DebugScrollScriptController::Flip(const Ref<SceneObject>& object)
{
    // Goes by the object's own flag and not by its state in the hierarchy, which would read as off
    // under an inactive parent and make every flip switch it on.
    if (object)
        object->SetActive(!object->ActiveSelf());
}

void DebugScrollScriptController::ShowEvents()
{
    Flip(EventRowContainer);
}

void DebugScrollScriptController::ShowWindows()
{
    if (windowsList)
        Flip(windowsList->OwnerRef());
}

void DebugScrollScriptController::ShowFunctions()
{
    if (functionsList)
        Flip(functionsList->OwnerRef());
}

void DebugScrollScriptController::Next()
{
    // Steps by one through the story's day numbers with no limit here, unlike the selector's
    // NextDay, which goes round within a chapter.
    LoadSctipts(++currentDay);
}

void DebugScrollScriptController::Prev()
{
    LoadSctipts(--currentDay);
}

void DebugScrollScriptController::Close()
{
    // The release of the camera and the pause is left to OnDestroy, so it happens also when the
    // panel is destroyed in another way.
    Destroy(OwnerRef());
}

}

// Stands outside namespace game because an explicit instantiation must be in a namespace that
// encloses its template, here engine's.
template class engine::Registered<game::DebugScrollScriptElement>;
template class engine::Registered<game::DebugScrollScriptController>;
