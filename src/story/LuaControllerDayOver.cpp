#include "story/LuaController.h"

#include "boot/loading/Controllers.h"
#include "characters/director/StageDirector.h"
#include "map/LocationMapCanvasController.h"
#include "map/LocationMapController.h"
#include "maphud/book/MenuTasksController.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"
#include "story/MissionList.h"
#include "story/chapters/Chapter.h"
#include "story/missions/MissionNode.h"
#include "story/runner/CutsceneTransitionManager.h"
#include "story/runner/RewindSettings.h"
#include "story/runner/StoryWindows.h"
#include "ui/system/WindowManager.h"

namespace game
{

namespace
{

constexpr float blackoutSeconds = 1.0f;
constexpr float blackoutHoldSeconds = 0.5f;
/// The card on which the story ends, once its last chapter's window is closed, and how long it stays to be read.
constexpr const char* storyEndTitle = "story_end_title";
constexpr float storyEndHoldSeconds = 4.0f;
/// Frames of quiet, with nothing open or loading, after which the task book is taken not to come.
constexpr int framesToWaitForBook = 30;
/// The piece that takes the map's music's place under a chapter's window, and under the black-out on which the story
/// ends; it loops for as long as they stay.
constexpr const char* chapterMusic = "chapter_window_music";

bool anyWindow()
{
    const auto& windows = WindowManager::existing();
    return windows && windows->IsOpened(true);
}

Ref<UIEntityBehavour> taskBook()
{
    const auto& windows = WindowManager::existing();
    return windows ? windows->tasksWindow : nullptr;
}

void LaunchBook(bool changingToNewDay)
{
    if (const auto& windows = WindowManager::existing())
        windows->LaunchTasks(static_cast<int>(MenuTasksController::View::Tasks), changingToNewDay);
}

/// What the book does as it opens on the new day: the task that ended the day is settled, so that the day's end is not
/// set off a second time. Without the book, or when the task is no longer among the open ones (a start after a quit, with
/// the new day's tasks open), it is done here.
void SettleFinishedDay()
{
    int finishedDay = -1;
    if (!GameState::TryGetFinishedDay(finishedDay))
        return;
    const int completedTask = GameState::saveData().missionsSaveData().idCompletedTask;
    GameState::CheckCompletedMissionInRewind(MissionList::FindMissionById(completedTask), false, true);
    GameState::ResetFinishedDay();
}

/// Waits for the book that the day's end opened, and for its animations. When another window keeps it from
/// opening, it is asked for again once all is quiet; when it still does not come, the day's end goes on without it.
Routine OpenBookForNewDay()
{
    for (int attempt = 0; attempt < 2 && !taskBook(); ++attempt)
    {
        if (attempt > 0)
            LaunchBook(true);
        int quietFrames = 0;
        while (!taskBook() && quietFrames < framesToWaitForBook)
        {
            quietFrames = anyWindow() ? 0 : quietFrames + 1;
            co_await NextFrame();
        }
    }
    const auto bookBusy = [] {
        const auto book = taskBook().As<MenuTasksController>();
        return book && book->isWait();
    };
    if (taskBook())
        co_await While(bookBusy);
    SettleFinishedDay();
    // Settling completes the day's last task on the book's page and fills its bar: the day's chest leaves after them.
    if (taskBook())
        co_await While(bookBusy);
}

/// The music in play fades out and `name` fades in on the music's source, or the map's own music without a name. The
/// routine lasts until the new piece is as loud as the music is set to be, so that a scene that takes the source next
/// finds it settled and gives it back so.
Routine ChangeMusic(std::string name)
{
    if (!SoundManager::instantiated())
        co_return;
    auto sound = SoundManager::instance();
    co_await sound->FadeOutMusic();
    if (!SoundManager::instantiated())
        co_return;
    sound->StopMusic();
    if (name.empty())
        sound->StartMusic();
    else
        sound->PlayMusic(SoundManager::locationDirectory + name, SoundManager::bundle, name);
    co_await sound->FadeInMusic();
}

/// For the testers' list: the HUD leaves, the window shows, the HUD comes back.
Routine WithoutInterface(Routine shown)
{
    const auto& map = Controllers::locationMap();
    if (map)
        co_await map->DisappearInterface();
    co_await std::move(shown);
    if (const auto& current = Controllers::locationMap())
        co_await current->AppearInterface();
}

}

std::optional<RoutineHandle> LuaController::StartDayOverIfNeed()
{
    int finishedDay = -1;
    if (!GameState::TryGetFinishedDay(finishedDay))
        return std::nullopt;
    return StartCoroutine(DayOver(finishedDay));
}

Routine LuaController::DayOver(int finishedDayNumber)
{
    const bool fastRun = IsFastRun();
    if (!fastRun && GameState::IsDayPaid(finishedDayNumber))
    {
        // Its end was shown and paid before a quit: nothing is owed, and nothing is shown twice.
        SettleFinishedDay();
        GameState::SaveSync(true);
        co_return;
    }
    bool chapterEnds = false;
    // The chapter's piece comes in as its window opens; the map's music comes back only once it has.
    RoutineHandle chapterPiece;
    if (!fastRun)
    {
        // The day's rewards are owed from here on, whatever happens before the player collects them. An earlier day
        // still owed is paid first, so that this one's view settles this one.
        if (GameState::GetUnpaidDay() != finishedDayNumber)
        {
            GameState::PayUnpaidDayIfNeed();
            GameState::SetUnpaidDay(finishedDayNumber, MissionList::GetChapter());
            GameState::SaveSync(true);
        }
        LocationMapController::SetBlockInterface(BlockInterface::Block);
        LaunchBook(true);
        // Every figure is held by the main story until the new day is shown.
        if (Controllers::stageDirector)
            for (const auto& character : Controllers::stageDirector->characterList)
                BlockCharacterInMainScript(mainStreamId, character);
        SetIsEnded(false);
        co_await OpenBookForNewDay();
        co_await ShowFinishDayScreen(finishedDayNumber);
        // Rewards the view could not hand out are paid now rather than lost.
        GameState::PayUnpaidDayIfNeed();
        chapterEnds = GameState::GetFinishedChapter() != -1;
        if (chapterEnds)
            chapterPiece = StartCoroutine(ChangeMusic(chapterMusic));
        co_await FinishChapterIfNeed();
    }
    // The chapter's piece goes on under the black-out on which the story ends; before a new day, whose passage may play
    // a scene with music of its own, the map's music has come back.
    const bool storyEnds = chapterEnds && MissionList::StoryIsOver() && MissionList::GetDay() == finishedDayNumber;
    if (chapterPiece)
        co_await chapterPiece;
    if (chapterEnds && !storyEnds)
        co_await ChangeMusic("");

    const bool wasEnded = isEnded();
    if (const auto transition = StartMakeTransitionToNextDayIfNeed(finishedDayNumber))
        co_await *transition;
    else if (!fastRun && MissionList::GetDay() == finishedDayNumber)
        co_await ShowBlackout(MissionList::StoryIsOver() ? storyEndTitle : "");
    if (storyEnds)
        co_await ChangeMusic("");
    // The passage into the day leaves the flag as it found it; only the end of the day's end sets it.
    SetIsEnded(wasEnded);
    if (fastRun)
        co_return;

    FreePeople(mainStreamId);
    if (const auto& current = Controllers::locationMap())
        co_await current->AppearInterface();
    SetIsEnded(true);
    LaunchBook(false);
    LocationMapController::SetBlockInterface(BlockInterface::Free);
    SaveMap();
}

Routine LuaController::ShowFinishDayScreen(int finishedDayNumber)
{
    const Ref<Component> view =
        StoryWindows::launchFinishDay ? StoryWindows::launchFinishDay(canvas, finishedDayNumber) : nullptr;
    if (!view)
    {
        // Without the view the book would stay open over the map, and the chapter's window could never open.
        if (const auto book = taskBook())
            book->CloseBySystem();
        co_return;
    }
    co_await While([view] { return static_cast<bool>(view); });
}

Routine LuaController::FinishChapterIfNeed()
{
    const int chapter = GameState::GetFinishedChapter();
    if (chapter == -1)
        co_return;
    co_await ShowFinishChapterWindow(chapter);
    GameState::ResetFinishedChapter();
}

Routine LuaController::ShowFinishChapterWindow(int chapterToShowWindow)
{
    const auto chapter = MissionList::GetChapterByNumber(chapterToShowWindow);
    const auto& windows = WindowManager::existing();
    if (!chapter || !windows)
        co_return;
    windows->LaunchChapterFinish(chapter);
    co_await While([] { return anyWindow(); });
}

std::optional<RoutineHandle> LuaController::StartMakeTransitionToNextDayIfNeed(int finishedDayNumber)
{
    if (MissionList::GetDay() == finishedDayNumber)
        return std::nullopt;
    return StartCoroutine(MakeTransitionToNextDayIfNeed());
}

Routine LuaController::MakeTransitionToNextDayIfNeed()
{
    const Day* day = MissionList::GetCurrentDay();
    if (!day || !day->transitionInfo)
        co_return;
    AddAfterMissionCutscene(*day->transitionInfo);
    if (IsFastRun() || !cutsceneTransitionManager)
        co_return;
    if (const auto& map = Controllers::locationMap())
        co_await map->DisappearInterface();
    const bool wasEnded = isEnded();
    SetIsEnded(false);
    co_await cutsceneTransitionManager->MakeTransitionToCutsceneIfNeed("");
    SetIsEnded(wasEnded);
}

Routine LuaController::ShowBlackout(std::string captionTag)
{
    if (const auto& map = Controllers::locationMap())
        co_await map->DisappearInterface();
    if (!canvasButton)
        co_return;
    co_await canvasButton->BlackOutAppear(nullptr, blackoutSeconds);
    if (!captionTag.empty() && canvasButton)
    {
        co_await canvasButton->ShowBlackOutText(captionTag, blackoutSeconds);
        co_await Seconds(storyEndHoldSeconds);
    }
    if (!canvasButton)
        co_return;
    co_await Seconds(blackoutHoldSeconds);
    co_await canvasButton->BlackOutDisappear(nullptr, blackoutSeconds);
}

void LuaController::StartTestShowFinishDayScreen()
{
    StartCoroutine(WithoutInterface(ShowFinishDayScreen(1)));
}

void LuaController::StartShowFinishChapterWindow(int chapterNumber)
{
    StartCoroutine(WithoutInterface(ShowFinishChapterWindow(chapterNumber)));
}

void LuaController::ChangeDay(int day)
{
    // The day follows from the missions done, so a later day is reached by playing the story up to its first mission,
    // at once, as a tester's rewind does. An earlier day, or one the story lacks, is left alone.
    const int current = GameState::GetCurrentDay();
    const int target = day == 0 ? current + 1 : day;
    if (target <= current)
        return;
    const auto missions = MissionList::GetDayMission(target, nullptr);
    const auto first = std::ranges::find_if(missions, [](const MissionNodePtr& mission) { return mission != nullptr; });
    if (first == missions.end())
        return;
    auto settings = std::make_shared<RewindSettings>();
    settings->skip = TypesOfSkip::Instantly;
    settings->behaviour = StagesPlayBehaviour::PlayUncompletedStages;
    settings->increaseMatch3Level = true;
    settings->includeMission = false;
    RewindTo(nullptr, *first, settings, nullptr);
}

}
