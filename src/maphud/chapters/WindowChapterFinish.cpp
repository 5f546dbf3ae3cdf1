#include "maphud/chapters/WindowChapterFinish.h"

#include "engine/describe/Description.h"
#include "engine/describe/Template.h"
#include "shop/RewardsPanel.h"
#include "story/chapters/Chapter.h"
#include "ui/system/WindowManager.h"

namespace game
{

void WindowChapterFinish::Describe(Description<WindowChapterFinish>& d)
{
    d.Inherit<WindowController>();
    d.Field("illustrationMountPoint", &WindowChapterFinish::illustrationMountPoint);
    d.Field("rewardsPanel", &WindowChapterFinish::rewardsPanel);
}

void WindowChapterFinish::Launch(AssetRef<Chapter> chapter)
{
    waitingForEndAnimation = false;
    if (chapter && chapter->chapterFinishIllustration && chapter->chapterFinishIllustration->root && illustrationMountPoint)
        engine::Instantiate(chapter->chapterFinishIllustration->root, illustrationMountPoint);
    LoadChapterRewards(chapter.get());
    WindowController::Launch();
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
    if (!chapterRewards.empty() && rewardsPanel)
        co_await rewardsPanel->ReceiveRewards();
    co_await CloseCoroutineByUser();
}

Routine WindowChapterFinish::DisappearCoroutine(bool isDestroy)
{
    // Escape or a tap outside closes it too: the rewards are paid on any close, and once.
    if (rewardsPanel)
        rewardsPanel->PayOnce();
    co_await WindowController::DisappearCoroutine(isDestroy);
}

}

template class engine::Registered<game::WindowChapterFinish>;
