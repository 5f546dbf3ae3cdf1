#include "maphud/chapters/WindowChapterFinish.h"

#include "engine/describe/Description.h"
#include "engine/describe/Template.h"
#include "engine/ui/Text.h"
#include "shop/RewardsPanel.h"
#include "state/GameState.h"
#include "story/chapters/Chapter.h"
#include "ui/system/WindowManager.h"

namespace game
{

void WindowChapterFinish::Describe(Description<WindowChapterFinish>& d)
{
    d.Inherit<WindowController>();
    d.Field("illustrationMountPoint", &WindowChapterFinish::illustrationMountPoint);
    d.Field("rewardsPanel", &WindowChapterFinish::rewardsPanel);
    d.Field("caption", &WindowChapterFinish::caption);
}

void WindowChapterFinish::Launch(AssetRef<Chapter> chapter)
{
    waitingForEndAnimation = false;
    chapterNumber = chapter ? chapter->number : -1;
    if (chapter && chapter->chapterFinishIllustration && chapter->chapterFinishIllustration->root && illustrationMountPoint)
        engine::Instantiate(chapter->chapterFinishIllustration->root, illustrationMountPoint);
    LoadChapterRewards(chapter.get());
    // The rewards and the chapter's cleared mark go in one save, before they fly: a quit during the flight neither loses
    // them nor, with the window coming back at the next start, pays them twice.
    if (rewardsPanel)
        rewardsPanel->payBeforeFlight = true;
    // Each chapter ends on its own words, translated with the window's other labels.
    if (chapter && chapter->number > 0 && caption)
        caption->text = "@chapter" + std::to_string(chapter->number) + "FinishText";
    WindowController::Launch();
}

void WindowChapterFinish::Pay()
{
    // The rewards and the cleared mark reach the disk in one save: a booster saves as it is granted, and a quit between
    // two rewards would lose the rest with the window.
    const GameState::SaveBatch whole;
    // A window shown for its own sake (the testers' list) leaves a chapter's end that is still to be shown alone.
    if (GameState::GetFinishedChapter() == chapterNumber)
        GameState::ResetFinishedChapter();
    if (rewardsPanel)
        rewardsPanel->PayOnce();
    else
        GameState::SaveSync(true);
}

void WindowChapterFinish::LoadChapterRewards(const Chapter* chapter)
{
    chapterRewards = chapter ? chapter->chapterRewards : std::vector<BonusItem>();
    if (rewardsPanel)
        rewardsPanel->LoadRewards(chapterRewards);
}

Routine WindowChapterFinish::MainCoroutine()
{
    if (isDestroyed || waitingForEndAnimation)
        co_return;
    waitingForEndAnimation = true;
    Pay();
    if (!chapterRewards.empty() && rewardsPanel)
        co_await rewardsPanel->ReceiveRewards();
    co_await CloseCoroutineByUser();
}

Routine WindowChapterFinish::DisappearCoroutine(bool isDestroy)
{
    // Escape or a tap outside closes it too: the rewards are paid on any close, and once.
    Pay();
    co_await WindowController::DisappearCoroutine(isDestroy);
}

}

template class engine::Registered<game::WindowChapterFinish>;
